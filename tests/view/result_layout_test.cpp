// Row breaks worked out by hand from the test font (see the fixture):
// s = 6, usable width L = client width - 18, x starts at s, a word is
// measured with the blank before it, target lines are measured in italics
// (8 per unit), indented by 2s + 3 = 15 and get 1 pixel after each word.
#include <gtest/gtest.h>

#include <cstdio>

#include "core/result_buffer.h"
#include "core/search_options.h"
#include "core/shared_buffers.h"
#include "platform/drawing/device_context.h"
#include "platform/drawing/gdi_objects.h"
#include "platform/fonts/font_face.h"
#include "platform/windows/window.h"
#include "tests/view/list_window_fixture.h"
#include "tests/view/result_text_notation.h"
#include "view/result_layout.h"
#include "view/view_state.h"

namespace wf::test {
namespace {

struct LayoutCase {
    const char* name;
    int clientWidth;
    const char* text;
    const char* laidOut;
    int rows;
};

void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.name;
}

// clang-format off
const LayoutCase kLayoutCases[] = {
    // 6 + 24 + 30 + 30 = 90 <= 100: one row per line, no soft break.
    {"HitThatFits", 118, "@4aaaa bbbb cccc \n@6dd \n", "@4aaaa bbbb cccc \n@6dd \n", 2},
    // L = 82: " cccc" would end at 90.
    {"SourceLineWraps", 100, "@4aaaa bbbb cccc \n", "@4aaaa bbbb/cccc \n", 2},
    // Target: 6 + 32 + 1 = 39; " bbbb" (40) would end at 79 > 82 - 15.
    {"TargetLineWrapsInItalicsWithIndent", 100, "@6aaaa bbbb cccc \n",
     "@6aaaa/bbbb/cccc \n", 3},
    // A first word wider than the row is neither moved nor split.
    {"WideFirstWordStays", 100, "@4xxxxxxxxxxxxxxxxxxxx \n", "@4xxxxxxxxxxxxxxxxxxxx \n", 1},
    // A wide word after the first one moves to a row of its own, whole.
    {"WideWordMovesWhole", 100, "@4a xxxxxxxxxxxxxxxxxxxx y \n",
     "@4a/xxxxxxxxxxxxxxxxxxxx/y \n", 3},
    // "bbbb" after the first 8 ends at 54: that 8 goes; "cccccc" would end
    // at 90 > 82: the second 8 stays and ends the row.
    {"UnneededBreakOpportunityGoes", 100, "@4aaaa~bbbb~cccccc \n", "@4aaaabbbb~cccccc \n", 2},
    // "aaa" (18) + semi-bold "bb" (14 + 2) = 34, x = 40; " cccc" ends at 70 > 68.
    // Without the 2 pixels it would end at exactly 68 and fit.
    {"SemiBoldSegmentAddsTwoPixels", 86, "@4aaa*bb* cccc \n", "@4aaa*bb*/cccc \n", 2},
    {"SemiBoldSegmentAddsTwoPixelsFits", 88, "@4aaa*bb* cccc \n", "@4aaa*bb* cccc \n", 1},
    // A mark stays open across words: after the first break x = 54, and
    // " cc" measured semi-bold (21 + 2) ends at 77 > 75 (regular: 72 would fit).
    {"MarkSpansWords", 93, "@4aaaaaaaa *bbbbbb cc* \n", "@4aaaaaaaa/*bbbbbb/cc* \n", 3},
    // The program's own texts have no trailing blank: the line end ends the word.
    {"LastWordWithoutTrailingBlank", 100, "@4aaaa bbbb cccc\n", "@4aaaa bbbb/cccc\n", 2},
    {"EmptyLines", 100, "@4 \n@6 \n@4\n", "@4 \n@6 \n@4\n", 3},
};
// clang-format on

class ResultLayoutTest : public ListWindowTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(ResultLayoutTest, BreaksRowsAsWorkedOut) {
    const LayoutCase& c = GetParam();
    MakeWindow(c.clientWidth, 200);
    StoreText(ResultText(c.text));
    EXPECT_EQ(LayOutResultText(window_, 0), c.rows);
    EXPECT_EQ(BufferText(), ResultText(c.laidOut));
}

TEST_P(ResultLayoutTest, BreaksTheSameThroughAWidthCache) {
    const LayoutCase& c = GetParam();
    MakeWindow(c.clientWidth, 200);
    StoreText(ResultText(c.text));
    UnitWidthCache widths;
    EXPECT_EQ(LayOutResultText(window_, 0, widths), c.rows);
    EXPECT_EQ(BufferText(), ResultText(c.laidOut));
}

INSTANTIATE_TEST_SUITE_P(Cases, ResultLayoutTest, ::testing::ValuesIn(kLayoutCases),
                         [](const auto& info) { return std::string(info.param.name); });

class LayoutTest : public ListWindowTest {};

TEST_F(LayoutTest, TargetRowsDoNotDependOnDisplayOptions) {
    MakeWindow(100, 200);
    const std::u16string text = ResultText("@4aaaa bbbb cccc \n@6aaaa bbbb cccc \n");
    const std::u16string expected = ResultText("@4aaaa bbbb/cccc \n@6aaaa/bbbb/cccc \n");
    for (std::uint32_t options :
         {0u, kTargetItalics, kIndentTarget, kTargetItalics | kIndentTarget}) {
        AppFlags = options;
        StoreText(text);
        EXPECT_EQ(LayOutResultText(window_, 0), 5) << options;
        EXPECT_EQ(BufferText(), expected) << options;
    }
}

TEST_F(LayoutTest, StartsAtTheGivenLineAndLeavesEarlierTextAlone) {
    MakeWindow(100, 200);
    StoreText(ResultText("@4aaaa bbbb cccc \n"));
    const int second = AppendText(ResultText("@5aaaa bbbb cccc \n"));
    EXPECT_EQ(LayOutResultText(window_, second), 2);
    EXPECT_EQ(BufferText(), ResultText("@4aaaa bbbb cccc \n@5aaaa bbbb/cccc \n"));
}

TEST_F(LayoutTest, ReturnsZeroAtTheEndOfTheText) {
    MakeWindow(100, 200);
    StoreText(ResultText("@4a \n"));
    EXPECT_EQ(LayOutResultText(window_, ResultFillPos), 0);
}

// A raw 8 from a dictionary line: the deleted unit must not leave the next
// entry behind a stray terminator.
TEST_F(LayoutTest, DeletedBreakOpportunityKeepsFillPositionInStep) {
    MakeWindow(400, 200);
    StoreText(u"");
    std::snprintf(reinterpret_cast<char*>(LineBuffer.data()), LineBuffer.size(), "%s",
                  "Haus\x08"
                  "boot :: houseboat");
    ASSERT_EQ(AppendResultEntry(0, false), 1);
    EXPECT_EQ(LayOutResultText(window_, 0), 2);
    EXPECT_EQ(ResultFillPos, static_cast<int>(BufferText().size()));

    const int second = ResultFillPos;
    std::snprintf(reinterpret_cast<char*>(LineBuffer.data()), LineBuffer.size(), "%s",
                  "Boot :: boat");
    ASSERT_EQ(AppendResultEntry(1, false), 1);
    EXPECT_EQ(LayOutResultText(window_, second), 2);
    EXPECT_EQ(BufferText(), ResultText("@4Hausboot \n@6houseboat \n@5Boot \n@7boat \n"));
}

// The test font gives every unit of a font the same width; the system font
// does not, so this is where a width cache could go wrong.
TEST_F(LayoutTest, WidthCacheBreaksSystemFontTextAsMeasuringDoes) {
    struct TestFontsAfterwards {
        ~TestFontsAfterwards() { SetFontSource(FontSourceKind::Test); }
    } restore;
    SetFontSource(FontSourceKind::System);
    for (int i = 0; i < kViewFontCount; ++i) {
        FontDescription description;
        description.height = -kTestFontPixels;
        description.weight = (i & kFontSemiBold) != 0 ? FW_SEMIBOLD : FW_NORMAL;
        description.italic = (i & kFontItalic) != 0;
        DeleteObject(ViewFonts[i]);
        ViewFonts[i] = CreateFontIndirect(description);
        ASSERT_TRUE(ViewFonts[i]);
    }
    MakeWindow(300, 200);
    // Latin-1 and wider units, a surrogate pair, marks across words, target
    // lines, a word wider than the row; laid out at many widths, so that a
    // unit measured too wide or too narrow in any font moves some break.
    const std::u16string entries[] = {
        ResultText("@4das *Haus*boot {n}; Hausboote {pl} \n@6houseboat; *house* boat \n"),
        u"\x05Stra\u00DFe \u20AC 12 \U0001F600 sch\u00F6n \x07Haus\x07t\u00FCr \n"
        u"\x07street \x07"
        u"door\x07 way; Donaudampfschifffahrtsgesellschaft \n",
        ResultText("@4iiii *iiii WWWW* WWWW iiii *W i W i* \n@6iiii WWWW *iiii WWWW* iW iW \n"),
    };
    for (int width = 90; width <= 300; width += 3) {
        MoveWindow(window_, 0, 0, width, 200, false);
        StoreText(u"");
        std::int32_t measuredRows = 0;
        for (const std::u16string& entry : entries) {
            measuredRows += LayOutResultText(window_, AppendText(entry));
        }
        const std::u16string measured = BufferText();
        StoreText(u"");
        UnitWidthCache widths;  // one for all entries, as a scan keeps it
        std::int32_t cachedRows = 0;
        for (const std::u16string& entry : entries) {
            cachedRows += LayOutResultText(window_, AppendText(entry), widths);
        }
        EXPECT_EQ(cachedRows, measuredRows) << "width " << width;
        EXPECT_EQ(BufferText(), measured) << "width " << width;
    }
}

// Without break opportunities the text holds everything a layout needs, so
// laying it out again at any width gives what a first layout there gives.
TEST_F(LayoutTest, LayingOutAgainBreaksAsAFirstLayoutAtTheNewWidth) {
    const std::u16string entries[] = {
        ResultText("@4das *Haus*boot {n}; Hausboote {pl} \n@6houseboat; *house* boat \n"),
        ResultText("@5a xxxxxxxxxxxxxxxxxxxx y \n@7aaaa bbbb cccc dddd eeee ffff \n"),
        ResultText("@4iiii *iiii WWWW* WWWW iiii *W i W i* \n@6 \n@4\n"),
    };
    const auto layOutAt = [&](int width) {
        MoveWindow(window_, 0, 0, width, 200, false);
        StoreText(u"");
        std::int32_t rows = 0;
        for (const std::u16string& entry : entries) {
            rows += LayOutResultText(window_, AppendText(entry));
        }
        return rows;
    };
    MakeWindow(100, 200);
    for (const int first : {90, 160, 300}) {
        for (int width = 90; width <= 300; width += 7) {
            const std::int32_t rows = layOutAt(width);
            const std::u16string expected = BufferText();
            const std::int32_t end = ResultFillPos;
            layOutAt(first);
            MoveWindow(window_, 0, 0, width, 200, false);
            std::int32_t fill[] = {ResultFillPos};
            const RelaidText relaid = LayOutResultTextAgain(window_, 0, fill);
            EXPECT_EQ(relaid.rows, rows) << first << " to " << width;
            EXPECT_EQ(BufferText(), expected) << first << " to " << width;
            EXPECT_EQ(fill[0], end) << first << " to " << width;
            EXPECT_EQ(LayoutWidth, width);
        }
    }
}

// Widening drops a break opportunity that ended a row: the units after it
// move down by one, and what pointed at them follows; the line that held
// the top keeps it, with the rows above it counted at the new width.
TEST_F(LayoutTest, LayingOutAgainMovesPositionsWithTheirUnits) {
    MakeWindow(100, 200);
    StoreText(u"");
    AppendText(ResultText("@4aaaa~bbbb~cccccc dd \n"));
    const std::int32_t second = AppendText(ResultText("@5ee ff gg hh ii jj kk ll mm nn oo \n"));
    const std::int32_t rowsBefore = LayOutResultText(window_, 0);
    const std::u16string head = ResultText("@4aaaabbbb~cccccc dd");
    ASSERT_EQ(BufferText().substr(0, head.size()), head);
    const std::int32_t c = static_cast<std::int32_t>(BufferText().find(u'c'));
    const std::int32_t g = static_cast<std::int32_t>(BufferText().find(u'g'));
    const std::int32_t top = g;  // a row inside the second line
    std::int32_t follow[] = {c, g, ResultFillPos, 0};

    MoveWindow(window_, 0, 0, 400, 200, false);
    const RelaidText relaid = LayOutResultTextAgain(window_, top, follow);
    const std::u16string text = BufferText();
    EXPECT_EQ(text, ResultText("@4aaaabbbbcccccc dd \n@5ee ff gg hh ii jj kk ll mm nn oo \n"));
    EXPECT_LT(relaid.rows, rowsBefore);
    EXPECT_EQ(relaid.rows, 2);
    EXPECT_EQ(follow[0], c - 1);
    EXPECT_EQ(text[follow[0]], u'c');
    EXPECT_EQ(text[follow[1]], u'g');
    EXPECT_EQ(follow[2], static_cast<std::int32_t>(text.size()));
    EXPECT_EQ(follow[3], 0);
    EXPECT_EQ(relaid.topLine, second - 2);  // both break opportunities went
    EXPECT_EQ(relaid.rowsAboveTopLine, 1);
    EXPECT_EQ(ResultFillPos, static_cast<std::int32_t>(text.size()) + 1) << "left to the caller";
}

TEST_F(LayoutTest, FillPositionUntouchedForProgramTexts) {
    MakeWindow(400, 200);
    StoreText(ResultText("@4see~www~example \n"));
    ResultFillPos = kFillGettingStarted;
    EXPECT_EQ(LayOutResultText(window_, 0), 1);
    EXPECT_EQ(ResultFillPos, kFillGettingStarted);
    EXPECT_EQ(BufferText(), ResultText("@4seewwwexample \n"));
}

}  // namespace
}  // namespace wf::test
