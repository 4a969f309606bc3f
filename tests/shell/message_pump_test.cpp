// The scan-time message pump and the task-bar block.
#include <gtest/gtest.h>

#include <vector>

#include "core/scan_state.h"
#include "platform/backends/headless.h"
#include "platform/drawing/gdi_objects.h"
#include "platform/windows/default_proc.h"
#include "platform/windows/message_queue.h"
#include "platform/windows/messages.h"
#include "platform/windows/window.h"
#include "shell/message_pump.h"
#include "shell/task_bar_block.h"
#include "tests/shell/main_window_fixture.h"

namespace wf::test {
namespace {

// Runs PumpMessages, BlockTaskBar and UnblockTaskBar against a real window whose procedure logs
// the messages that reach it. A test makes the window, sets ScanState, posts or sends messages,
// and then reads the log, the state and whatever is left in the queue. The log is global because a
// plain window procedure has no access to the fixture, so it must be emptied before the part under
// test.
std::vector<UINT> Received;

LRESULT RecordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Received.push_back(message);
    if (message == WM_CLOSE) {
        return 0;  // kept open, so that only the pump's handling is seen
    }
    return DefWindowProc(window, message, wParam, lParam);
}

class PumpTest : public MainWindowTest {
  protected:
    HWND MakeWindow(const char16_t* className) {
        WindowClass windowClass;
        windowClass.procedure = RecordingProc;
        windowClass.background = GetStockObject(WHITE_BRUSH);
        windowClass.className = className;
        EXPECT_TRUE(RegisterClass(windowClass));
        const HWND window = CreateWindow(className, u"", 0, 0, 0, 100, 100, HWND{}, 0);
        // Creation may leave messages pending. They are delivered first and then dropped from the
        // log, so a test starts with an empty queue and an empty log.
        RunUntilIdle();
        Received.clear();
        return window;
    }
};

TEST_F(PumpTest, DeliversPendingMessagesAndReturnsWhenEmpty) {
    const HWND window = MakeWindow(u"PumpTarget");
    ScanState = kScanRunning;
    PostMessage(window, WM_USER, 0, 0);
    PostMessage(window, WM_USER + 1, 0, 0);
    PumpMessages();
    EXPECT_EQ(Received, (std::vector<UINT>{WM_USER, WM_USER + 1}));
    EXPECT_EQ(ScanState, kScanRunning);
}

TEST_F(PumpTest, CloseRequestStopsTheScanAndIsPostedAgain) {
    const HWND window = MakeWindow(u"PumpTarget");
    ScanState = kScanRunning;
    // 5 and 6 are marks: the checks below find them again only if the pump passes both parameters
    // on when it posts the request again.
    PostMessage(window, WM_CLOSE, 5, 6);
    PostMessage(window, WM_USER, 0, 0);
    PumpMessages();
    EXPECT_EQ(ScanState, kScanStopRequested);
    EXPECT_TRUE(Received.empty());  // the pump returned at the close request

    MSG msg;
    // The queue held close, user. The pump took the close request from the front and posted it at
    // the back, so the order is now user, close.
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER));
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_CLOSE);
    EXPECT_EQ(msg.hwnd, window);
    EXPECT_EQ(msg.wParam, 5u);
    EXPECT_EQ(msg.lParam, 6);
}

TEST_F(PumpTest, QuitRequestStopsTheScanAndIsPostedAgain) {
    MakeWindow(u"PumpTarget");
    ScanState = kScanRunning;
    PostQuitMessage(3);
    PumpMessages();
    EXPECT_EQ(ScanState, kScanStopRequested);
    MSG msg;
    // GetMessage returns 0 for WM_QUIT, so an outer message loop would still end, with the exit
    // code 3 intact.
    EXPECT_EQ(GetMessage(&msg), 0);
    EXPECT_EQ(msg.message, WM_QUIT);
    EXPECT_EQ(msg.wParam, 3u);
}

TEST_F(PumpTest, NoTaskBarMeansNothingToBlock) {
    EXPECT_EQ(BlockTaskBar(), 0);
    EXPECT_EQ(UnblockTaskBar(), 0);
}

TEST_F(PumpTest, BlockedTaskBarSwallowsInputOnlyDuringAScan) {
    // The class name is what lets BlockTaskBar find this window; without such a window it returns
    // 0, as in the test before.
    const HWND taskBar = MakeWindow(kTaskBarClass);
    ASSERT_EQ(BlockTaskBar(), 1);
    EXPECT_EQ(BlockTaskBar(), 0);  // blocked already
    EXPECT_EQ(GetWindowProc(taskBar), &TaskBarFilterProc);

    ScanState = kScanRunning;
    // Both ends of the key range and of the mouse range are here. The messages just outside them,
    // sent further down, must pass, which pins the limits exactly.
    const UINT swallowed[] = {WM_KEYDOWN,     WM_CHAR,      WM_KEYLAST,  WM_MOUSEMOVE,
                              WM_LBUTTONDOWN, WM_LBUTTONUP, WM_MOUSELAST};
    for (UINT message : swallowed) {
        EXPECT_EQ(SendMessage(taskBar, message, 0, 0), 1) << message;
    }
    EXPECT_TRUE(Received.empty());
    SendMessage(taskBar, WM_USER, 0, 0);
    SendMessage(taskBar, WM_KEYDOWN - 1, 0, 0);
    SendMessage(taskBar, WM_MOUSELAST + 1, 0, 0);
    EXPECT_EQ(Received, (std::vector<UINT>{WM_USER, WM_KEYDOWN - 1, WM_MOUSELAST + 1}));

    Received.clear();
    // The filter procedure is still installed here; the scan state alone decides that the click
    // now gets through.
    ScanState = kScanIdle;
    SendMessage(taskBar, WM_LBUTTONDOWN, 0, 0);
    EXPECT_EQ(Received, (std::vector<UINT>{WM_LBUTTONDOWN}));

    EXPECT_EQ(UnblockTaskBar(), 1);
    EXPECT_EQ(GetWindowProc(taskBar), &RecordingProc);
    EXPECT_EQ(UnblockTaskBar(), 0);
}

}  // namespace
}  // namespace wf::test
