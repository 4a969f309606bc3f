// The About box: its texts in either language, the about text, the edit
// menu on its text, the modal guard, and OK as the only way out.
#include "shell/about_dialog.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/search_options.h"
#include "platform/backends/headless.h"
#include "platform/controls/button.h"
#include "platform/controls/edit.h"
#include "platform/dialogs/dialog_items.h"
#include "platform/windows/message_queue.h"
#include "platform/windows/messages.h"
#include "platform/windows/window.h"
#include "resources/command_ids.h"
#include "resources/dialog_ids.h"
#include "shell/edit_context_menu.h"
#include "tests/shell/dialog_driver.h"
#include "tests/shell/dialog_texts.h"
#include "tests/shell/main_window_fixture.h"

namespace wf::test {
namespace {

// Splits at each CR LF pair and drops the pair; a lone LF doesn't split. The result has at least
// one element: an empty text gives one empty line, and a text that ends in CR LF gives an empty
// last line.
std::vector<std::u16string> Lines(const std::u16string& text) {
    std::vector<std::u16string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(u"\r\n", start)) != std::u16string::npos;
         start = end + 2) {
        lines.push_back(text.substr(start, end - start));
    }
    // The rest after the last break, or the whole text if there was none.
    lines.push_back(text.substr(start));
    return lines;
}

// What the box showed while it was open.
struct AboutSeen {
    std::u16string caption;
    std::u16string name;
    std::u16string version;
    std::u16string ok;
    std::u16string text;
    bool guardSet = false;
    bool editMenuOnText = false;
    bool visible = false;
    // Starts at a value other than the expected 0, so a selection that wasn't recorded fails the
    // test.
    LRESULT selection = -1;
};

class AboutDialogTest : public MainWindowTest {
  protected:
    // Opens the box with command 6005, records it, and taps OK.
    AboutSeen OpenAndConfirm() {
        AboutSeen seen;
        // The driver has to exist before the command runs, because the step is called while the
        // box is open inside RunUntilIdle. It fills the local record by reference.
        DialogDriver driver({[&](HWND dialog) {
            seen.caption = Caption(dialog);
            seen.name = FieldText(dialog, kAboutProgramNameId);
            seen.version = FieldText(dialog, kAboutVersionId);
            seen.ok = FieldText(dialog, IDOK);
            seen.text = FieldText(dialog, kAboutTextFieldId);
            seen.guardSet = (AppFlags & kModalGuard) != 0;
            seen.visible = IsWindowVisible(dialog);
            // EM_GETSEL packs the start and end of the selection into one result, so 0 means that
            // the caret is at the very beginning and nothing is selected.
            seen.selection = SendDlgItemMessage(dialog, kAboutTextFieldId, EM_GETSEL, 0, 0);
            seen.editMenuOnText =
                GetWindowProc(GetDlgItem(dialog, kAboutTextFieldId)) == EditContextProc;
            // Posted rather than sent, so the step is finished before the box handles OK and
            // closes.
            PostMessage(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        }});
        PostMessage(window_, WM_COMMAND, MAKEWPARAM(kAboutCommand, 0), 0);
        RunUntilIdle();
        // If the box didn't open, the step wouldn't run and the record would hold just its default
        // values.
        EXPECT_EQ(driver.StepsRun(), 1u);
        return seen;
    }
};

TEST_F(AboutDialogTest, ShowsNameVersionAndTheSixteenLinesOfItsText) {
    CreateMainWindow();
    const AboutSeen seen = OpenAndConfirm();
    EXPECT_EQ(seen.caption, u"About Wordferret");
    EXPECT_EQ(seen.name, u"Wordferret");
    EXPECT_EQ(seen.version, u"Version 1.2.2 beta");
    EXPECT_EQ(seen.ok, u"OK");
    const std::vector<std::u16string> lines = Lines(seen.text);
    ASSERT_EQ(lines.size(), 16u) << ToUtf8(seen.text);
    EXPECT_EQ(lines[0], u"Wordferret v1.2.2 beta [2008-08-04]");
    EXPECT_TRUE(lines[2].starts_with(u"Wordferret ")) << ToUtf8(lines[2]);
    EXPECT_EQ(lines[10], u"Contact and Download Location:");
    EXPECT_EQ(lines[14], u"Versions and Credits:");
    for (const std::size_t empty : {1u, 5u, 9u, 13u}) {
        EXPECT_EQ(lines[empty], u"") << empty;
    }
    for (const std::size_t indented : {11u, 12u, 15u}) {
        EXPECT_TRUE(lines[indented].starts_with(u"  ")) << ToUtf8(lines[indented]);
    }
    EXPECT_NE(seen.text.find(u"GPL-3"), std::u16string::npos);
    EXPECT_EQ(seen.text.find(u'%'), std::u16string::npos) << "a format directive was left";
    EXPECT_TRUE(seen.visible);
    EXPECT_EQ(seen.selection, 0) << "the text opens at its first line";
    EXPECT_TRUE(seen.guardSet);
    EXPECT_TRUE(seen.editMenuOnText);
    // The guard was recorded as set while the box was open; here it must be clear again, or later
    // dialogs would be refused.
    EXPECT_EQ(AppFlags & kModalGuard, 0u);
    // The box is gone and its text control has its own procedure back.
    EXPECT_EQ(GetActiveWindow(), window_);
}

TEST_F(AboutDialogTest, GermanInterfaceChangesTheCaptionButNotTheText) {
    CreateMainWindow();
    const AboutSeen english = OpenAndConfirm();
    // The language changes between two openings in the same main window, so the box has to look at
    // the flag each time it opens.
    ProfileFlags |= kGermanUi;
    const AboutSeen german = OpenAndConfirm();
    EXPECT_EQ(german.caption, u"\u00DCber Wordferret");
    EXPECT_EQ(german.version, u"Version 1.2.2 beta");
    EXPECT_EQ(german.ok, u"OK");
    // Compared with the text recorded in English a moment ago, so this check needs no update when
    // the wording changes.
    EXPECT_EQ(german.text, english.text);
}

// The first step tries a second box and two commands that must not close this one; the second step
// runs afterwards and presses Enter.
TEST_F(AboutDialogTest, OnlyOkEndsTheBoxAndASecondOneIsRefused) {
    CreateMainWindow();
    HWND first{};
    bool stillOpen = false;
    bool sameBox = false;
    HWND textControl{};
    DialogDriver driver({
        [&](HWND dialog) {
            first = dialog;
            textControl = GetDlgItem(dialog, kAboutTextFieldId);
            // The modal guard refuses a second box while this one is open.
            SendMessage(window_, WM_COMMAND, MAKEWPARAM(kAboutCommand, 0), 0);
            // SendMessage returns after the command has been handled, so a second box would
            // already be the active window here.
            sameBox = GetActiveWindow() == dialog;
            // Sent directly to the dialog, so both commands have been handled before the step
            // ends. Neither the Cancel command nor one from the text control may end the box.
            SendMessage(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
            SendMessage(dialog, WM_COMMAND, MAKEWPARAM(kAboutTextFieldId, 0), 0);
        },
        [&](HWND dialog) {
            // The handle is compared as well, because a newly opened box would also give the
            // driver a dialog for this step.
            stillOpen = dialog == first && IsWindow(dialog);
            InjectKeyPress(VK_RETURN);  // the default button: OK
        },
    });
    PostMessage(window_, WM_COMMAND, MAKEWPARAM(kAboutCommand, 0), 0);
    RunUntilIdle();
    EXPECT_EQ(driver.StepsRun(), 2u);
    EXPECT_TRUE(sameBox);
    EXPECT_TRUE(stillOpen);
    // After Enter the first box must be destroyed, which shows that the default button does end
    // it.
    EXPECT_FALSE(IsWindow(first));
    EXPECT_EQ(AppFlags & kModalGuard, 0u);
}

}  // namespace
}  // namespace wf::test
