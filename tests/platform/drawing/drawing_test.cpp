// Pixel tests of the drawing calls on the headless screen with the test font.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

#include "platform/backends/headless.h"
#include "platform/drawing/device_context.h"
#include "platform/drawing/gdi_objects.h"
#include "platform/drawing/owned_gdi_object.h"
#include "platform/fonts/test_font.h"
#include "platform/shell/gui_reset.h"
#include "platform/system/state_reset.h"
#include "platform/windows/default_proc.h"
#include "platform/windows/message_queue.h"
#include "platform/windows/window.h"

namespace wf {
namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

class DrawingTest : public ::testing::Test {
  protected:
    // The window has no frame and covers the screen from (0, 0), so a point drawn through hdc_ has
    // the same numbers in ReadScreenPixel. The state resets come first, since the window class and
    // the window are registered and created in the state they leave behind.
    void SetUp() override {
        ResetProgramStateForTests();
        // A screen no larger than the canvas, so that every pixel is checked.
        ResetGuiStateForTests({200, 100});
        ASSERT_TRUE(RegisterClass({0, DefWindowProc, GetStockObject(WHITE_BRUSH), u"Canvas"}));
        window_ = CreateWindow(u"Canvas", u"", WS_VISIBLE, 0, 0, 200, 100, {}, 0);
        ASSERT_TRUE(window_);
        // Works off the messages that creating the visible window caused, so that the canvas is
        // white and no late erase can wipe what a test draws.
        RunUntilIdle();
        hdc_ = GetDC(window_);
        ASSERT_TRUE(hdc_);
    }
    // The result is not checked, because one test destroys the window before this runs.
    void TearDown() override { ReleaseDC(window_, hdc_); }

    // The caller owns the font and must select another one into the context before deleting it.
    // The fields not set here keep the defaults of FontDescription.
    HFONT MakeFont(int height, int weight, bool italic) {
        FontDescription d;
        d.height = height;
        d.weight = weight;
        d.italic = italic;
        return CreateFontIndirect(d);
    }

    // Columns holding at least one pixel of the colour in rows [top, bottom).
    Rect InkBounds(int top, int bottom, COLORREF ink) {
        // The start values are inverted, so the first matching pixel sets all four edges. Right
        // and bottom are exclusive: a single pixel at (10, 21) gives {10, 21, 11, 22}. Without any
        // match the result stays {1000, 1000, -1, -1}, which equals no real rectangle. Only the
        // exact colour counts.
        Rect r{1000, 1000, -1, -1};
        for (int y = top; y < bottom; ++y) {
            for (int x = 0; x < 200; ++x) {
                if (ReadScreenPixel(x, y) == ink) {
                    r.left = std::min(r.left, x);
                    r.top = std::min(r.top, y);
                    r.right = std::max(r.right, x + 1);
                    r.bottom = std::max(r.bottom, y + 1);
                }
            }
        }
        return r;
    }

    HWND window_;
    HDC hdc_;
};

TEST_F(DrawingTest, TestFontMetricsAreExact) {
    // In these rows the advance is half the cell height, plus 1 from weight 600 up and plus 2 for
    // italic: 12 / 2 + 1 + 2 = 9 for the bold italic one. The sign of the height makes no
    // difference to the cell, and height 0 gives the same numbers as -12.
    struct Case {
        int height, weight;
        bool italic;
        int cell, ascent, advance;
    };
    const Case cases[] = {
        {-12, 400, false, 12, 9, 6}, {-12, 600, false, 12, 9, 7},  {-12, 400, true, 12, 9, 8},
        {-12, 600, true, 12, 9, 9},  {-14, 400, false, 14, 11, 7}, {0, 400, false, 12, 9, 6},
        {16, 700, false, 16, 12, 9},
    };
    for (const Case& c : cases) {
        const HFONT font = MakeFont(c.height, c.weight, c.italic);
        ASSERT_TRUE(font);
        const HGDIOBJ old = SelectObject(hdc_, font);
        Size size;
        // A count of -1 measures up to the terminating zero. The text has 7 characters, the blank
        // included, so the first case must be 7 * 6 = 42 wide.
        ASSERT_TRUE(GetTextExtentPoint32(hdc_, u"Wort xy", -1, &size));
        EXPECT_EQ(size.cx, 7 * c.advance) << c.height << " " << c.weight << " " << c.italic;
        EXPECT_EQ(size.cy, c.cell);
        TEXTMETRIC tm;
        ASSERT_TRUE(GetTextMetrics(hdc_, &tm));
        EXPECT_EQ(tm.tmAscent, c.ascent);
        EXPECT_EQ(tm.tmAveCharWidth, c.advance);
        // The font has to leave the context before it is deleted, and the next case must not start
        // with a dead one selected.
        SelectObject(hdc_, old);
        DeleteObject(font);
    }
}

// The description of the stock font and the extent in an untouched context must agree, since other
// tests count on 6 by 12 cells without selecting a font.
TEST_F(DrawingTest, SystemFontHasTheDocumentedHeight) {
    FontDescription d;
    ASSERT_TRUE(GetFontDescription(GetStockObject(SYSTEM_FONT), &d));
    EXPECT_EQ(d.height, kSystemFontHeight);
    Size size;
    GetTextExtentPoint32(hdc_, u" ", 1, &size);  // the context's default font
    EXPECT_EQ(size, (Size{6, 12}));
}

TEST_F(DrawingTest, TextInEachStyleLandsWhereItsExtentSays) {
    // Bit 0 of style chooses weight 600 and bit 1 italic, so 0 to 3 cover the four combinations.
    for (int style = 0; style < 4; ++style) {
        const Rect all{0, 0, 200, 100};
        // The text of the style before is still on the canvas and would widen the ink bounds.
        FillSolidRect(hdc_, &all, kWhite);
        const HFONT font = MakeFont(-12, (style & 1) ? 600 : 400, (style & 2) != 0);
        SelectObject(hdc_, font);
        SetBkMode(hdc_, TRANSPARENT);
        ASSERT_TRUE(TextOut(hdc_, 10, 20, u"abc", 3));
        Size size;
        GetTextExtentPoint32(hdc_, u"abc", 3, &size);
        // For style 0 the extent is 18 by 12, so the ink must be {10, 21, 27, 31}: 10 + 18 - 1 on
        // the right and 20 + 12 - 1 at the bottom. Scanning the whole canvas also catches ink that
        // lands outside the cell.
        const Rect ink = InkBounds(0, 100, kBlack);
        // The last glyph leaves its final column blank; rows 1..P-2 are ink.
        EXPECT_EQ(ink, (Rect{10, 21, 10 + size.cx - 1, 20 + size.cy - 1})) << style;
        SelectObject(hdc_, GetStockObject(SYSTEM_FONT));
        DeleteObject(font);
    }
}

TEST_F(DrawingTest, OpaqueTextFillsItsCellAndTheOpaqueRectangle) {
    SetBkColor(hdc_, RGB(222, 222, 222));
    const Rect box{50, 50, 120, 80};
    // The box is larger than the text and must be filled as a whole. Its first pixel is (50, 50)
    // and its last (119, 79), as right and bottom are exclusive. The point (61, 57) lies in the
    // box of the "a", where the text colour must win over the background.
    ExtTextOut(hdc_, 60, 55, ETO_OPAQUE | ETO_CLIPPED, &box, u"ab", 2);
    EXPECT_EQ(ReadScreenPixel(50, 50), RGB(222, 222, 222));
    EXPECT_EQ(ReadScreenPixel(119, 79), RGB(222, 222, 222));
    EXPECT_EQ(ReadScreenPixel(120, 80), kWhite);
    EXPECT_EQ(ReadScreenPixel(61, 57), kBlack);
}

TEST_F(DrawingTest, ClippedTextStopsAtTheRectangle) {
    const Rect clip{0, 0, 15, 100};
    SetBkMode(hdc_, TRANSPARENT);
    // Unclipped, the six characters would have ink up to column 44. The clip ends at 15, just
    // behind the ink of the "a" in columns 10 to 14, so anything drawn of the "b" from column 16
    // on would move the right edge.
    ExtTextOut(hdc_, 10, 10, ETO_CLIPPED, &clip, u"abcdef", 6);
    const Rect ink = InkBounds(0, 100, kBlack);
    EXPECT_EQ(ink.left, 10);
    EXPECT_EQ(ink.right, 15);
}

// Columns of the row that hold ink, as a string: '#' ink, '.' none.
std::string InkColumns(int y, int from, int to) {
    std::string columns;
    for (int x = from; x < to; ++x) {
        columns.push_back(ReadScreenPixel(x, y) == kBlack ? '#' : '.');
    }
    return columns;
}

// The test font's picture of a text at 6 pixels a unit: a box of five
// columns for each character but the blank, then one blank column.
std::string Glyphs(std::u16string_view text) {
    std::string columns;
    for (char16_t c : text) {
        columns += c == u' ' ? "......" : "#####.";
    }
    return columns;
}

TEST_F(DrawingTest, AnEndEllipsisKeepsTheStartOfATextTooWide) {
    struct Case {
        int width;  // of the rectangle, from x = 20
        UINT align;
        std::u16string_view shown;  // what the columns from 20 on show
        int shownFrom;              // its offset in the rectangle
    };
    const std::u16string_view text = u"AB CDEF";  // 42 pixels
    // A text that fits is aligned: (60 - 42) / 2 = 9. One that is cut starts at offset 0 whatever
    // the alignment, even if room is left over: at width 25 "AB" and the ellipsis take 18 pixels,
    // yet DT_RIGHT does not shift them. At width 8 not even one letter and the ellipsis fit, as
    // they need 12.
    const Case cases[] = {
        {60, DT_LEFT, u"AB CDEF", 0},
        {60, DT_CENTER, u"AB CDEF", 9},      // fits: centred as without the flag
        {41, DT_CENTER, u"AB CD\u2026", 0},  // "AB CD" and the ellipsis: 36
        {25, DT_RIGHT, u"AB\u2026", 0},      // the blank before the ellipsis goes
        {12, DT_CENTER, u"A\u2026", 0},
        {8, DT_CENTER, u"AB", 0},  // no room for the ellipsis: cut at the end only
    };
    SetBkMode(hdc_, TRANSPARENT);
    for (const Case& c : cases) {
        const Rect all{0, 0, 200, 100};
        FillSolidRect(hdc_, &all, kWhite);
        Rect r{20, 10, 20 + c.width, 30};
        DrawText(hdc_, text.data(), static_cast<int>(text.size()), &r,
                 c.align | DT_SINGLELINE | DT_END_ELLIPSIS);
        // The dots come first, then the glyphs, and the resize pads or cuts the string to the
        // width. For width 8 the 12 columns of "AB" become "#####.##", just what clipping must
        // leave.
        std::string expected(static_cast<std::size_t>(c.shownFrom), '.');
        expected += Glyphs(c.shown);
        expected.resize(static_cast<std::size_t>(c.width), '.');
        // Row 15 crosses the glyphs, whose ink covers rows 11 to 20 when the text starts at the
        // rectangle's top, 10.
        EXPECT_EQ(InkColumns(15, 20, 20 + c.width), expected) << "width " << c.width;
        EXPECT_EQ(InkColumns(15, 20 + c.width, 200), std::string(180 - c.width, '.'))
            << "width " << c.width << ": ink beyond the rectangle";
    }
}

TEST_F(DrawingTest, FillAndInvertGiveTheExpectedPixels) {
    const Rect red{10, 10, 30, 20};
    ASSERT_TRUE(FillSolidRect(hdc_, &red, RGB(200, 10, 20)));
    const HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    const Rect small{40, 10, 41, 11};
    ASSERT_TRUE(FillRect(hdc_, &small, brush));
    // One row that crosses the red area in columns 20 to 29 and white in 30 to 49. It misses the
    // brush pixel at (40, 10) and the two red corners checked below, so those keep their colours.
    const Rect span{20, 15, 50, 16};
    ASSERT_TRUE(InvertRect(hdc_, &span));
    EXPECT_EQ(ReadScreenPixel(10, 10), RGB(200, 10, 20));
    EXPECT_EQ(ReadScreenPixel(29, 19), RGB(200, 10, 20));
    EXPECT_EQ(ReadScreenPixel(30, 19), kWhite);
    EXPECT_EQ(ReadScreenPixel(40, 10), RGB(1, 2, 3));
    // Each channel becomes 255 minus itself: 200, 10, 20 turn into 55, 245, 235.
    EXPECT_EQ(ReadScreenPixel(25, 15), RGB(55, 245, 235));  // inverted red
    EXPECT_EQ(ReadScreenPixel(45, 15), kBlack);             // inverted white
    EXPECT_EQ(ReadScreenPixel(50, 15), kWhite);
    InvertRect(hdc_, &span);  // twice: back as it was
    EXPECT_EQ(ReadScreenPixel(25, 15), RGB(200, 10, 20));
    DeleteObject(brush);
}

TEST_F(DrawingTest, BlockCopyFromAMemoryContext) {
    const HDC memory = CreateCompatibleDC(hdc_);
    const HBITMAP bitmap = CreateCompatibleBitmap(hdc_, 20, 10);
    ASSERT_TRUE(memory);
    ASSERT_TRUE(bitmap);
    // The bitmap must be selected before the context can draw on it, and the former object is kept
    // so that it can be put back before the deletes.
    const HGDIOBJ old = SelectObject(memory, bitmap);
    const Rect leftHalf{0, 0, 10, 10};
    FillSolidRect(memory, &leftHalf, RGB(0, 0, 255));
    EXPECT_EQ(ReadScreenPixel(100, 50), kWhite);  // memory drawing is not on screen
    ASSERT_TRUE(BitBlt(hdc_, 100, 50, 20, 10, memory, 0, 0, SRCCOPY));
    EXPECT_EQ(ReadScreenPixel(100, 50), RGB(0, 0, 255));
    EXPECT_EQ(ReadScreenPixel(109, 59), RGB(0, 0, 255));
    // This column lies inside the copied block and comes from the half of the bitmap that was
    // never filled, which is expected to be white.
    EXPECT_EQ(ReadScreenPixel(110, 50), kWhite);
    EXPECT_EQ(ReadScreenPixel(99, 50), kWhite);
    // A selected bitmap cannot be deleted; after deselecting it can.
    EXPECT_FALSE(DeleteObject(bitmap));
    SelectObject(memory, old);
    EXPECT_TRUE(DeleteObject(bitmap));
    EXPECT_TRUE(DeleteDC(memory));
}

TEST_F(DrawingTest, OverlappingBlockCopyWithinOneSurface) {
    // Ten different shades, 0 to 90 in steps of 10, so that a pixel copied from the wrong column
    // shows.
    for (int x = 0; x < 10; ++x) {
        const Rect px{x, 0, x + 1, 1};
        FillSolidRect(hdc_, &px, RGB(x * 10, 0, 0));
    }
    // Source columns 0 to 9 and target columns 3 to 12 overlap. A plain copy from left to right
    // would overwrite column 3 before reading it, and column 6 would then show shade 0 instead of
    // 30.
    BitBlt(hdc_, 3, 0, 10, 1, hdc_, 0, 0, SRCCOPY);
    for (int x = 0; x < 10; ++x) {
        EXPECT_EQ(ReadScreenPixel(x + 3, 0), RGB(x * 10, 0, 0)) << x;
    }
}

TEST_F(DrawingTest, LineWithTheDefaultPenLeavesOutTheEndPoint) {
    // The line covers columns 5 to 24 in row 40 only; row 41 is checked to show that the pen is
    // one pixel wide.
    MoveToEx(hdc_, 5, 40, nullptr);
    LineTo(hdc_, 25, 40);
    EXPECT_EQ(ReadScreenPixel(5, 40), kBlack);
    EXPECT_EQ(ReadScreenPixel(24, 40), kBlack);
    EXPECT_EQ(ReadScreenPixel(25, 40), kWhite);
    EXPECT_EQ(ReadScreenPixel(15, 41), kWhite);
}

TEST_F(DrawingTest, LinesRunEitherWayAndHugeOnesStayCheap) {
    MoveToEx(hdc_, 30, 60, nullptr);
    LineTo(hdc_, 20, 60);  // leftwards: 30 down to 21
    EXPECT_EQ(ReadScreenPixel(30, 60), kBlack);
    EXPECT_EQ(ReadScreenPixel(21, 60), kBlack);
    EXPECT_EQ(ReadScreenPixel(20, 60), kWhite);
    MoveToEx(hdc_, 50, 80, nullptr);
    LineTo(hdc_, 50, 70);  // upwards
    EXPECT_EQ(ReadScreenPixel(50, 80), kBlack);
    EXPECT_EQ(ReadScreenPixel(50, 71), kBlack);
    EXPECT_EQ(ReadScreenPixel(50, 70), kWhite);
    MoveToEx(hdc_, 0, 90, nullptr);
    LineTo(hdc_, 2000000000, 90);  // clipped, not walked
    EXPECT_EQ(ReadScreenPixel(199, 90), kBlack);
    // The ends are 4,000,000,000 apart, more than a 32-bit int can hold, so the slope has to be
    // worked out in a wider type. Only success is checked, not the pixels.
    MoveToEx(hdc_, -2000000000, 0, nullptr);
    EXPECT_TRUE(LineTo(hdc_, 2000000000, 99));
}

TEST_F(DrawingTest, StaleObjectsAndContextsAreRefused) {
    const HBRUSH brush = CreateSolidBrush(kBlack);
    ASSERT_TRUE(DeleteObject(brush));
    const Rect r{0, 0, 10, 10};
    EXPECT_FALSE(DeleteObject(brush));
    EXPECT_FALSE(SelectObject(hdc_, brush));
    EXPECT_FALSE(DeleteObject(GetStockObject(WHITE_BRUSH)));
    // A second context of the same window is released here, so that hdc_ stays usable for the
    // steps after it.
    const HDC gone = GetDC(window_);
    ReleaseDC(window_, gone);
    EXPECT_FALSE(FillSolidRect(gone, &r, kBlack));
    // Shows that the refused fill drew nothing, as its rectangle would have covered this pixel.
    EXPECT_EQ(ReadScreenPixel(0, 0), kWhite);
    // Must come last, since hdc_ cannot draw once its window is destroyed.
    DestroyWindow(window_);
    EXPECT_FALSE(FillSolidRect(hdc_, &r, kBlack));  // its window is gone
}

// An owned object is deleted when its owner lets go of it, whichever way.
TEST_F(DrawingTest, AnOwnedObjectEndsWithItsOwner) {
    const HBRUSH first = CreateSolidBrush(kBlack);
    const HBRUSH second = CreateSolidBrush(kWhite);
    {
        // Ownership of second passes from owner to moved to other, and GetObjectKind tells at each
        // step which handles are still alive.
        OwnedGdiObject owner(first);
        owner.Reset(first);  // the same object again: kept
        EXPECT_EQ(GetObjectKind(first), GdiObjectKind::Brush);
        owner.Reset(second);
        EXPECT_EQ(GetObjectKind(first), GdiObjectKind::None);
        OwnedGdiObject moved(std::move(owner));
        EXPECT_FALSE(owner);
        EXPECT_EQ(moved.Get(), second);
        OwnedGdiObject other(CreateSolidBrush(kBlack));
        // The handle is noted now, because after the move assignment other no longer knows the
        // brush it had to delete.
        const HGDIOBJ replaced = other.Get();
        other = std::move(moved);
        EXPECT_EQ(GetObjectKind(replaced), GdiObjectKind::None);
        EXPECT_EQ(GetObjectKind(second), GdiObjectKind::Brush);
    }
    // Only other still held the brush when the block ended; the two owners moved from were empty.
    EXPECT_EQ(GetObjectKind(second), GdiObjectKind::None);
}

// Children draw inside their parent; the parent never draws over them.
TEST_F(DrawingTest, ChildWindowsClipAndAreClippedByTheirParent) {
    // The child spans columns 150 to 249, but the parent ends at 200, so only its left half can be
    // seen.
    const HWND child =
        CreateWindow(u"Canvas", u"", WS_CHILD | WS_VISIBLE, 150, 10, 100, 20, window_, 1);
    ASSERT_TRUE(child);
    RunUntilIdle();
    const Rect all{0, 0, 200, 100};
    FillSolidRect(hdc_, &all, RGB(0, 255, 0));
    EXPECT_EQ(ReadScreenPixel(149, 15), RGB(0, 255, 0));
    EXPECT_EQ(ReadScreenPixel(150, 15), kWhite);  // the child's area is untouched
    const HDC childDc = GetDC(child);
    // Child coordinates count from the child's own corner: its (0, 0) is (150, 10) on the screen,
    // and its last row is 29. Row 30 therefore still shows the parent's green.
    const Rect childAll{0, 0, 100, 20};
    FillSolidRect(childDc, &childAll, RGB(0, 0, 255));
    ReleaseDC(child, childDc);
    EXPECT_EQ(ReadScreenPixel(150, 10), RGB(0, 0, 255));
    EXPECT_EQ(ReadScreenPixel(199, 29), RGB(0, 0, 255));  // cut at the parent's edge
    EXPECT_EQ(ReadScreenPixel(160, 30), RGB(0, 255, 0));
}

}  // namespace
}  // namespace wf
