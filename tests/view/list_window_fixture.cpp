/*
 * Gives each list test a window that paints the result list and a scroll bar beside it, both
 * driven through the program's own global state. SetUp must come first, since it registers the
 * window class and fills ViewFonts, and MakeWindow depends on that class. Text goes straight into
 * ResultBuffer, with ResultFillPos marking its end; layout and scroll range are left to the test.
 */
#include "tests/view/list_window_fixture.h"

#include "core/result_buffer.h"
#include "platform/backends/headless.h"
#include "platform/controls/control_classes.h"
#include "platform/controls/scroll_bar.h"
#include "platform/drawing/gdi_objects.h"
#include "platform/system/state_reset.h"
#include "platform/windows/default_proc.h"
#include "platform/windows/messages.h"
#include "platform/windows/window.h"
#include "view/paint_handler.h"
#include "view/view_resources.h"
#include "view/view_state.h"

namespace wf::test {

namespace {

constexpr char16_t kClassName[] = u"ListTestWindow";

// Paints like the main window; everything else takes the default path.
LRESULT ListWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        HandleResultListPaint(window);
        return 0;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

}  // namespace

void ListWindowTest::SetUp() {
    ResetProgramStateForTests();
    RegisterControlClasses();
    WindowClass windowClass;
    windowClass.procedure = ListWindowProc;
    windowClass.background = GetStockObject(WHITE_BRUSH);
    windowClass.className = kClassName;
    ASSERT_TRUE(RegisterClass(windowClass));
    // The index doubles as the style: its kFontSemiBold and kFontItalic bits choose weight and
    // slant, so an index with both bits set gets a semibold italic font.
    for (int i = 0; i < kViewFontCount; ++i) {
        FontDescription description;
        description.height = -kTestFontPixels;
        description.weight = (i & kFontSemiBold) != 0 ? FW_SEMIBOLD : FW_NORMAL;
        description.italic = (i & kFontItalic) != 0;
        ViewFonts[i] = CreateFontIndirect(description);
        ASSERT_TRUE(ViewFonts[i]);
    }
    StatusLineHeight = kTestStatusLineHeight;
}

void ListWindowTest::TearDown() {
    // A test may end without having made a window, or with it already destroyed.
    if (IsWindow(window_)) {
        DestroyWindow(window_);  // the scroll bar with it
    }
    ResetProgramStateForTests();
}

HWND ListWindowTest::MakeWindow(int width, int height) {
    window_ = CreateWindow(kClassName, u"", WS_VISIBLE, 0, 0, width, height, nullptr, 0);
    EXPECT_TRUE(window_);
    // With a width of 200 the bar starts at x = 185 and ends at 201, one pixel past the window's
    // right edge.
    ScrollBarWindow = CreateWindow(u"SCROLLBAR", u"", WS_CHILD | WS_VISIBLE | SBS_VERT, width - 15,
                                   kTestStatusLineHeight, 16, height, window_, 0);
    RunUntilIdle();
    return window_;
}

void ListWindowTest::StoreText(std::u16string_view text) {
    ResultFillPos = 0;
    ResultBuffer[0] = 0;
    AppendText(text);
}

// Overwrites the previous closing zero and returns where the new text begins: three units added at
// fill position 5 return 5 and put the zero at 8.
int ListWindowTest::AppendText(std::u16string_view text) {
    const int start = ResultFillPos;
    std::copy(text.begin(), text.end(), ResultBuffer.begin() + start);
    ResultFillPos = start + static_cast<int>(text.size());
    ResultBuffer[ResultFillPos] = 0;
    return start;
}

// Stops at the first zero unit, whatever ResultFillPos says.
std::u16string ListWindowTest::BufferText() const {
    return std::u16string(ResultBuffer.data());
}

int ListWindowTest::ScrollMaximum() const {
    int min = -1;
    int max = -1;
    GetScrollRange(ScrollBarWindow, SB_CTL, &min, &max);
    EXPECT_EQ(min, 0);
    return max;
}

COLORREF ListWindowTest::Pixel(int x, int y) const {
    return ReadScreenPixel(x, y);
}

}  // namespace wf::test
