// The entry point: single instance, fitting above the menu bar, the start
// action, a full start on a settings file and the exit code.
#include <gtest/gtest.h>

#include <vector>

#include "core/result_buffer.h"
#include "core/search_options.h"
#include "core/shared_buffers.h"
#include "platform/backends/headless.h"
#include "platform/drawing/gdi_objects.h"
#include "platform/windows/default_proc.h"
#include "platform/windows/message_queue.h"
#include "platform/windows/messages.h"
#include "platform/windows/window.h"
#include "settings/active_profile.h"
#include "shell/main_menu_bar.h"
#include "shell/main_window.h"
#include "shell/startup.h"
#include "tests/shell/main_window_fixture.h"

namespace wf::test {
namespace {

// Tests the program's start by calling StartWordferret, FitAboveMenuBar and PostStartAction on
// headless windows and a real message queue. Plain windows stand in for a running first instance,
// the menu bar and the target of commands; their procedure appends each WM_COMMAND to this list,
// which outlives a test and so must be cleared before its entries are counted. Full starts write a
// settings file into the fixture's folder and pass its path as the command line. Afterwards a test
// either takes messages off the queue itself or lets them be dispatched and looks at the resulting
// state.
std::vector<MSG> Commands;

// Recording does not consume the command: every message still goes on to DefWindowProc, whose
// result is returned.
LRESULT FirstInstanceProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND) {
        Commands.push_back(MSG{window, message, wParam, lParam});
    }
    return DefWindowProc(window, message, wParam, lParam);
}

// The rectangle holds screen edges, while CreateWindow takes a position and a size: {0, 600, 480,
// 640} becomes a window at (0, 600), 480 wide and 40 high. The class name also serves as the
// title.
HWND MakePlainWindow(const char16_t* className, Rect rect) {
    WindowClass windowClass;
    windowClass.procedure = FirstInstanceProc;
    windowClass.background = GetStockObject(WHITE_BRUSH);
    windowClass.className = className;
    RegisterClass(windowClass);
    return CreateWindow(className, className, WS_VISIBLE, rect.left, rect.top, rect.Width(),
                        rect.Height(), HWND{}, 0);
}

class StartupTest : public MainWindowTest {};

TEST_F(StartupTest, SecondStartHandsTheActivationCommandToTheFirst) {
    // Carries the program's own main window class, the name by which the running instance can be
    // looked up.
    const HWND first = MakePlainWindow(MainWindowClassName(), {0, 0, 100, 100});
    Commands.clear();
    EXPECT_EQ(StartWordferret(1, u"", SW_SHOWNORMAL), kExitActivatedRunningInstance);
    // The second start gave up before making a main window of its own.
    EXPECT_FALSE(MainWindow);
    // Dispatches what is still queued, so that a posted command reaches FirstInstanceProc before
    // the list is examined.
    RunUntilIdle();
    ASSERT_EQ(Commands.size(), 1u);
    EXPECT_EQ(Commands[0].hwnd, first);
    EXPECT_EQ(LOWORD(Commands[0].wParam), kActivateCommand);
    EXPECT_EQ(Commands[0].lParam, 0);
    EXPECT_EQ(FindWindow(MainWindowClassName(), nullptr), first);
}

struct FitCase {
    const char* name;
    Rect window;
    Rect expected;
};

// GoogleTest finds this overload through the argument's namespace and prints the case name instead
// of the raw bytes of the struct.
void PrintTo(const FitCase& c, std::ostream* os) {
    *os << c.name;
}

// StartupTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class FitAboveMenuBarTest : public StartupTest, public ::testing::WithParamInterface<FitCase> {};

// The bar: 40 pixels high at the bottom of a 640-pixel screen.
TEST_P(FitAboveMenuBarTest, ShortensOnlyAnOverlappingWindow) {
    // FitAboveMenuBar receives only the window to fit, so the bar has to be in this global before
    // the call.
    MenuBarWindow = MakePlainWindow(u"BarStandIn", {0, 600, 480, 640});
    const HWND window = MakePlainWindow(u"WindowStandIn", GetParam().window);
    FitAboveMenuBar(window);
    Rect rect;
    GetWindowRect(window, &rect);
    EXPECT_EQ(rect, GetParam().expected);
}

// An overlapping window loses the bar's full height rather than being cut at its top edge: a
// bottom of 610 becomes 610 - 40 = 570, not 600. A bottom of exactly 600 only touches the bar and
// stays as it is.
const FitCase kFitCases[] = {
    {"Overlapping", {0, 0, 480, 640}, {0, 0, 480, 600}},
    {"ReachingIntoTheBar", {10, 20, 300, 610}, {10, 20, 300, 570}},
    {"EndingAtTheBar", {0, 0, 480, 600}, {0, 0, 480, 600}},
    {"Above", {0, 0, 480, 500}, {0, 0, 480, 500}},
};

// The case name becomes part of the test name, so it must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Windows, FitAboveMenuBarTest, ::testing::ValuesIn(kFitCases),
                         [](const auto& info) { return std::string(info.param.name); });

// With both bits set, the missing dictionary takes precedence over the search dialog.
TEST_F(StartupTest, StartActionFollowsTheStartBits) {
    const struct {
        std::uint32_t flags;
        int command;  // 0: nothing posted
    } cases[] = {
        {kNoDictionary, kGettingStartedCommand},
        {kOpenDialog, kSearchCommand},
        {kNoDictionary | kOpenDialog, kGettingStartedCommand},
        {0, 0},
    };
    const HWND window = MakePlainWindow(u"StartActionTarget", {0, 0, 100, 100});
    // Empties the queue of messages left from creating the window; otherwise the unfiltered
    // PeekMessage below could return one of them.
    RunUntilIdle();
    for (const auto& c : cases) {
        AppFlags = c.flags;
        PostStartAction(window);
        MSG msg;
        // Removing the message leaves the queue empty for the next case, which matters most for
        // the last one, where nothing may be found.
        const bool posted = PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE);
        EXPECT_EQ(posted, c.command != 0) << c.flags;
        if (posted) {
            EXPECT_EQ(msg.message, WM_COMMAND);
            EXPECT_EQ(LOWORD(msg.wParam), c.command);
            EXPECT_EQ(msg.lParam, 0);
        }
    }
}

TEST_F(StartupTest, StartsOnTheSettingsFileAndEndsWithTheQuitCode) {
    WriteFileBytes(*folder_ / "de-en.txt", "Haus :: house\n");
    const std::string settings = "[Sample]\nDataBase=" + (*folder_ / "de-en.txt").string() +
                                 "\nStartMessage=Sample dictionary\nOpenDialog=0\nFontSize=14\n";
    WriteFileBytes(*folder_ / "sample.ini", settings);
    // The path is quoted here and bare in the tests below, so both forms of the command line are
    // covered.
    const std::u16string commandLine = u"\"" + WidePath(*folder_ / "sample.ini") + u"\"";

    // kStartRunLoop leaves running the message loop to the caller, which this test does at its
    // end.
    ASSERT_EQ(StartWordferret(1, commandLine.c_str(), SW_SHOWNORMAL), kStartRunLoop);
    window_ = MainWindow;
    ASSERT_TRUE(window_);
    EXPECT_EQ(ProgramInstance, 1u);
    EXPECT_EQ(std::u16string(StatusText.data()), u"Sample dictionary");
    EXPECT_EQ(StatusLineHeight, 17);
    EXPECT_EQ(AppFlags & (kNoDictionary | kOpenDialog), 0u);

    // The window ends above the bar.
    Rect windowRect;
    Rect barRect;
    GetWindowRect(window_, &windowRect);
    GetWindowRect(MenuBarWindow, &barRect);
    // Equality is allowed, since a window whose bottom equals the bar's top does not overlap it.
    EXPECT_LE(windowRect.bottom, barRect.top);

    // Requested before the loop starts, because RunMessageLoop returns only once the program
    // quits.
    InjectCloseRequest();
    EXPECT_EQ(RunMessageLoop(), 0);
    EXPECT_FALSE(IsWindow(window_));
}

TEST_F(StartupTest, MissingDictionaryPostsGettingStarted) {
    const std::string settings = "[Nothing]\nDataBase=/no/such/dictionary.txt\nOpenDialog=1\n";
    WriteFileBytes(*folder_ / "missing.ini", settings);
    const std::u16string commandLine = WidePath(*folder_ / "missing.ini");
    ASSERT_EQ(StartWordferret(1, commandLine.c_str(), SW_SHOWNORMAL), kStartRunLoop);
    window_ = MainWindow;
    MSG msg;
    // The WM_COMMAND filter passes over other messages left by the start. Nothing has been
    // dispatched yet, so the command is seen before the window handles it.
    ASSERT_TRUE(PeekMessage(&msg, nullptr, WM_COMMAND, WM_COMMAND, PM_REMOVE));
    EXPECT_EQ(LOWORD(msg.wParam), kGettingStartedCommand);
}

TEST_F(StartupTest, MissingDictionaryOpensWithTheGettingStartedText) {
    const std::string settings = "[Nothing]\nDataBase=/no/such/dictionary.txt\nOpenDialog=1\n";
    WriteFileBytes(*folder_ / "missing.ini", settings);
    const std::u16string commandLine = WidePath(*folder_ / "missing.ini");
    ASSERT_EQ(StartWordferret(1, commandLine.c_str(), SW_SHOWNORMAL), kStartRunLoop);
    window_ = MainWindow;
    // Here the posted command is dispatched instead of being taken off the queue, so its effect
    // can be checked.
    RunUntilIdle();
    // The help, with the download note, instead of the search dialog.
    EXPECT_EQ(ResultFillPos, kFillGettingStarted);
    EXPECT_EQ(std::u16string(StatusText.data()), u"Help for Wordferret");
    const std::u16string text(ResultBuffer.data());
    EXPECT_NE(text.find(u"\aPLEASE NOTE:\a"), std::u16string::npos);
    EXPECT_EQ(AppFlags & kModalGuard, 0u);
}

}  // namespace
}  // namespace wf::test
