// Commands of the main window: Search with its dialog and its status text,
// Cancel and Exit during a scan, the refusals while a scan runs or a dialog
// is open, and the activation action.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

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
#include "tests/shell/dialog_texts.h"
#include "tests/shell/main_window_fixture.h"
#include "view/view_state.h"

namespace wf::test {
namespace {

void SetText(char16_t* buffer, std::u16string_view text) {
    std::copy(text.begin(), text.end(), buffer);
    buffer[text.size()] = 0;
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

TEST_F(CommandDispatchTest, MissingDictionaryShowsItsPathWhileTheDialogIsOpen) {
    CreateMainWindow();
    UseDictionary(kFourHits);
    SetText(StartMessageText.data(), u"German - English");
    const std::u16string missing = WidePath(*folder_ / "gone.txt");
    SetText(DictionaryPath.data(), missing);
    std::u16string statusWhileOpen;
    DialogDriver driver({[&](HWND) {
        statusWhileOpen = Status();
        InjectKeyPress(VK_ESCAPE);
    }});
    PostCommand(kSearchCommand);
    RunUntilIdle();
    EXPECT_EQ(statusWhileOpen, missing);
}

// A person's key press that arrives while the scan lets messages through;
// the window then gets the commands of the case, as if from the menu bar.
std::vector<int> CommandsDuringScan;
std::vector<std::int32_t> ScanStatesSeen;

LRESULT PostsCommandsOnF1(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_KEYDOWN && wParam == static_cast<WPARAM>(VK_F1)) {
        ScanStatesSeen.push_back(ScanState);
        for (int id : CommandsDuringScan) {
            PostMessage(window, WM_COMMAND, MAKEWPARAM(id, 0), 0);
        }
        return 0;
    }
    return MainWindowProc(window, message, wParam, lParam);
}

struct ScanTimeCase {
    const char* name;
    int command;
    bool cancelsScan;
    bool closesWindow;
};

class ScanTimeCommandTest : public CommandDispatchTest,
                            public ::testing::WithParamInterface<ScanTimeCase> {};

// While a scan runs, only Search (as Cancel), Exit and the shell's OK
// button act; Exit stops the scan first and closes the window after it.
// Every other command is dropped: no dialog opens, the list keeps the hits
// and no scratchpad file appears.
TEST_P(ScanTimeCommandTest, OnlyCancelAndExitActDuringAScan) {
    const ScanTimeCase& c = GetParam();
    AppFlags |= kOpenDialog;
    CreateMainWindow();
    UseDictionary(kFourHits);
    SetWindowProc(window_, PostsCommandsOnF1);
    CommandsDuringScan = {c.command};
    ScanStatesSeen.clear();
    DialogDriver driver({[](HWND) {
        InjectText(u"haus");
        InjectKeyPress(VK_RETURN);
        InjectPause(1);
        InjectKeyPress(VK_F1);
    }});
    PostCommand(kSearchCommand);
    RunUntilIdle();

    EXPECT_EQ(driver.StepsRun(), 1u);
    ASSERT_EQ(ScanStatesSeen.size(), 1u);
    EXPECT_EQ(ScanStatesSeen[0], kScanRunning);
    EXPECT_EQ(ScanState, kScanIdle);
    EXPECT_EQ(IsWindow(window_), !c.closesWindow);
    if (c.cancelsScan) {
        EXPECT_TRUE(Status().starts_with(u"Search cancelled: "));
    } else {
        EXPECT_EQ(Status(), u"Search ended: 4 hits of 6");
    }
    EXPECT_GE(ResultFillPos, 0);
    EXPECT_FALSE(std::filesystem::exists(*folder_ / "dictionary_pad.txt"));
    EXPECT_EQ(AppFlags & kModalGuard, 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, ScanTimeCommandTest,
    ::testing::Values(ScanTimeCase{"Search", kSearchCommand, true, false},
                      ScanTimeCase{"Exit", kExitCommand, true, true},
                      ScanTimeCase{"ShellOk", IDOK, true, true},
                      ScanTimeCase{"ExportHtml", kExportHtmlCommand, false, false},
                      ScanTimeCase{"ExportCsv", kExportCsvCommand, false, false},
                      ScanTimeCase{"About", kAboutCommand, false, false},
                      ScanTimeCase{"GettingStarted", kGettingStartedCommand, false, false},
                      ScanTimeCase{"Activation", kActivateCommand, false, false},
                      ScanTimeCase{"Settings", kSettingsCommand, false, false},
                      ScanTimeCase{"CreateScratchpad", kCreateScratchpadCommand, false, false},
                      ScanTimeCase{"ShowScratchpad", kShowScratchpadCommand, false, false},
                      ScanTimeCase{"ClearScratchpad", kClearScratchpadCommand, false, false},
                      ScanTimeCase{"DeleteScratchpad", kDeleteScratchpadCommand, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The scan that Search cancelled leaves the program idle: Search opens the
// dialog again.
TEST_F(CommandDispatchTest, SearchAfterACancelledScanOpensTheDialog) {
    CreateMainWindow();
    UseDictionary(kFourHits);
    SetWindowProc(window_, PostsCommandsOnF1);
    CommandsDuringScan = {kSearchCommand};
    ScanStatesSeen.clear();
    std::u16string fieldWhenReopened;
    DialogDriver driver({[](HWND) {
                             InjectText(u"haus");
                             InjectKeyPress(VK_RETURN);
                             InjectPause(1);
                             InjectKeyPress(VK_F1);
                         },
                         [&](HWND dialog) {
                             fieldWhenReopened = FieldText(dialog, kSearchFieldId);
                             InjectKeyPress(VK_ESCAPE);
                         }});
    PostCommand(kSearchCommand);
    RunUntilIdle();
    EXPECT_TRUE(Status().starts_with(u"Search cancelled: "));
    PostCommand(kSearchCommand);
    RunUntilIdle();
    EXPECT_EQ(driver.StepsRun(), 2u);
    EXPECT_EQ(fieldWhenReopened, u"haus");
}

// With the search dialog open, the commands that open a dialog or start a
// search are dropped: the driver would see a second dialog otherwise.
TEST_F(CommandDispatchTest, SecondDialogIsRefusedWhileOneIsOpen) {
    AppFlags |= kOpenDialog;
    CreateMainWindow();
    UseDictionary(kFourHits);
    const HWND window = window_;
    DialogDriver driver({[window](HWND dialog) {
        for (int id : {kSearchCommand, kActivateCommand, kAboutCommand, kSettingsCommand,
                       kExportHtmlCommand, kExportCsvCommand}) {
            PostMessage(window, WM_COMMAND, MAKEWPARAM(id, 0), 0);
        }
        PostMessage(dialog, WM_COMMAND, IDCANCEL, 0);
    }});
    PostCommand(kSearchCommand);
    RunUntilIdle();
    EXPECT_EQ(driver.StepsRun(), 1u);
    EXPECT_EQ(AppFlags & kModalGuard, 0u);
    EXPECT_TRUE(IsWindow(window_));
}

struct ActivationCase {
    const char* name;
    bool dictionaryExists;
    bool selection;
    bool openDialogAtStart;
    bool noDictionaryBefore;
    bool dialogOpens;
    bool noDictionaryAfter;
};

class ActivationTest : public CommandDispatchTest,
                       public ::testing::WithParamInterface<ActivationCase> {};

// A second start's hand-over: the dialog opens only for a user without a
// selection, with a dictionary, when the profile asks for it at start-up;
// it then shows the start message. A vanished dictionary sets bit 7 and
// shows the Getting Started text, a found one clears it.
TEST_P(ActivationTest, OpensTheDialogOnlyWhenTheProfileAsksAndNothingIsSelected) {
    const ActivationCase& c = GetParam();
    CreateMainWindow();
    UseDictionary(kFourHits);
    if (!c.dictionaryExists) {
        std::filesystem::remove(*folder_ / "dictionary.txt");
    }
    SetText(StartMessageText.data(), u"German - English");
    SetText(StatusText.data(), u"Search ended: 4 hits of 6");
    AppFlags |=
        (c.openDialogAtStart ? kOpenDialog : 0) | (c.noDictionaryBefore ? kNoDictionary : 0);
    SelectionStart = 3;
    SelectionLength = c.selection ? 4 : -1;
    ResultFillPos = 0;  // the list holds search results
    std::u16string statusWhileOpen;
    std::vector<DialogDriver::Step> steps;
    if (c.dialogOpens) {
        steps.push_back([&](HWND) {
            statusWhileOpen = Status();
            InjectKeyPress(VK_ESCAPE);
        });
    }
    DialogDriver driver(steps);
    PostCommand(kActivateCommand);
    RunUntilIdle();
    EXPECT_EQ(driver.StepsRun(), steps.size());
    EXPECT_EQ((AppFlags & kNoDictionary) != 0, c.noDictionaryAfter);
    // A vanished dictionary puts the Getting Started text into the list;
    // otherwise the list and the status line stay as they were.
    const bool gettingStarted = !c.dictionaryExists;
    EXPECT_EQ(ResultFillPos, gettingStarted ? kFillGettingStarted : 0);
    EXPECT_EQ(Status(), gettingStarted ? u"Help for Wordferret" : u"Search ended: 4 hits of 6");
    if (c.dialogOpens) {
        EXPECT_EQ(statusWhileOpen, u"German - English");
        EXPECT_EQ(Status(), u"Search ended: 4 hits of 6");
    }
    EXPECT_EQ(AppFlags & kModalGuard, 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ActivationTest,
    ::testing::Values(
        //             name                    exists select open  bit7  dialog bit7 after
        ActivationCase{"NoSelection", true, false, true, false, true, false},
        ActivationCase{"Selection", true, true, true, false, false, false},
        ActivationCase{"ProfileDoesNotAsk", true, false, false, false, false, false},
        ActivationCase{"DictionaryGone", false, false, true, false, false, true},
        ActivationCase{"DictionaryGoneWithSelection", false, true, true, false, false, true},
        ActivationCase{"DictionaryBack", true, false, true, true, true, false},
        ActivationCase{"DictionaryBackWithSelection", true, true, true, true, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wf::test
