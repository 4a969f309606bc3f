// Commands of the main window: Search with its dialog and its status text,
// Cancel and Exit during a scan, the refusals while a scan runs or a dialog
// is open, and the activation action.
#include <gtest/gtest.h>

#include <string>

#include "core/result_buffer.h"
#include "core/scan_state.h"
#include "core/search_options.h"
#include "core/shared_buffers.h"
#include "platform/backends/headless.h"
#include "platform/dialogs/dialog_items.h"
#include "platform/windows/message_queue.h"
#include "platform/windows/messages.h"
#include "platform/windows/window.h"
#include "resources/command_ids.h"
#include "resources/dialog_ids.h"
#include "settings/active_profile.h"
#include "settings/program_paths.h"
#include "shell/main_window.h"
#include "shell/startup.h"
#include "tests/shell/dialog_driver.h"
#include "tests/shell/main_window_fixture.h"
#include "view/view_state.h"

namespace wf::test {
namespace {

constexpr char kFourHits[] =
    "Haus :: house\n"
    "Boot :: boat\n"
    "Hausboot :: houseboat\n"
    "Haustür :: front door\n"
    "Baum :: tree\n"
    "Rathaus :: town hall\n";

void SetText(char16_t* buffer, std::u16string_view text) {
    std::copy(text.begin(), text.end(), buffer);
    buffer[text.size()] = 0;
}

std::u16string FieldText(HWND dialog, int id) {
    std::array<char16_t, 256> text{};
    GetDlgItemText(dialog, id, text.data(), static_cast<int>(text.size()));
    return text.data();
}

class CommandDispatchTest : public MainWindowTest {
  protected:
    void PostCommand(int id) { PostMessage(window_, WM_COMMAND, MAKEWPARAM(id, 0), 0); }
};

TEST_F(CommandDispatchTest, ConfirmedSearchDialogScansAndClearsTheGuard) {
    CreateMainWindow();
    UseDictionary(kFourHits);
    DialogDriver driver({[](HWND) {
        InjectText(u"boot");
        InjectKeyPress(VK_RETURN);
    }});
    PostCommand(kSearchCommand);
    RunUntilIdle();
    EXPECT_EQ(driver.StepsRun(), 1u);
    EXPECT_EQ(Status(), u"Search ended: 2 hits of 6");
    EXPECT_EQ(std::u16string(SearchHistory[0].data()), u"boot");
    EXPECT_EQ(AppFlags & kModalGuard, 0u);
    EXPECT_EQ(ScanState, kScanIdle);
}

TEST_F(CommandDispatchTest, CancelledDialogPutsTheOldStatusTextBack) {
    CreateMainWindow();
    UseDictionary(kFourHits);
    SetText(StatusText.data(), u"Search ended: 4 hits of 6");
    SetText(StartMessageText.data(), u"German - English");
    SetText(SearchHistory[0].data(), u"haus");
    std::u16string statusWhileOpen;
    std::uint32_t flagsWhileOpen = 0;
    DialogDriver driver({[&](HWND dialog) {
        statusWhileOpen = Status();
        flagsWhileOpen = AppFlags;
        EXPECT_EQ(FieldText(dialog, kSearchFieldId), u"haus");
        InjectText(u"boot");
        InjectKeyPress(VK_ESCAPE);
    }});
    PostCommand(kSearchCommand);
    RunUntilIdle();
    EXPECT_EQ(driver.StepsRun(), 1u);
    EXPECT_EQ(statusWhileOpen, u"German - English");
    EXPECT_NE(flagsWhileOpen & kModalGuard, 0u);
    EXPECT_EQ(Status(), u"Search ended: 4 hits of 6");
    EXPECT_EQ(std::u16string(SearchHistory[0].data()), u"haus");
    EXPECT_EQ(AppFlags & kModalGuard, 0u);
}

}  // namespace
}  // namespace wf::test
