// The one reset between tests reaches the state of every layer the program
// links, with the shell's on top.
#include <gtest/gtest.h>

#include <functional>

#include "core/pattern.h"
#include "core/result_buffer.h"
#include "core/scan_state.h"
#include "core/search_options.h"
#include "core/shared_buffers.h"
#include "platform/files/file_faults.h"
#include "platform/system/executable_path.h"
#include "platform/system/state_reset.h"
#include "platform/windows/window.h"
#include "settings/active_profile.h"
#include "settings/profile_block_store.h"
#include "settings/program_paths.h"
#include "settings/settings_image.h"
#include "settings/settings_merge.h"
#include "settings/settings_save.h"
#include "shell/main_menu_bar.h"
#include "shell/main_window.h"
#include "shell/search_bar.h"
#include "shell/settings_dialog_fields.h"
#include "shell/shell_state.h"
#include "shell/window_layout.h"
#include "tests/shell/main_window_fixture.h"
#include "view/list_frame.h"
#include "view/list_wheel.h"
#include "view/view_resources.h"
#include "view/view_state.h"

namespace wf::test {
namespace {

// Checks that a single call of ResetProgramStateForTests brings global state back to its start
// values. Each row of a table pairs a function that moves one value away from its start with a
// function that tells whether it is back there. The first test creates the main window, runs the
// changes, resets once and then runs the checks, and it depends on that order. The second test
// shows that the plain global names and the members of group objects such as ProgramCore are the
// same storage.
struct StateCase {
    // Added to the failure message, because the check itself yields only true or false.
    const char* name;
    // May do nothing where the value is expected to have moved already, as in the rows for window
    // handles.
    std::function<void()> change;
    std::function<bool()> atStart;
};

// Adds nothing to the fixture but gives these tests a suite name of their own; CreateMainWindow
// and window_ come from MainWindowTest.
class ProgramStateTest : public MainWindowTest {};

TEST_F(ProgramStateTest, OneResetPutsEveryLayerBack) {
    // Runs before the table's changes, so that nothing done while creating the window can
    // overwrite them.
    CreateMainWindow();
    // Start values are not all zero: SelectionLength goes back to -1, SearchAsYouType to true and
    // MaxHits to kDefaultMaxHits, so clearing memory alone would fail here. Buffers are sampled at
    // one element; for ResultBuffer it is the last one, kResultBufferUnits - 1, which a clear that
    // stops short would miss. A new row needs a change that really differs from the start value,
    // or its check proves nothing.
    const std::vector<StateCase> cases = {
        {"AppFlags", [] { AppFlags = kModalGuard | kCaseSensitive; }, [] { return AppFlags == 0; }},
        {"ProfileFlags", [] { ProfileFlags = kReverseOutput; }, [] { return ProfileFlags == 0; }},
        {"MaxHits", [] { MaxHits = 5; }, [] { return MaxHits == kDefaultMaxHits; }},
        {"AllowedErrors", [] { AllowedErrors = 2; }, [] { return AllowedErrors == 0; }},
        {"SearchHistory", [] { SearchHistory[4][0] = u'x'; },
         [] { return SearchHistory[4][0] == 0; }},
        {"PatternLower", [] { PatternLower[0] = 'a'; }, [] { return PatternLower[0] == 0; }},
        {"ResultBuffer", [] { ResultBuffer[kResultBufferUnits - 1] = 1; },
         [] { return ResultBuffer[kResultBufferUnits - 1] == 0; }},
        {"ResultFillPos", [] { ResultFillPos = kFillScratchpad; },
         [] { return ResultFillPos == 0; }},
        {"ScanState", [] { ScanState = kScanStopRequested; },
         [] { return ScanState == kScanIdle; }},
        {"BlockBuffer", [] { BlockBuffer[7] = 7; }, [] { return BlockBuffer[7] == 0; }},
        {"WideScratch", [] { WideScratch[0] = u'w'; }, [] { return WideScratch[0] == 0; }},
        {"StatusText", [] { StatusText[0] = u's'; }, [] { return StatusText[0] == 0; }},
        {"SettingsPath", [] { SettingsPath[0] = u'/'; }, [] { return SettingsPath[0] == 0; }},
        {"FontSize", [] { FontSize = 14; }, [] { return FontSize == 0; }},
        {"SettingsSaveError", [] { SettingsSaveError = kSaveWriteFailed; },
         [] { return SettingsSaveError == 0; }},
        {"SettingsReadState", [] { SettingsReadState = RegularFileState::Opened; },
         [] { return SettingsReadState == RegularFileState::Missing; }},
        {"ImageBlockOrigins", [] { ImageBlockOrigins.assign(3, kNewBlock); },
         [] { return ImageBlockOrigins.empty(); }},
        {"StoreUnreadableLine", [] { StoreUnreadableLine = 8; },
         [] { return StoreUnreadableLine == 0; }},
        {"EditIndex", [] { EditIndex = 3; }, [] { return EditIndex == kEditNone; }},
        {"WorkingProfile", [] { WorkingProfile.maxHits = 17; },
         [] { return WorkingProfile.maxHits == 0 && WorkingProfile.fontSize == kBlockFontSize; }},
        {"LayoutWidth", [] { LayoutWidth = 300; }, [] { return LayoutWidth == 0; }},
        {"SelectionLength", [] { SelectionLength = 4; }, [] { return SelectionLength == -1; }},
        {"TapPoint",
         [] {
             TapPoint = {3, 4};
         },
         [] { return TapPoint.x == kNoStroke; }},
        {"WheelRemainder", [] { WheelRemainder = 60; }, [] { return WheelRemainder == 0; }},
        {"StatusLineHeight", [] { StatusLineHeight = 40; },
         [] { return StatusLineHeight == kInitialStatusLineHeight; }},
        {"ScrollBarWindow", [] {}, [] { return ScrollBarWindow == HWND{}; }},
        {"MainWindow", [] {}, [] { return MainWindow == HWND{}; }},
        {"MenuBarWindow", [] {}, [] { return MenuBarWindow == HWND{}; }},
        {"SettingsDialogFields", [] { SettingsDialogFields.caseSensitive = true; },
         [] { return !SettingsDialogFields.caseSensitive; }},
        {"DesktopLayout", [] { DesktopLayout = true; }, [] { return !DesktopLayout; }},
        {"SearchAsYouType", [] { SearchAsYouType = false; }, [] { return SearchAsYouType; }},
        {"ViewTopInset", [] { ViewTopInset = 30; }, [] { return ViewTopInset == 0; }},
        {"saved status text", [] { ProgramShell.savedStatusText[0] = u'o'; },
         [] { return ProgramShell.savedStatusText[0] == 0; }},
        {"FailingFileServices", [] { FailingFileServices = kFailOpen; },
         [] { return FailingFileServices == 0; }},
        {"ExecutablePathOverride", [] { SetExecutablePathForTests(u"/elsewhere/wordferret"); },
         [] { return ExecutablePathOverride[0] == 0; }},
    };
    for (const StateCase& stateCase : cases) {
        // All changes are in place before the one reset, so no row gets a reset of its own.
        stateCase.change();
    }
    // The window the program made is live before the reset and gone after it.
    ASSERT_TRUE(IsWindow(MainWindow));
    // The row for this handle changes nothing, so without this check it would also pass if the
    // handle had been empty all along.
    ASSERT_NE(ScrollBarWindow, HWND{});
    // Copied before the reset, because MainWindow is expected to be empty afterwards and could no
    // longer identify the window that has to be gone.
    const HWND window = window_;

    ResetProgramStateForTests();

    // EXPECT rather than ASSERT lets the loop go on after a failure, so one run names every value
    // that was not put back.
    for (const StateCase& stateCase : cases) {
        EXPECT_TRUE(stateCase.atStart()) << stateCase.name;
    }
    // An empty MainWindow only shows that the handle was cleared; this shows that the window
    // itself was destroyed.
    EXPECT_FALSE(IsWindow(window));
}

// The names the program uses are its members, not copies.
TEST_F(ProgramStateTest, NamesReachTheirGroup) {
    // Written through the plain name and read through the group: a separate copy would leave
    // ProgramCore.appFlags without kWordBegin.
    AppFlags = kWordBegin;
    EXPECT_EQ(ProgramCore.appFlags, kWordBegin);
    // Addresses are compared because equal contents could also come from a copy. SettingsImage
    // occupies the core's block buffer, so writing either one overwrites the other.
    EXPECT_EQ(&SettingsImage, &ProgramCore.blockBuffer);
    EXPECT_EQ(&DictionaryPath, &ProgramSettings.dictionaryPath);
    EXPECT_EQ(&RowCount, &ProgramView.rowCount);
    EXPECT_EQ(&MainWindow, &ProgramShell.mainWindow);
}

}  // namespace
}  // namespace wf::test
