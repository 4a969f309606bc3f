// The tap-and-hold recognizer, driven by pen input as a person would hold it.
#include <gtest/gtest.h>

#include "platform/backends/headless.h"
#include "platform/drawing/gdi_objects.h"
#include "platform/shell/gestures.h"
#include "platform/system/state_reset.h"
#include "platform/windows/default_proc.h"
#include "platform/windows/message_queue.h"
#include "platform/windows/window.h"

namespace wf {
namespace {

// -2 means that the recognizer has not answered since the last reset, which keeps "never asked"
// apart from the 0 of a refused gesture.
int Answer = -2;
int UpsSeen = 0;

LRESULT GestureProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_LBUTTONDOWN) {
        // The recognizer runs inside the button-down handler and its verdict is the return value,
        // so it has to follow the later pen input itself before this handler can return.
        Answer = RecognizeTapAndHold(hwnd, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)},
                                     SHRG_RETURNCMD | SHRG_LONGDELAY);
        return 0;
    }
    if (message == WM_LBUTTONUP) {
        ++UpsSeen;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

class GestureTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramStateForTests();
        ASSERT_TRUE(RegisterClass({0, GestureProc, GetStockObject(WHITE_BRUSH), u"Gesture"}));
        ASSERT_TRUE(CreateWindow(u"Gesture", u"", WS_VISIBLE, CW_USEDEFAULT, CW_USEDEFAULT,
                                 CW_USEDEFAULT, CW_USEDEFAULT, {}, 0));
        RunUntilIdle();
        // Reset only after the queue has drained, so that nothing handled while the window was
        // created counts for the test.
        Answer = -2;
        UpsSeen = 0;
    }
};

TEST_F(GestureTest, HeldStillForTheLongDelayAnswersTheContextMenu) {
    InjectPenDown({100, 100});
    InjectPenMove({102, 99});  // a tremble within the slop
    InjectPause(kTapAndHoldDelayMs);
    InjectPenUp({102, 99});
    RunUntilIdle();
    EXPECT_EQ(Answer, GN_CONTEXTMENU);
    EXPECT_EQ(UpsSeen, 1);  // the release still reaches the window
}

TEST_F(GestureTest, AHeldPenWithNoFurtherInputAnswersTheContextMenu) {
    InjectPenDown({100, 100});
    // No pause or release is injected here, so the wait for more input must itself move the
    // headless clock on to the full delay.
    RunUntilIdle();
    EXPECT_EQ(Answer, GN_CONTEXTMENU);
    EXPECT_GE(HeadlessClock(), kTapAndHoldDelayMs);
}

TEST_F(GestureTest, ReleaseOrMoveBeforeTheDelayAnswersNo) {
    struct Case {
        const char* name;
        Point upAt;
        bool move;
    };
    // Both cases end at half the delay. The release stays at the starting point, while the drag
    // goes 20 pixels to the right, well past the 2 pixels tolerated as a tremble above.
    for (const Case& c : {Case{"release", {100, 100}, false}, Case{"drag", {120, 100}, true}}) {
        Answer = -2;
        UpsSeen = 0;
        InjectPenDown({100, 100});
        InjectPause(kTapAndHoldDelayMs / 2);
        if (c.move) {
            InjectPenMove(c.upAt);
        }
        InjectPenUp(c.upAt);
        RunUntilIdle();
        EXPECT_EQ(Answer, 0) << c.name;
        EXPECT_EQ(UpsSeen, 1) << c.name;
    }
}

TEST_F(GestureTest, ARightButtonPressAnswersAtOnce) {
    InjectRightButtonDown({50, 50});
    InjectPenUp({50, 50});
    RunUntilIdle();
    EXPECT_EQ(Answer, GN_CONTEXTMENU);
    // The clock must still be short of the delay, which shows that the answer came without
    // waiting.
    EXPECT_LT(HeadlessClock(), kTapAndHoldDelayMs);
}

}  // namespace
}  // namespace wf
