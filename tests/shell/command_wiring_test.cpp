// The export and scratchpad commands as the dispatcher runs them: export
// under the modal guard and refused while another dialog is open; the
// scratchpad commands also with a dialog open.
#include <gtest/gtest.h>

#include <string>

#include "core/result_buffer.h"
#include "core/search_options.h"
#include "platform/backends/headless.h"
#include "platform/dialogs/file_dialog.h"
#include "platform/windows/messages.h"
#include "platform/windows/window.h"
#include "resources/command_ids.h"
#include "shell/command_dispatch.h"
#include "tests/shell/output_window_fixture.h"
#include "tests/view/result_text_notation.h"

namespace wf::test {
namespace {

class CommandWiringTest : public OutputWindowTest {
  protected:
    // Stores one hit, "Haus" in the first column and "house" in the second, so that an export has
    // a row to write.
    void SetUp() override {
        OutputWindowTest::SetUp();
        StoreText(ResultText("@4Haus \n@6house \n"));
    }
};

TEST_F(CommandWiringTest, ExportRunsUnderTheModalGuard) {
    bool guarded = false;
    std::u16string title;
    // DispatchCommand returns only after the dialog has closed, so these steps run inside that
    // call. The guard and the title have to be captured here and checked afterwards.
    Script({[&] {
        guarded = (AppFlags & kModalGuard) != 0;
        title = TextOf(GetActiveWindow());
        InjectTap(CentreOf(Item(kFileDialogNameId)));
        InjectText(WidePath(dir_ / "hits.csv").c_str());
        InjectKeyPress(VK_RETURN);
    }});
    EXPECT_EQ(DispatchCommand(window_, kExportCsvCommand, 0, 0), 0);
    EXPECT_TRUE(ScriptFinished());
    EXPECT_TRUE(guarded);
    EXPECT_EQ(title, u"Export as CSV");
    EXPECT_EQ(AppFlags & kModalGuard, 0u);
    // The row stored in SetUp becomes two quoted fields: the column marks and the space after each
    // word are gone, and no line end follows.
    EXPECT_EQ(ReadFileBytes(dir_ / "hits.csv"), "\"Haus\",\"house\"");
}

TEST_F(CommandWiringTest, ExportIsRefusedWhileADialogIsOpenTheScratchpadIsNot) {
    // Setting the flag by hand stands in for an open dialog.
    AppFlags |= kModalGuard;
    Script({});  // a save dialog would wait for steps that never come
    DispatchCommand(window_, kExportHtmlCommand, 0, 0);
    DispatchCommand(window_, kExportCsvCommand, 0, 0);
    // A refused export must leave the guard set, since it belongs to the dialog that is already
    // open.
    EXPECT_EQ(AppFlags & kModalGuard, kModalGuard);

    DispatchCommand(window_, kCreateScratchpadCommand, 0, 0);
    ASSERT_TRUE(std::filesystem::exists(Pad()));
    // Replaces the new pad's content with a known entry, so the list can match below only if the
    // show command reads the file.
    WriteFileBytes(Pad(), "Maus :: mouse\r\n");
    DispatchCommand(window_, kShowScratchpadCommand, 0, 0);
    EXPECT_EQ(ResultFillPos, kFillScratchpad);
    EXPECT_EQ(BufferText(), ResultText("@4Maus \n@6mouse \n"));
}

TEST_F(CommandWiringTest, ClearAndDeleteAskFirst) {
    WriteFileBytes(Pad(), "Maus :: mouse\r\n");
    Script({[] { InjectTap(CentreOf(Item(IDYES))); }});
    DispatchCommand(window_, kClearScratchpadCommand, 0, 0);
    EXPECT_TRUE(ScriptFinished());
    EXPECT_EQ(ReadFileBytes(Pad()), "");
    // Each command asks its own question, so a new script with one tap on Yes is needed before the
    // second. Clear leaves the pad with no bytes, while delete removes the file itself.
    Script({[] { InjectTap(CentreOf(Item(IDYES))); }});
    DispatchCommand(window_, kDeleteScratchpadCommand, 0, 0);
    EXPECT_TRUE(ScriptFinished());
    EXPECT_FALSE(std::filesystem::exists(Pad()));
}

}  // namespace
}  // namespace wf::test
