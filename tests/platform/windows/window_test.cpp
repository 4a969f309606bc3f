// Window tree, input routing, focus, enabling and the screen's size.
#include <gtest/gtest.h>

#include <vector>

#include "platform/backends/headless.h"
#include "platform/backends/screen.h"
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
    LPARAM lParam;
};
// Children and pop-ups in these tests mostly share the class of the main window, so their messages
// land in one list in order of arrival; hwnd tells them apart.
std::vector<Seen> Log;

LRESULT RecordingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Log.push_back({hwnd, message, wParam, lParam});
    return DefWindowProc(hwnd, message, wParam, lParam);
}

class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramStateForTests();
        Log.clear();
        ASSERT_TRUE(RegisterClass({0, RecordingProc, GetStockObject(WHITE_BRUSH), u"Main"}));
        main_ = CreateWindow(u"Main", u"Main", WS_VISIBLE, CW_USEDEFAULT, CW_USEDEFAULT,
                             CW_USEDEFAULT, CW_USEDEFAULT, {}, 0);
        ASSERT_TRUE(main_);
        // Lets the first paint and other startup messages run before the log is cleared, so each
        // test sees only what it causes itself.
        RunUntilIdle();
        Log.clear();
    }

    // Returns copies, so a result stays valid when the log is cleared or grows.
    std::vector<Seen> Of(UINT message) {
        std::vector<Seen> out;
        for (const Seen& s : Log) {
            if (s.message == message) {
                out.push_back(s);
            }
        }
        return out;
    }

    HWND main_;
};

TEST_F(WindowTest, PenInputGoesToTheWindowUnderThePointInClientCoordinates) {
    const HWND child =
        CreateWindow(u"Main", u"", WS_CHILD | WS_VISIBLE, 100, 200, 50, 50, main_, 4);
    RunUntilIdle();
    Log.clear();
    // The child starts at (100, 200), so the pen at (110, 220) is its client point (10, 20). The
    // move to x = 300 is still measured from the child and gives 200, though that lies beyond its
    // width of 50.
    InjectPenDown({110, 220});
    InjectPenMove({300, 300});  // outside: still the same window (implicit capture)
    InjectPenUp({300, 300});
    RunUntilIdle();
    const auto downs = Of(WM_LBUTTONDOWN);
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_EQ(downs[0].hwnd, child);
    EXPECT_EQ(GET_X_LPARAM(downs[0].lParam), 10);
    EXPECT_EQ(GET_Y_LPARAM(downs[0].lParam), 20);
    EXPECT_EQ(downs[0].wParam, MK_LBUTTON);
    const auto moves = Of(WM_MOUSEMOVE);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].hwnd, child);
    EXPECT_EQ(GET_X_LPARAM(moves[0].lParam), 200);
    const auto ups = Of(WM_LBUTTONUP);
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(ups[0].hwnd, child);
    // The button is already up when the message is sent, so MK_LBUTTON is no longer set, unlike in
    // the press.
    EXPECT_EQ(ups[0].wParam, 0u);
}

TEST_F(WindowTest, DisabledWindowsGetNoInput) {
    EnableWindow(main_, false);
    // Input for a disabled window is dropped, not held back. If it were kept, the counts after
    // enabling would be 2 instead of 1.
    InjectTap({10, 10});
    InjectKeyPress(VK_DOWN);
    RunUntilIdle();
    EXPECT_TRUE(Of(WM_LBUTTONDOWN).empty());
    EXPECT_TRUE(Of(WM_KEYDOWN).empty());
    EnableWindow(main_, true);
    SetFocus(main_);
    InjectTap({10, 10});
    InjectKeyPress(VK_DOWN);
    RunUntilIdle();
    EXPECT_EQ(Of(WM_LBUTTONDOWN).size(), 1u);
    ASSERT_EQ(Of(WM_KEYDOWN).size(), 1u);
    EXPECT_EQ(Of(WM_KEYDOWN)[0].wParam, static_cast<WPARAM>(VK_DOWN));
}

TEST_F(WindowTest, FocusChangesSendKillThenSetFocus) {
    const HWND a = CreateWindow(u"Main", u"", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, main_, 1);
    const HWND b = CreateWindow(u"Main", u"", WS_CHILD | WS_VISIBLE, 20, 0, 10, 10, main_, 2);
    SetFocus(a);
    Log.clear();
    EXPECT_EQ(SetFocus(b), a);
    ASSERT_EQ(Log.size(), 2u);
    EXPECT_EQ(Log[0].hwnd, a);
    EXPECT_EQ(Log[0].message, WM_KILLFOCUS);
    EXPECT_EQ(Log[1].hwnd, b);
    EXPECT_EQ(Log[1].message, WM_SETFOCUS);
    EXPECT_EQ(GetFocus(), b);
    DestroyWindow(b);
    // Destroying the focused window leaves no focus at all; it does not go back to the sibling
    // that had it before.
    EXPECT_FALSE(GetFocus());
}

TEST_F(WindowTest, RelationsAndLookups) {
    const HWND a = CreateWindow(u"Main", u"", WS_CHILD, 0, 0, 10, 10, main_, 4011);
    const HWND b = CreateWindow(u"Main", u"", WS_CHILD, 0, 0, 10, 10, main_, 4012);
    EXPECT_EQ(GetDlgItem(main_, 4012), b);
    EXPECT_EQ(GetDlgCtrlID(a), 4011);
    EXPECT_EQ(GetParent(a), main_);
    // Children are listed in order of creation, so the first one made is GW_CHILD and the next
    // follows it. FindWindow below returns the main window although both children have the same
    // class.
    EXPECT_EQ(GetWindow(main_, GW_CHILD), a);
    EXPECT_EQ(GetWindow(a, GW_HWNDNEXT), b);
    EXPECT_FALSE(GetWindow(b, GW_HWNDNEXT));
    EXPECT_EQ(FindWindow(u"Main", nullptr), main_);
    EXPECT_EQ(FindWindow(u"Main", u"Main"), main_);
    EXPECT_FALSE(FindWindow(u"Main", u"Other"));
    EXPECT_FALSE(FindWindow(u"HHTaskBar", nullptr));
    EXPECT_FALSE(FindWindow(u"SipWndClass", nullptr));
    EXPECT_TRUE(IsChild(main_, b));
    EXPECT_EQ(std::u16string(GetClassName(a)), u"Main");
}

TEST_F(WindowTest, WindowTextGoesThroughTheProcedure) {
    ASSERT_TRUE(SetWindowText(main_, u"Wordferret"));
    std::array<char16_t, 5> small{};
    // Five units hold four characters and the terminator, so the text is cut to Word and 4 is
    // returned. The length query still reports the full 10.
    EXPECT_EQ(GetWindowText(main_, small.data(), 5), 4);
    EXPECT_EQ(std::u16string(small.data()), u"Word");
    EXPECT_EQ(GetWindowTextLength(main_), 10);
    EXPECT_EQ(Of(WM_SETTEXT).size(), 1u);
}

TEST_F(WindowTest, DefaultSizedWindowsFollowTheScreen) {
    // Fitted above a 26-pixel bar, as the main window is.
    MoveWindow(main_, 0, 0, 480, 614, false);
    Log.clear();
    InjectScreenResize({600, 800});
    RunUntilIdle();
    Rect r;
    GetWindowRect(main_, &r);
    // The window keeps its distance of 640 - 614 = 26 from the bottom of the screen, so the new
    // height is 800 - 26 = 774, while the width follows the screen fully.
    EXPECT_EQ(r, (Rect{0, 0, 600, 774}));
    const auto sizes = Of(WM_SIZE);
    // Only the last WM_SIZE is checked for its numbers, so an intermediate size on the way would
    // not fail the test.
    ASSERT_FALSE(sizes.empty());
    EXPECT_EQ(LOWORD(sizes.back().lParam), 600);
    EXPECT_EQ(HIWORD(sizes.back().lParam), 774);
    EXPECT_EQ(Of(WM_DISPLAYCHANGE).size(), 1u);
}

TEST_F(WindowTest, ClosingTheDesktopWindowClosesTheOldestWindow) {
    const HWND popup = CreateWindow(u"Main", u"", WS_POPUP | WS_VISIBLE, 10, 10, 50, 50, main_, 0);
    ASSERT_TRUE(popup);
    // The request names no window. It goes to the main window, created before the pop-up, whose
    // default procedure answers WM_CLOSE by destroying it.
    InjectCloseRequest();
    RunUntilIdle();
    EXPECT_FALSE(IsWindow(main_));
    EXPECT_FALSE(IsWindow(popup));  // owned pop-ups go with their owner
}

TEST_F(WindowTest, KeysReturnToTheOwnerWhenItsModalPopupCloses) {
    // A modal dialog's life: owner disabled, pop-up active, pop-up gone.
    EnableWindow(main_, false);
    const HWND dialog =
        CreateWindow(u"Main", u"", WS_POPUP | WS_VISIBLE, 10, 10, 100, 100, main_, 0);
    EXPECT_EQ(GetActiveWindow(), dialog);
    InjectKeyPress(VK_RETURN);
    RunUntilIdle();
    ASSERT_EQ(Of(WM_KEYDOWN).size(), 1u);
    EXPECT_EQ(Of(WM_KEYDOWN)[0].hwnd, dialog);
    // The owner is still disabled at this moment. The activation must reach it all the same, or
    // keys would have no target once it is enabled again.
    DestroyWindow(dialog);
    EnableWindow(main_, true);  // after the destruction, as a careless caller might
    EXPECT_EQ(GetActiveWindow(), main_);
    Log.clear();
    InjectKeyPress(VK_DOWN);
    RunUntilIdle();
    ASSERT_EQ(Of(WM_KEYDOWN).size(), 1u);
    EXPECT_EQ(Of(WM_KEYDOWN)[0].hwnd, main_);
}

TEST_F(WindowTest, ParentsPaintBeforeChildrenAndUncoveredAreasRepaint) {
    const HWND child = CreateWindow(u"Main", u"", WS_CHILD | WS_VISIBLE, 10, 10, 40, 40, main_, 1);
    RunUntilIdle();
    // Reads the shared log at the time of the call, so the same helper serves both halves of the
    // test after each clearing.
    const auto paints = [] {
        std::vector<HWND> out;
        for (const Seen& s : Log) {
            if (s.message == WM_PAINT) {
                out.push_back(s.hwnd);
            }
        }
        return out;
    };
    Log.clear();
    // The child is invalidated first on purpose: the paint order must follow the window tree and
    // not the order of the damage.
    InvalidateRect(child, nullptr, true);
    InvalidateRect(main_, nullptr, true);
    RunUntilIdle();
    EXPECT_EQ(paints(), (std::vector<HWND>{main_, child}));
    // Hiding the child leaves the parent to paint what it covered.
    Log.clear();
    ShowWindow(child, SW_HIDE);
    Rect damage;
    ASSERT_TRUE(GetUpdateRect(main_, &damage));
    // The child covered 40 by 40 from (10, 10), so the damage ends at 50 in both directions. It
    // exists as soon as ShowWindow returns, before any message runs.
    EXPECT_EQ(damage, (Rect{10, 10, 50, 50}));
    RunUntilIdle();
    EXPECT_EQ(paints(), (std::vector<HWND>{main_}));
}

// A window shown again paints its children too: what was drawn over them
// while it was hidden does not stay.
TEST_F(WindowTest, ShowingAWindowRepaintsItsChildren) {
    ASSERT_TRUE(RegisterClass({0, RecordingProc, GetStockObject(BLACK_BRUSH), u"Dark"}));
    const HWND child = CreateWindow(u"Main", u"", WS_CHILD | WS_VISIBLE, 10, 10, 60, 60, main_, 1);
    // Its origin is relative to the child, so on the screen it covers x from 40 to 60 and y from
    // 10 to 30. The point (45, 15) lies inside it, while (15, 15) touches only the child.
    const HWND grandchild =
        CreateWindow(u"Dark", u"", WS_CHILD | WS_VISIBLE, 30, 0, 20, 20, child, 2);
    RunUntilIdle();
    EXPECT_EQ(ReadScreenPixel(45, 15), RGB(0, 0, 0));
    ShowWindow(child, SW_HIDE);
    RunUntilIdle();
    // Something else draws where the child was, as a control of another page does.
    HDC dc = GetDC(main_);
    const Rect over{10, 10, 70, 70};
    // Red covers the whole place of the hidden child, 10 + 60 = 70 on each side. If only the child
    // repainted afterwards, the grandchild's black pixel would not come back.
    FillSolidRect(dc, &over, RGB(200, 0, 0));
    ReleaseDC(main_, dc);
    Log.clear();
    ShowWindow(child, SW_SHOW);
    RunUntilIdle();
    std::vector<HWND> painted;
    for (const Seen& seen : Of(WM_PAINT)) {
        painted.push_back(seen.hwnd);
    }
    EXPECT_EQ(painted, (std::vector<HWND>{child, grandchild}));
    EXPECT_EQ(ReadScreenPixel(15, 15), RGB(255, 255, 255));
    EXPECT_EQ(ReadScreenPixel(45, 15), RGB(0, 0, 0));
}

TEST_F(WindowTest, TopLevelWindowsAreComposedInZOrder) {
    const HWND popup = CreateWindow(u"Main", u"", WS_POPUP | WS_VISIBLE, 10, 10, 50, 50, main_, 0);
    RunUntilIdle();
    // Both are white: mark them apart.
    HDC dc = GetDC(popup);
    const Rect all{0, 0, 50, 50};
    // Drawn outside a paint and never repeated, so the later checks also show that the pop-up
    // keeps its pixels while it is covered.
    FillSolidRect(dc, &all, RGB(9, 9, 9));
    ReleaseDC(popup, dc);
    // The pop-up begins exactly at (10, 10), so the pixel to its left still belongs to the main
    // window.
    EXPECT_EQ(ReadScreenPixel(10, 10), RGB(9, 9, 9));
    EXPECT_EQ(ReadScreenPixel(9, 10), RGB(255, 255, 255));
    // Raises the owner above its own pop-up. No messages run from here on, so the changed order
    // alone must show in the next reads.
    SetForegroundWindow(main_);
    EXPECT_EQ(ReadScreenPixel(10, 10), RGB(255, 255, 255));
    ShowWindow(main_, SW_HIDE);
    EXPECT_EQ(ReadScreenPixel(10, 10), RGB(9, 9, 9));
    // Only the main window covered (5, 5), so hiding it leaves the bare desktop colour there.
    EXPECT_EQ(ColorFromPixel(kDesktopPixel), ReadScreenPixel(5, 5));
}

}  // namespace
}  // namespace wf
