// The main window: fonts, status line, scroll bar placement, shutdown.
#include <gtest/gtest.h>

#include "platform/controls/scroll_bar.h"
#include "platform/drawing/device_context.h"
#include "platform/drawing/gdi_objects.h"
#include "platform/windows/default_proc.h"
#include "platform/windows/input.h"
#include "platform/windows/message_queue.h"
#include "platform/windows/messages.h"
#include "platform/windows/window.h"
#include "settings/active_profile.h"
#include "shell/main_menu_bar.h"
#include "shell/main_window.h"
#include "shell/startup.h"
#include "tests/shell/main_window_fixture.h"
#include "view/view_resources.h"

namespace wf::test {
namespace {

// The parameter is the value put into FontSize.
class MainWindowFontTest : public MainWindowTest, public ::testing::WithParamInterface<int> {};

// Test font: the character height is the pixel size, and so is a blank's.
TEST_P(MainWindowFontTest, FontsTakeTheFontSize) {
    // Must precede the creation of the window, since the test never asks for the fonts to be made
    // anew.
    FontSize = GetParam();
    CreateMainWindow();
    const int pixels = FontSize > 0 ? FontSize : 12;  // the system font's own size
    for (int index = 0; index < kViewFontCount; ++index) {
        FontDescription description;
        ASSERT_TRUE(GetFontDescription(ViewFonts[index], &description)) << index;
        // A negative height asks GDI for a character height rather than a cell height, so size 9
        // is expected as -9.
        EXPECT_EQ(description.height, -pixels) << index;
        // The index is a set of style bits, so the loop checks each font against the weight and
        // slant its own index asks for.
        EXPECT_EQ(description.weight, (index & kFontSemiBold) ? FW_SEMIBOLD : FW_NORMAL) << index;
        EXPECT_EQ(description.italic, (index & kFontItalic) != 0) << index;
    }
    HDC dc = GetDC(window_);
    SelectObject(dc, ViewFonts[0]);
    Size blank;
    GetTextExtentPoint32(dc, u" ", 1, &blank);
    ReleaseDC(window_, dc);
    EXPECT_EQ(blank.cy, pixels);
    // The status line is three pixels higher than the text: 17 for size 14, and 15 for both 0 and
    // -12, which fall back to 12.
    EXPECT_EQ(StatusLineHeight, blank.cy + 3);
}

INSTANTIATE_TEST_SUITE_P(Sizes, MainWindowFontTest, ::testing::Values(14, 9, 0, -12));

class MainWindowLayoutTest : public MainWindowTest {
  protected:
    // GetWindowRect answers in screen coordinates. Subtracting the client area's origin makes the
    // result comparable with the client rectangle.
    Rect ScrollBarRect() const {
        Rect rect;
        GetWindowRect(ScrollBarWindow, &rect);
        Point origin{0, 0};
        ClientToScreen(window_, &origin);
        return rect.Offset(-origin.x, -origin.y);
    }
};

TEST_F(MainWindowLayoutTest, ScrollBarSitsOnTheRightEdgeBelowTheStatusLine) {
    CreateMainWindow();
    Rect client;
    GetClientRect(window_, &client);
    const int h = StatusLineHeight;
    // The bar is 16 pixels wide and reaches one pixel past the right and bottom edges of the
    // client area.
    EXPECT_EQ(ScrollBarRect(), (Rect{client.right - 15, h, client.right + 1, client.bottom + 1}));
    // Both start at -1, so a 0 below must have been written by the call.
    int min = -1;
    int max = -1;
    ASSERT_TRUE(GetScrollRange(ScrollBarWindow, SB_CTL, &min, &max));
    EXPECT_EQ(min, 0);
    EXPECT_EQ(max, 0);
}

TEST_F(MainWindowLayoutTest, SizeFollowsExceptWhenMinimized) {
    CreateMainWindow();
    const Rect before = ScrollBarRect();
    // Carries a real size of 200 by 100, which would move the bar if the handler looked at the
    // size without checking for the minimized state.
    SendMessage(window_, WM_SIZE, SIZE_MINIMIZED, MAKELPARAM(200, 100));
    EXPECT_EQ(ScrollBarRect(), before);
    SendMessage(window_, WM_SIZE, SIZE_RESTORED, MAKELPARAM(200, 100));
    const int h = StatusLineHeight;
    // From the width of 200: left 200 - 15 = 185 and right 200 + 1 = 201. From the height of 100:
    // bottom 101.
    EXPECT_EQ(ScrollBarRect(), (Rect{185, h, 201, 101}));
}

TEST_F(MainWindowLayoutTest, CloseRequestEndsTheProgramAndReleasesEverything) {
    CreateMainWindow();
    // The handles are copied before the close, because the globals are cleared along with the
    // window and could no longer be asked about.
    const HWND scrollBar = ScrollBarWindow;
    const HWND menuBar = MenuBarWindow;
    ASSERT_TRUE(menuBar);
    const auto fonts = ViewFonts;
    DeliverCloseRequest();
    EXPECT_EQ(RunMessageLoop(), 0);
    EXPECT_FALSE(IsWindow(window_));
    EXPECT_FALSE(IsWindow(scrollBar));
    EXPECT_FALSE(IsWindow(menuBar));
    EXPECT_FALSE(MenuBarWindow);
    for (HFONT font : ViewFonts) {
        EXPECT_FALSE(font);
    }
    for (const HFONT font : fonts) {
        EXPECT_EQ(GetObjectKind(font), GdiObjectKind::None);  // deleted with the window
    }
}

// The style is 0, without WS_VISIBLE, so the window starts hidden. Registration is expected to
// succeed, so a class name can be used once per test.
HWND MakeShellWindow(const char16_t* className) {
    WindowClass windowClass;
    windowClass.procedure = DefWindowProc;
    windowClass.className = className;
    EXPECT_TRUE(RegisterClass(windowClass));
    return CreateWindow(className, u"", 0, 0, 0, 50, 50, HWND{}, 0);
}

TEST_F(MainWindowLayoutTest, InputPanelShownAndHiddenOnlyWhenItChanges) {
    // The result is 1 only if the panel's visibility really changed. A missing panel, or one
    // already in the wanted state, gives 0.
    EXPECT_EQ(SetInputPanelVisible(true), 0);  // no panel at all
    const HWND panel = MakeShellWindow(u"SipWndClass");
    EXPECT_EQ(SetInputPanelVisible(false), 0);
    EXPECT_EQ(SetInputPanelVisible(true), 1);
    EXPECT_TRUE(IsWindowVisible(panel));
    EXPECT_EQ(SetInputPanelVisible(true), 0);
    EXPECT_EQ(SetInputPanelVisible(false), 1);
    EXPECT_FALSE(IsWindowVisible(panel));

    MakeShellWindow(u"MS_SIPBUTTON");  // the user's own panel button
    // Once a window of this class exists, a request to show the panel changes nothing and the
    // panel stays hidden.
    EXPECT_EQ(SetInputPanelVisible(true), 0);
    EXPECT_FALSE(IsWindowVisible(panel));
}

}  // namespace
}  // namespace wf::test
