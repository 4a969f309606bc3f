// Pixels of painted rows, with the test font at 12 pixels: the first row's
// top is y = 18, rows are 12 high, text starts at x = s = 6 and a glyph's
// ink covers rows 1 .. 10 of its cell.
#include <gtest/gtest.h>

#include "core/result_buffer.h"
#include "core/search_options.h"
#include "core/shared_buffers.h"
#include "platform/backends/headless.h"
#include "platform/drawing/device_context.h"
#include "platform/windows/paint.h"
#include "platform/windows/window.h"
#include "tests/view/list_window_fixture.h"
#include "tests/view/result_text_notation.h"
#include "view/result_layout.h"
#include "view/result_painting.h"
#include "view/status_line.h"
#include "view/view_state.h"

namespace wf::test {
namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kGrey = RGB(222, 222, 222);
constexpr COLORREF kBlack = RGB(0, 0, 0);

int RowTop(int row) {
    return kTestFirstRowY + kTestRowHeight * row;
}
// A point inside a glyph's ink on the given row.
int InkY(int row) {
    return RowTop(row) + 5;
}

class PaintTest : public ListWindowTest {
  protected:
    // The calling pattern of the scanner for each stored entry.
    std::int32_t AddEntry(std::string_view notation) {
        const int start = AppendText(ResultText(notation));
        RowCount = std::max(RowCount, 0) + LayOutResultText(window_, start);
        return PaintResultList(window_, start);
    }
};

TEST_F(PaintTest, RowBackgroundsFollowHitParity) {
    // Rows: hit 0 (two rows), hit 1 (a line that wraps into two rows, one row).
    const char* text = "@4aaa \n@6bbb \n@5cccc cccc cccc \n@7ddd \n";
    const struct {
        std::uint32_t options;
        COLORREF rows[5];
    } cases[] = {
        {kToggleBackground, {kWhite, kWhite, kGrey, kGrey, kGrey}},
        {0, {kWhite, kWhite, kWhite, kWhite, kWhite}},
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        MakeWindow(100, 200);
        AppFlags = c.options;
        StoreText(ResultText(text));
        RowCount = LayOutResultText(window_, 0);
        ASSERT_EQ(RowCount, 5);
        PaintResultList(window_, 0);
        for (int row = 0; row < 5; ++row) {
            EXPECT_EQ(Pixel(80, RowTop(row) + 6), c.rows[row]) << c.options << " row " << row;
            EXPECT_EQ(Pixel(0, RowTop(row)), c.rows[row]) << c.options << " row " << row;
        }
        EXPECT_EQ(Pixel(80, RowTop(5) + 6), kWhite);
    }
}

TEST_F(PaintTest, LineFlagSevenIsNotAMarkToggle) {
    MakeWindow(200, 200);
    StoreText(ResultText("@7ab*cd* \n"));
    RowCount = LayOutResultText(window_, 0);
    PaintResultList(window_, 0);
    // "ab" regular: ink 6..10, gap 11, ink 12..16, gap 17.
    EXPECT_EQ(Pixel(10, InkY(0)), kBlack);
    EXPECT_EQ(Pixel(11, InkY(0)), kWhite);
    EXPECT_EQ(Pixel(17, InkY(0)), kWhite);
    // "cd" semi-bold from 18: ink 18..23, gap 24.
    EXPECT_EQ(Pixel(23, InkY(0)), kBlack);
    EXPECT_EQ(Pixel(24, InkY(0)), kWhite);
}

TEST_F(PaintTest, TargetLineStylesFollowDisplayOptions) {
    MakeWindow(200, 200);
    AppFlags = kTargetItalics | kIndentTarget;
    StoreText(ResultText("@4a \n@6bb \n"));
    RowCount = LayOutResultText(window_, 0);
    PaintResultList(window_, 0);
    // Indented to 3s = 18, italic advance 8: ink 18..24, gap 25.
    EXPECT_EQ(Pixel(17, InkY(1)), kWhite);
    EXPECT_EQ(Pixel(24, InkY(1)), kBlack);
    EXPECT_EQ(Pixel(25, InkY(1)), kWhite);
    EXPECT_EQ(Pixel(26, InkY(1)), kBlack);
}

struct DragCase {
    const char* name;
    Point anchor;
    Point point;
};

void PrintTo(const DragCase& c, std::ostream* os) {
    *os << c.name;
}

class DragSelectionTest : public PaintTest, public ::testing::WithParamInterface<DragCase> {};

// Row 0 reads "aaaa bbbb ": units 1..4 at x 6, 12, 18, 24, the blank at 30,
// units 6..9 at 36, 42, 48, 54.
TEST_P(DragSelectionTest, InvertsTheSpanBetweenTheDragPoints) {
    MakeWindow(200, 200);
    StoreText(ResultText("@4aaaa bbbb \n"));
    RowCount = LayOutResultText(window_, 0);
    DragAnchor = GetParam().anchor;
    DragPoint = GetParam().point;
    PaintResultList(window_, -1);
    EXPECT_EQ(SelectionStart, 2);
    EXPECT_EQ(SelectionLength, 5);            // "aaa b"
    EXPECT_EQ(Pixel(11, InkY(0)), kWhite);    // gap before the selection
    EXPECT_EQ(Pixel(12, RowTop(0)), kBlack);  // background inverted
    EXPECT_EQ(Pixel(13, InkY(0)), kWhite);    // ink inverted
    EXPECT_EQ(Pixel(41, InkY(0)), kBlack);    // last selected unit's gap
    EXPECT_EQ(Pixel(43, InkY(0)), kBlack);    // first unit after it, as drawn
    EXPECT_EQ(Pixel(47, InkY(0)), kWhite);
}

const DragCase kDragCases[] = {
    {"Forwards", {14, 20}, {40, 20}},
    {"Backwards", {40, 20}, {14, 20}},
};

INSTANTIATE_TEST_SUITE_P(Drags, DragSelectionTest, ::testing::ValuesIn(kDragCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PaintTest, DragFromBelowTheLastRowSelectsThroughTheEnd) {
    MakeWindow(200, 200);
    StoreText(ResultText("@4aaaa bbbb \n@6cc \n"));
    RowCount = LayOutResultText(window_, 0);
    DragAnchor = {100, 150};
    DragPoint = {14, 20};
    PaintResultList(window_, -1);
    EXPECT_EQ(SelectionStart, 2);
    EXPECT_EQ(SelectionLength, 15);  // up to the terminating 0
    EXPECT_EQ(DragAnchor, (Point{-1, RowTop(2)}));
    EXPECT_EQ(Pixel(20, RowTop(1)), kBlack);

    PaintResultList(window_, -1);
    EXPECT_EQ(SelectionStart, 2);
    EXPECT_EQ(SelectionLength, 15);
    EXPECT_EQ(Pixel(20, RowTop(1)), kBlack);
    EXPECT_EQ(Pixel(11, InkY(0)), kWhite);
}

TEST_F(PaintTest, VisibleRowsTurnPositiveWhenTheWindowFills) {
    // Bottom limit 59 - 12 = 47: rows at 18, 30 and 42 fill the window.
    MakeWindow(200, 59);
    EXPECT_EQ(AddEntry("@4aa \n@6bb \n"), 0);
    EXPECT_EQ(VisibleRows, -2);
    EXPECT_EQ(AddEntry("@5aa \n@7bb \n"), 1);
    EXPECT_EQ(VisibleRows, 3);
    EXPECT_EQ(Pixel(7, InkY(2)), kBlack);
    EXPECT_EQ(Pixel(7, 56), kWhite);  // the fourth row is not drawn

    EXPECT_EQ(AddEntry("@4aa \n@6bb \n"), 3);
    EXPECT_EQ(RowCount, 6);
    EXPECT_EQ(VisibleRows, 3);
    EXPECT_EQ(Pixel(7, 56), kWhite);
}

// An entry refused by a full buffer leaves its start at the terminator, with
// a partly written entry (or an older list) still behind it: nothing new is
// drawn and the rows on screen stay as they were.
TEST_F(PaintTest, EntryThatWasNotStoredDrawsNothing) {
    MakeWindow(200, 200);
    EXPECT_EQ(AddEntry("@4aa \n@6bb \n"), 0);
    const int refused = ResultFillPos;
    const std::u16string partial = ResultText("@5cc \n@7dd \n");
    std::copy(partial.begin(), partial.end(), ResultBuffer.begin() + refused);
    ResultBuffer[refused] = 0;
    RowCount = std::max(RowCount, 0) + LayOutResultText(window_, refused);
    EXPECT_EQ(RowCount, 2);
    EXPECT_EQ(PaintResultList(window_, refused), 0);
    EXPECT_EQ(VisibleRows, -2);
    EXPECT_EQ(Pixel(7, InkY(2)), kWhite);
    EXPECT_EQ(Pixel(7, InkY(3)), kWhite);
}

TEST_F(PaintTest, PaintMessageDrawsRowsSeparatorAndStatusAndSetsTheRange) {
    MakeWindow(200, 59);
    StoreText(ResultText("@4aa \n@6bb \n@5cc \n@7dd \n@4ee \n"));
    RowCount = LayOutResultText(window_, 0);
    std::copy_n(u"abc", 4, StatusText.begin());
    InvalidateRect(window_, nullptr, true);
    RunUntilIdle();
    EXPECT_EQ(Pixel(7, InkY(0)), kBlack);
    EXPECT_EQ(Pixel(7, InkY(2)), kBlack);
    EXPECT_EQ(Pixel(100, kTestStatusLineHeight), kBlack);  // separator
    EXPECT_EQ(Pixel(100, kTestStatusLineHeight + 1), kWhite);
    EXPECT_EQ(Pixel(2, 5), kBlack);
    EXPECT_EQ(VisibleRows, 3);
    EXPECT_EQ(ScrollMaximum(), 2);  // 5 rows, 3 on screen

    ClearResultList(window_, 0);
    EXPECT_EQ(ScrollMaximum(), 0);
}

TEST_F(PaintTest, EmptyListDrawsNothing) {
    MakeWindow(200, 200);
    StoreText(u"");
    EXPECT_EQ(PaintResultList(window_, 0), 0);
    EXPECT_EQ(VisibleRows, 0);
    EXPECT_EQ(Pixel(7, InkY(0)), kWhite);
}

TEST_F(PaintTest, ScrolledListPaintsFromTopRowPos) {
    MakeWindow(200, 59);
    StoreText(ResultText("@4aa \n@6bb \n@5cc \n@7dd \n@4ee \n"));
    RowCount = LayOutResultText(window_, 0);
    TopRowPos = 5;  // the flag of the second line
    TopRowNumber = 1;
    EXPECT_EQ(PaintResultList(window_, 0), 2);
    EXPECT_EQ(VisibleRows, 3);
}

// Scrolled to the second row of a line whose mark opened on the first row:
// "bbbb" is still semi-bold (advance 7: ink 6..11, gap 12).
TEST_F(PaintTest, ContinuationRowKeepsTheOpenMark) {
    MakeWindow(60, 200);
    StoreText(ResultText("@4*aaaa bbbb* \n"));
    RowCount = LayOutResultText(window_, 0);
    ASSERT_EQ(BufferText(), ResultText("@4*aaaa/bbbb* \n"));
    TopRowPos = 7;
    TopRowNumber = 1;
    PaintResultList(window_, 0);
    EXPECT_EQ(Pixel(11, InkY(0)), kBlack);
    EXPECT_EQ(Pixel(12, InkY(0)), kWhite);
}

TEST_F(PaintTest, ClearResultListEmptiesListAndKeepsStatusLine) {
    MakeWindow(200, 200);
    ShowStatusText(window_, u"abc");
    StoreText(ResultText("@4aaaa \n"));
    RowCount = LayOutResultText(window_, 0);
    PaintResultList(window_, 0);
    SelectionLength = 3;
    TopRowNumber = 2;
    ClearResultList(window_, kFillGettingStarted);
    EXPECT_EQ(ResultFillPos, kFillGettingStarted);
    EXPECT_EQ(ResultBuffer[0], 0);
    EXPECT_EQ(RowCount, -1);
    EXPECT_EQ(VisibleRows, 0);
    EXPECT_EQ(TopRowPos, 0);
    EXPECT_EQ(TopRowNumber, 0);
    EXPECT_EQ(SelectionLength, -1);
    EXPECT_EQ(Pixel(7, InkY(0)), kWhite);
    EXPECT_EQ(Pixel(2, 5), kBlack);  // status text stays
}

TEST_F(PaintTest, StatusTextWithNullRedrawsTheOldText) {
    MakeWindow(200, 200);
    ShowStatusText(window_, u"abc");
    // Glyph 'a' at (1, 1): ink x 1..5, y 2..11.
    EXPECT_EQ(Pixel(2, 5), kBlack);
    HDC dc = GetDC(window_);
    const Rect status{0, 0, 200, 14};
    FillSolidRect(dc, &status, kWhite);
    ReleaseDC(window_, dc);
    ASSERT_EQ(Pixel(2, 5), kWhite);

    ShowStatusText(window_, nullptr);
    EXPECT_EQ(std::u16string(StatusText.data()), u"abc");
    EXPECT_EQ(Pixel(2, 5), kBlack);

    const std::u16string tooLong(kStatusTextUnits, u'x');
    ShowStatusText(window_, tooLong.c_str());
    EXPECT_EQ(std::u16string(StatusText.data()), u"abc");
    const std::u16string longest(kStatusTextUnits - 1, u'y');
    ShowStatusText(window_, longest.c_str());
    EXPECT_EQ(std::u16string(StatusText.data()), longest);
}

}  // namespace
}  // namespace wf::test
