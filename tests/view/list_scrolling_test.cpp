// Scrolling the result list: every scroll code at the ends and in the
// middle, and walking over soft breaks and break opportunities.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/result_buffer.h"
#include "platform/backends/headless.h"
#include "platform/controls/scroll_bar.h"
#include "platform/windows/messages.h"
#include "platform/windows/paint.h"
#include "tests/view/list_window_fixture.h"
#include "tests/view/result_text_notation.h"
#include "view/list_scrolling.h"
#include "view/result_layout.h"
#include "view/result_painting.h"
#include "view/view_resources.h"
#include "view/view_state.h"

namespace wf::test {
namespace {

// Ten one-row lines "@4r0 \n" ... "@5r9 \n", five units each.
constexpr int kLines = 10;
constexpr int kLineUnits = 5;
// A window 100 high shows rows from y = 18 while they start above 100 - 12.
constexpr int kPage = 6;
constexpr int kMaximum = kLines - kPage;

class ScrollTest : public ListWindowTest {
  protected:
    void Fill(std::string_view notation, int width, int height) {
        MakeWindow(width, height);
        ClearResultList(window_, 0);
        StoreText(ResultText(notation));
        if (!notation.empty()) {
            RowCount = LayOutResultText(window_, 0);
        }
        SetScrollRange(ScrollBarWindow, SB_CTL, 0, PaintResultList(window_, 0), true);
    }
    void FillTenLines() {
        std::string text;
        for (int i = 0; i < kLines; ++i) {
            text += "@" + std::to_string(4 + i % 2) + "r" + std::to_string(i) + " \n";
        }
        Fill(text, 200, 100);
        ASSERT_EQ(RowCount, kLines);
        ASSERT_EQ(VisibleRows, kPage);
    }
    void Scroll(int code, std::uint16_t thumb = 0) {
        HandleListScroll(window_, ScrollBarWindow, code, thumb);
    }
    // Puts the list at `row` as a scroll would.
    void ScrollTo(int row) {
        if (row != TopRowNumber) {
            Scroll(SB_THUMBPOSITION, static_cast<std::uint16_t>(row));
        }
        ASSERT_EQ(TopRowNumber, row);
    }
};

struct CodeCase {
    const char* name;
    int from;
    int code;
    std::uint16_t thumb;
    int to;
};

void PrintTo(const CodeCase& c, std::ostream* os) {
    *os << c.name;
}

class ScrollCodeTest : public ScrollTest, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(ScrollCodeTest, MovesToTheRowTheCodeAsksFor) {
    const CodeCase& c = GetParam();
    FillTenLines();
    ScrollTo(c.from);
    // A selection shows that the scroll did (or did not) happen.
    SelectionStart = 1;
    SelectionLength = 2;

    Scroll(c.code, c.thumb);

    EXPECT_EQ(TopRowNumber, c.to);
    EXPECT_EQ(TopRowPos, c.to * kLineUnits);
    EXPECT_EQ(GetScrollPos(ScrollBarWindow, SB_CTL), c.to);
    int min = -1;
    int max = -1;
    GetScrollRange(ScrollBarWindow, SB_CTL, &min, &max);
    EXPECT_EQ(max, kMaximum);
    EXPECT_EQ(SelectionLength, c.to == c.from ? 2 : -1) << "only a scroll drops the selection";
}

const CodeCase kCodeCases[] = {
    {"LineUpAtTheTopDoesNothing", 0, SB_LINEUP, 0, 0},
    {"LineUp", 3, SB_LINEUP, 0, 2},
    {"LineDown", 0, SB_LINEDOWN, 0, 1},
    {"LineDownAtTheLastPageDoesNothing", kMaximum, SB_LINEDOWN, 0, kMaximum},
    {"PageUpWithFewerRowsAboveGoesToTheTop", 2, SB_PAGEUP, 0, 0},
    {"PageUp", kMaximum, SB_PAGEUP, 0, kMaximum - kPage < 0 ? 0 : kMaximum - kPage},
    {"PageDownStopsAtTheLastPage", 1, SB_PAGEDOWN, 0, kMaximum},
    {"PageDownAtTheLastPageDoesNothing", kMaximum, SB_PAGEDOWN, 0, kMaximum},
    {"ThumbPosition", 0, SB_THUMBPOSITION, 3, 3},
    {"ThumbTrack", 4, SB_THUMBTRACK, 1, 1},
    {"ThumbBeyondTheEndIsLimited", 0, SB_THUMBTRACK, 40000, kMaximum},
    {"ThumbToTheCurrentRowDoesNothing", 2, SB_THUMBPOSITION, 2, 2},
    {"Top", 3, SB_TOP, 0, 0},
    {"Bottom", 1, SB_BOTTOM, 0, kMaximum},
    {"EndScrollDoesNothing", 2, SB_ENDSCROLL, 0, 2},
    {"UnknownCodeDoesNothing", 2, 9, 0, 2},
};

INSTANTIATE_TEST_SUITE_P(Codes, ScrollCodeTest, ::testing::ValuesIn(kCodeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScrollTest, ThumbCodesLeaveTheBarToRedrawItself) {
    FillTenLines();
    struct {
        int code;
        bool redrawn;
    } cases[] = {{SB_THUMBTRACK, false}, {SB_THUMBPOSITION, false}, {SB_LINEDOWN, true}};
    for (const auto& c : cases) {
        RunUntilIdle();
        ASSERT_FALSE(GetUpdateRect(ScrollBarWindow, nullptr));
        Scroll(c.code, static_cast<std::uint16_t>(TopRowNumber + 1));
        EXPECT_EQ(GetUpdateRect(ScrollBarWindow, nullptr), c.redrawn) << c.code;
    }
}

TEST_F(ScrollTest, AnEmptyListOrOneThatFitsNeverScrolls) {
    const struct {
        const char* text;
        int rowCount;
    } lists[] = {{"", -1}, {"@4one \n@5two \n", 2}};
    for (const auto& list : lists) {
        TearDown();
        SetUp();
        Fill(list.text, 200, 100);
        ASSERT_EQ(RowCount, list.rowCount);
        for (int code = SB_LINEUP; code <= SB_BOTTOM; ++code) {
            Scroll(code, 1);
            EXPECT_EQ(TopRowNumber, 0) << list.text << " code " << code;
            EXPECT_EQ(TopRowPos, 0) << list.text << " code " << code;
        }
    }
}

// A logical line wrapped into three rows, then a one-row line. Going up from
// its third row lands after the row end that begins its second row, not on
// the line flag; one more row up lands on the flag, and a third up through
// the first row stops at 0.
struct WrapCase {
    const char* name;
    const char* text;
    int width;
    char16_t rowEnd;
};

void PrintTo(const WrapCase& c, std::ostream* os) {
    *os << c.name;
}

class WrappedLineScrollTest : public ScrollTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(WrappedLineScrollTest, UpFromTheThirdRowStepsThroughTheRowStarts) {
    const WrapCase& c = GetParam();
    Fill(c.text, c.width, 50);  // a page of two rows
    ASSERT_EQ(RowCount, 4);
    ASSERT_EQ(VisibleRows, 2);
    const std::u16string text = BufferText();
    const auto firstEnd = text.find(c.rowEnd);
    const auto secondEnd = text.find(c.rowEnd, firstEnd + 1);
    ASSERT_NE(secondEnd, std::u16string::npos) << "the first line did not wrap twice";

    Scroll(SB_LINEDOWN);
    Scroll(SB_LINEDOWN);
    ASSERT_EQ(TopRowNumber, 2);
    ASSERT_EQ(TopRowPos, static_cast<int>(secondEnd) + 1);

    Scroll(SB_LINEUP);
    EXPECT_EQ(TopRowNumber, 1);
    EXPECT_EQ(TopRowPos, static_cast<int>(firstEnd) + 1);
    Scroll(SB_LINEUP);
    EXPECT_EQ(TopRowNumber, 0);
    EXPECT_EQ(TopRowPos, 0);
    Scroll(SB_LINEUP);
    EXPECT_EQ(TopRowNumber, 0);
    EXPECT_EQ(TopRowPos, 0);

    // Down over the wrapped line to the next line's flag, and back.
    Scroll(SB_BOTTOM);
    EXPECT_EQ(TopRowNumber, 2);
    Scroll(SB_TOP);
    EXPECT_EQ(TopRowPos, 0);
}

// In a window 54 wide a row holds 36 pixels: "aaa" (18) from x = 6, then
// each " bbb" (24) or "bbb" after a break opportunity (18) needs a row of
// its own.
const WrapCase kWrapCases[] = {
    {"SoftBreaks", "@4aaa bbb ccc \n@5ddd \n", 54, 13},
    {"BreakOpportunities", "@4aaa~bbb~ccc\n@5ddd\n", 54, 8},
};

INSTANTIATE_TEST_SUITE_P(RowEnds, WrappedLineScrollTest, ::testing::ValuesIn(kWrapCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wf::test
