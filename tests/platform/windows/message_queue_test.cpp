// Message semantics the program relies on: post order, nested loops, paint
// timing, replaced procedures, stale handles, quit.
#include <gtest/gtest.h>

#include <vector>

#include "platform/backends/headless.h"
#include "platform/drawing/device_context.h"
#include "platform/drawing/gdi_objects.h"
#include "platform/system/state_reset.h"
#include "platform/windows/default_proc.h"
#include "platform/windows/message_queue.h"
#include "platform/windows/paint.h"
#include "platform/windows/window.h"

namespace wf {
namespace {

struct Seen {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
};

// Shared by the window procedures below, which are plain functions and cannot reach the fixture.
// Tests clear it after their setup, so that creation and first paint do not count.
std::vector<Seen> Log;
bool LogPaint = true;

// The entry is made before the default procedure runs, so a message sent from inside that call is
// logged after the one that caused it, as WM_ERASEBKGND is after WM_PAINT.
LRESULT LoggingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_PAINT || LogPaint) {
        Log.push_back({hwnd, message, wParam});
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

class MessageQueueTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramStateForTests();
        // Cleared after the reset, so that nothing the reset might send to windows of an earlier
        // test stays in the log.
        Log.clear();
        LogPaint = true;
        ASSERT_TRUE(RegisterClass(
            {CS_HREDRAW | CS_VREDRAW, LoggingProc, GetStockObject(WHITE_BRUSH), u"TestWindow"}));
    }

    HWND MakeWindow(std::uint32_t style = WS_VISIBLE) {
        return CreateWindow(u"TestWindow", u"t", style, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                            CW_USEDEFAULT, {}, 0);
    }

    // Filters by number, not by kind. The default keeps only the program's own messages, while
    // WM_PAINT as the limit also lets through every higher number, such as WM_ERASEBKGND, but not
    // WM_CREATE or WM_SIZE.
    std::vector<UINT> Messages(UINT firstOfInterest = WM_USER) {
        std::vector<UINT> out;
        for (const Seen& s : Log) {
            if (s.message >= firstOfInterest) {
                out.push_back(s.message);
            }
        }
        return out;
    }
};

TEST_F(MessageQueueTest, CreationSendsCreateThenSizeWithClientSize) {
    const HWND hwnd = CreateWindow(u"TestWindow", u"t", 0, 10, 20, 200, 100, {}, 0);
    ASSERT_TRUE(hwnd);
    ASSERT_GE(Log.size(), 2u);
    EXPECT_EQ(Log[0].message, WM_CREATE);
    EXPECT_EQ(Log[1].message, WM_SIZE);
    Rect r;
    GetWindowRect(hwnd, &r);
    // GetWindowRect gives edges, not a size: 10 + 200 = 210 on the right and 20 + 100 = 120 at the
    // bottom.
    EXPECT_EQ(r, (Rect{10, 20, 210, 120}));
}

LRESULT FailingCreateProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CREATE) {
        return -1;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

TEST_F(MessageQueueTest, CreateAnsweringMinusOneFailsTheCreation) {
    ASSERT_TRUE(RegisterClass({0, FailingCreateProc, {}, u"Failing"}));
    // The window is refused from inside its own creation, so the caller gets a null handle and the
    // lookup by class must find no half-made window.
    EXPECT_FALSE(CreateWindow(u"Failing", u"", WS_VISIBLE, 0, 0, 10, 10, {}, 0));
    EXPECT_FALSE(FindWindow(u"Failing", nullptr));
}

TEST_F(MessageQueueTest, DefaultSizeFillsTheScreen) {
    const HWND hwnd = MakeWindow();
    Rect r;
    GetWindowRect(hwnd, &r);
    EXPECT_EQ(r, (Rect{0, 0, 480, 640}));
}

// Posting from inside a handler only queues. The entry WM_USER + 100 is never sent as a message;
// it marks the point where the handler is about to end, so the test can tell queued delivery from
// immediate delivery.
LRESULT PostingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Log.push_back({hwnd, message, wParam});
    if (message == WM_USER) {
        PostMessage(hwnd, WM_USER + 1, 0, 0);
        PostMessage(hwnd, WM_USER + 2, 0, 0);
        Log.push_back({hwnd, WM_USER + 100, 0});  // handler still running
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

TEST_F(MessageQueueTest, PostedMessagesRunAfterTheHandlerInOrder) {
    ASSERT_TRUE(RegisterClass({0, PostingProc, {}, u"Posting"}));
    const HWND hwnd = CreateWindow(u"Posting", u"", 0, 0, 0, 10, 10, {}, 0);
    // SendMessage calls the procedure directly, so WM_USER and the marker are in the log before
    // RunUntilIdle delivers the two posted messages.
    SendMessage(hwnd, WM_USER, 0, 0);
    RunUntilIdle();
    EXPECT_EQ(Messages(), (std::vector<UINT>{WM_USER, WM_USER + 100, WM_USER + 1, WM_USER + 2}));
}

// A nested loop in a handler: like a modal dialog, it runs until WM_CLOSE
// reaches it, and returns to the outer handler.
bool NestedSawClose = false;
LRESULT NestedLoopProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Log.push_back({hwnd, message, wParam});
    if (message == WM_USER) {
        PostMessage(hwnd, WM_USER + 1, 0, 0);
        PostMessage(hwnd, WM_CLOSE, 0, 0);
        PostMessage(hwnd, WM_USER + 2, 0, 0);
        MSG msg;
        // WM_USER + 1 is dispatched from here, re-entering this procedure. The close is taken out
        // of the queue but never dispatched, so it does not appear in the log, and WM_USER + 2 is
        // still queued when the loop breaks.
        while (GetMessage(&msg)) {
            if (msg.message == WM_CLOSE) {
                NestedSawClose = true;
                break;
            }
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
        return 0;
    }
    if (message == WM_CLOSE) {
        return 0;  // the outer loop would not destroy
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

TEST_F(MessageQueueTest, CloseDuringANestedLoopIsSeenByThatLoop) {
    ASSERT_TRUE(RegisterClass({0, NestedLoopProc, {}, u"Nested"}));
    const HWND hwnd = CreateWindow(u"Nested", u"", 0, 0, 0, 10, 10, {}, 0);
    NestedSawClose = false;
    PostMessage(hwnd, WM_USER, 0, 0);
    RunUntilIdle();
    EXPECT_TRUE(NestedSawClose);
    // The message after the close is left for the outer loop.
    EXPECT_EQ(Messages(), (std::vector<UINT>{WM_USER, WM_USER + 1, WM_USER + 2}));
    EXPECT_TRUE(IsWindow(hwnd));
}

TEST_F(MessageQueueTest, PaintComesOnlyWhenTheQueueIsEmpty) {
    const HWND hwnd = MakeWindow();
    RunUntilIdle();
    Log.clear();
    InvalidateRect(hwnd, nullptr, true);
    PostMessage(hwnd, WM_USER, 0, 0);
    PostMessage(hwnd, WM_USER + 1, 0, 0);
    RunUntilIdle();
    // The damage came before both posts and still waits for them. The erase follows WM_PAINT
    // because it is the default procedure's painting that asks for it, and only since the
    // invalidation passed true for erasing.
    EXPECT_EQ(Messages(WM_PAINT),
              (std::vector<UINT>{WM_USER, WM_USER + 1, WM_PAINT, WM_ERASEBKGND}));
    // Painted once, and the damage is gone.
    EXPECT_FALSE(GetUpdateRect(hwnd, nullptr));
}

// -1 means no paint has run, 0 that the pixel was not white and 1 that it was, so a missing paint
// cannot pass for a failed erase.
int PaintSawWhite = -1;
LRESULT CheckErasedProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        PAINTSTRUCT ps;
        HDC hdc = BeginPaint(hwnd, &ps);
        PaintSawWhite = GetPixel(hdc, 5, 5) == RGB(255, 255, 255) ? 1 : 0;
        EndPaint(hwnd, &ps);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

TEST_F(MessageQueueTest, TheClassBrushErasesTheDamageBeforePainting) {
    ASSERT_TRUE(RegisterClass({0, CheckErasedProc, GetStockObject(WHITE_BRUSH), u"Erased"}));
    const HWND hwnd = CreateWindow(u"Erased", u"", WS_VISIBLE, 0, 0, 50, 50, {}, 0);
    RunUntilIdle();
    HDC hdc = GetDC(hwnd);
    const Rect all{0, 0, 50, 50};
    // Black goes straight onto the window, outside any paint. White at (5, 5) during the next
    // WM_PAINT can then only come from the class brush.
    FillSolidRect(hdc, &all, RGB(0, 0, 0));
    ReleaseDC(hwnd, hdc);
    PaintSawWhite = -1;
    InvalidateRect(hwnd, nullptr, true);
    RunUntilIdle();
    EXPECT_EQ(PaintSawWhite, 1);
}

int PaintsDone = 0;
LRESULT ReinvalidatingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        PAINTSTRUCT ps;
        BeginPaint(hwnd, &ps);
        // Only the first paint adds damage; if every paint did, the queue would never become idle.
        // The call lies between BeginPaint and EndPaint to show that ending a paint does not
        // discard damage made after it began.
        if (++PaintsDone == 1) {
            const Rect more{0, 0, 5, 5};
            InvalidateRect(hwnd, &more, false);  // new damage while painting
        }
        EndPaint(hwnd, &ps);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

// Neither paints nor passes the message on, so nothing here validates the damage. RunUntilIdle
// must still return.
LRESULT IgnoringPaintProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        ++PaintsDone;
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

TEST_F(MessageQueueTest, DamageMadeWhilePaintingIsPaintedNext) {
    ASSERT_TRUE(RegisterClass({0, ReinvalidatingProc, {}, u"Again"}));
    ASSERT_TRUE(RegisterClass({0, IgnoringPaintProc, {}, u"Ignoring"}));
    PaintsDone = 0;
    CreateWindow(u"Again", u"", WS_VISIBLE, 0, 0, 20, 20, {}, 0);
    RunUntilIdle();
    EXPECT_EQ(PaintsDone, 2);
    // A procedure that never paints gets WM_PAINT once, not forever.
    PaintsDone = 0;
    CreateWindow(u"Ignoring", u"", WS_VISIBLE, 0, 0, 20, 20, {}, 0);
    RunUntilIdle();
    EXPECT_EQ(PaintsDone, 1);
}

// ReplacementProc forwards through this pointer, so it has to hold the old procedure before the
// window receives its next message.
WNDPROC PreviousProc = nullptr;
std::vector<UINT> Replaced;
LRESULT ReplacementProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Replaced.push_back(message);
    return CallWindowProc(PreviousProc, hwnd, message, wParam, lParam);
}

TEST_F(MessageQueueTest, AReplacedProcedureReceivesEveryMessageAndPassesThemOn) {
    const HWND hwnd = MakeWindow();
    RunUntilIdle();
    PreviousProc = SetWindowProc(hwnd, ReplacementProc);
    EXPECT_EQ(PreviousProc, &LoggingProc);
    Replaced.clear();
    Log.clear();
    PostMessage(hwnd, WM_USER, 0, 0);
    SendMessage(hwnd, WM_USER + 1, 0, 0);
    InjectKeyPress(VK_DOWN);
    InvalidateRect(hwnd, nullptr, true);
    RunUntilIdle();
    // The sent message runs at once and so precedes the earlier posted one. Then come the posted
    // message, the paint with its erase, and last the injected key, which waits until posted
    // messages and painting are done.
    const std::vector<UINT> expected{WM_USER + 1,   WM_USER,    WM_PAINT,
                                     WM_ERASEBKGND, WM_KEYDOWN, WM_KEYUP};
    EXPECT_EQ(Replaced, expected);
    EXPECT_EQ(Log.size(), expected.size());  // each passed on
    // Putting the old one back returns the replacement.
    EXPECT_EQ(SetWindowProc(hwnd, PreviousProc), &ReplacementProc);
}

TEST_F(MessageQueueTest, StaleHandlesAreHarmless) {
    const HWND hwnd = MakeWindow();
    const HWND child =
        CreateWindow(u"TestWindow", u"c", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, hwnd, 7);
    PostMessage(hwnd, WM_USER, 0, 0);
    ASSERT_TRUE(DestroyWindow(hwnd));
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_FALSE(IsWindow(child));
    // Drops the WM_DESTROY entries, so the log stays empty only if the WM_USER queued before the
    // destruction is not delivered.
    Log.clear();
    RunUntilIdle();  // the queued message is dropped
    EXPECT_TRUE(Log.empty());
    EXPECT_EQ(SendMessage(hwnd, WM_USER, 0, 0), 0);
    EXPECT_FALSE(PostMessage(child, WM_USER, 0, 0));
    EXPECT_FALSE(DestroyWindow(hwnd));
    EXPECT_FALSE(GetDC(hwnd));
    EXPECT_FALSE(SetWindowText(child, u"x"));
    // A new window in the same slot does not answer to the old handle.
    const HWND fresh = MakeWindow();
    EXPECT_NE(fresh, hwnd);
    EXPECT_FALSE(IsWindow(hwnd));
}

TEST_F(MessageQueueTest, DestroySendsDestroyToTheWindowThenItsChildren) {
    const HWND hwnd = MakeWindow();
    const HWND child = CreateWindow(u"TestWindow", u"c", WS_CHILD, 0, 0, 10, 10, hwnd, 7);
    Log.clear();
    DestroyWindow(hwnd);
    // The exact count matters too: destroying a visible window with a child sends nothing to this
    // procedure besides the two WM_DESTROY messages, the parent's first.
    ASSERT_EQ(Log.size(), 2u);
    EXPECT_EQ(Log[0].hwnd, hwnd);
    EXPECT_EQ(Log[0].message, WM_DESTROY);
    EXPECT_EQ(Log[1].hwnd, child);
    EXPECT_EQ(Log[1].message, WM_DESTROY);
}

TEST_F(MessageQueueTest, DefaultProcedureDestroysOnClose) {
    const HWND hwnd = MakeWindow();
    PostMessage(hwnd, WM_CLOSE, 0, 0);
    RunUntilIdle();
    EXPECT_FALSE(IsWindow(hwnd));
}

TEST_F(MessageQueueTest, QuitEndsTheLoopWithItsCode) {
    const HWND hwnd = MakeWindow();
    PostMessage(hwnd, WM_USER, 0, 0);
    PostQuitMessage(3);
    PostMessage(hwnd, WM_USER + 1, 0, 0);
    MSG msg;
    std::vector<UINT> got;
    int result = 1;
    // GetMessage returns 0 for the quit and still fills msg, which is why the code can be read
    // from wParam after the loop.
    while ((result = GetMessage(&msg)) != 0) {
        got.push_back(msg.message);
        DispatchMessage(&msg);
    }
    EXPECT_EQ(msg.message, WM_QUIT);
    EXPECT_EQ(msg.wParam, 3u);
    // Posted messages still come first, the quit when the queue is empty.
    EXPECT_EQ(got.front(), WM_USER);
    // Searched for rather than compared as a whole list, because the visible window also has its
    // first paint in this loop.
    EXPECT_NE(std::find(got.begin(), got.end(), WM_USER + 1), got.end());
}

TEST_F(MessageQueueTest, PeekRemovesOnlyWhenAsked) {
    // Created hidden, so no paint is pending and the last peek can find the queue empty.
    const HWND hwnd = MakeWindow(0);
    PostMessage(hwnd, WM_USER, 5, 0);
    MSG msg;
    // The null window and the zero range mean no filter. Looking without removing leaves the
    // message for the second peek, which takes it.
    ASSERT_TRUE(PeekMessage(&msg, {}, 0, 0, PM_NOREMOVE));
    ASSERT_TRUE(PeekMessage(&msg, {}, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 5u);
    EXPECT_FALSE(PeekMessage(&msg, {}, 0, 0, PM_REMOVE));
}

TEST_F(MessageQueueTest, TranslateTurnsControlKeysIntoCharacters) {
    const HWND hwnd = MakeWindow();
    RunUntilIdle();
    // Done before the log is cleared, so the focus messages do not count and the keys have a known
    // target.
    SetFocus(hwnd);
    Log.clear();
    InjectKeyPress(VK_RETURN);
    InjectKeyDown(VK_CONTROL);
    InjectKeyPress('Q');
    InjectKeyUp(VK_CONTROL);
    InjectText(u"ä");
    RunUntilIdle();
    std::vector<WPARAM> chars;
    for (const Seen& s : Log) {
        if (s.message == WM_CHAR) {
            chars.push_back(s.wParam);
        }
    }
    // Return gives 13. Control with Q gives 17, since Q is 81 and control characters lie 64 below
    // their letters. Control alone gives no character, and the injected text arrives as its own
    // UTF-16 unit.
    EXPECT_EQ(chars, (std::vector<WPARAM>{13, 17, u'ä'}));
}

TEST_F(MessageQueueTest, TimersFireWhenDue) {
    const HWND hwnd = MakeWindow(0);
    ASSERT_EQ(SetTimer(hwnd, 9, 500), 9u);
    Log.clear();
    RunUntilIdle();
    EXPECT_TRUE(Messages(WM_TIMER).empty());
    // The headless clock moves only when told to, so the timer is not due in the first run and
    // fires exactly once after 500 ms. The later 1000 ms would cover two more periods if the timer
    // were still alive.
    AdvanceHeadlessClock(500);
    RunUntilIdle();
    ASSERT_EQ(Messages(WM_TIMER), (std::vector<UINT>{WM_TIMER}));
    KillTimer(hwnd, 9);
    AdvanceHeadlessClock(1000);
    Log.clear();
    RunUntilIdle();
    EXPECT_TRUE(Log.empty());
}

TEST_F(MessageQueueTest, InputAfterAPauseIsDeliveredOnceTheTimersDueByThenRan) {
    const HWND hwnd = MakeWindow();
    RunUntilIdle();
    ASSERT_EQ(SetTimer(hwnd, 9, 500), 9u);
    const std::uint32_t start = HeadlessClock();
    Log.clear();
    // The first pause reaches the timer's 500 ms, so WM_TIMER must come before the first tap. The
    // next two add up to 200 ms and end at 700, short of the second firing at 1000, so the second
    // tap follows without another timer message.
    InjectPause(500);
    InjectTap({10, 10});
    InjectPause(100);
    InjectPause(100);
    InjectTap({20, 20});
    RunUntilIdle();
    KillTimer(hwnd, 9);

    std::vector<UINT> seen;
    for (const Seen& s : Log) {
        if (s.message == WM_TIMER || s.message == WM_LBUTTONDOWN || s.message == WM_LBUTTONUP) {
            seen.push_back(s.message);
        }
    }
    const std::vector<UINT> expected{WM_TIMER, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDOWN,
                                     WM_LBUTTONUP};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(PendingInjectedInput(), 0);
    EXPECT_GE(HeadlessClock() - start, 700u);
}

}  // namespace
}  // namespace wf
