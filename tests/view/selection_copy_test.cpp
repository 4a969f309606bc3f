// The selected text as the clipboard, the search field and the scratchpad
// get it.
#include <gtest/gtest.h>

#include <string>

#include "core/result_buffer.h"
#include "core/shared_buffers.h"
#include "platform/shell/clipboard.h"
#include "tests/support/clipboard_text.h"
#include "tests/view/list_window_fixture.h"
#include "tests/view/result_text_notation.h"
#include "view/selection_copy.h"
#include "view/view_state.h"

namespace wf::test {
namespace {

class SelectionCopyTest : public ListWindowTest {
  protected:
    void SetUp() override {
        ListWindowTest::SetUp();
        ResetClipboardForTests();
        MakeWindow(200, 200);
    }
    void TearDown() override {
        ResetClipboardForTests();
        ListWindowTest::TearDown();
    }
    // Stores the text and selects `length` units from `start`.
    void Select(std::string_view notation, int start, int length) {
        StoreText(ResultText(notation));
        SelectionStart = start;
        SelectionLength = length;
    }
    static std::u16string Scratch() { return std::u16string(WideScratch.data()); }
};

struct OffsetCase {
    const char* name;
    const char* text;
    int start;
    int length;
    int offset;
};

void PrintTo(const OffsetCase& c, std::ostream* os) {
    *os << c.name;
}

class SelectionContentOffsetTest : public SelectionCopyTest,
                                   public ::testing::WithParamInterface<OffsetCase> {};

TEST_P(SelectionContentOffsetTest, SkipsWhatShowsNothing) {
    const OffsetCase& c = GetParam();
    Select(c.text, c.start, c.length);
    EXPECT_EQ(SelectionContentOffset(), c.offset);
}

// "@4a  *b \n@6 *c \n": a at 1, blanks at 2 and 3, toggle at 4, b at 5, the
// blank at 6, line end 7, flag 8, blank 9, toggle 10, c at 11.
const OffsetCase kOffsetCases[] = {
    {"StartsOnText", "@4a  *b \n@6 *c \n", 1, 5, 0},
    {"BlanksAndToggleBeforeText", "@4a  *b \n@6 *c \n", 2, 4, 3},
    {"LineEndAndItsFlagSkipped", "@4a  *b \n@6 *c \n", 6, 6, 5},
    {"OnlyBlanksAndToggles", "@4a  *b \n@6 *c \n", 2, 3, 3},
    {"OnlyTheLineEndAndTheBlanksAround", "@4a  *b \n@6 *c \n", 6, 5, 5},
    {"LineEndAtTheSelectionsEnd", "@4a  *b \n@6 *c \n", 6, 2, 3},
    {"NothingSelected", "@4a  *b \n@6 *c \n", 1, -1, 0},
};

INSTANTIATE_TEST_SUITE_P(Selections, SelectionContentOffsetTest, ::testing::ValuesIn(kOffsetCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct CopyCase {
    const char* name;
    const char* text;
    int start;
    int length;
    const char16_t* withWindow;  // clipboard text
    const char16_t* withoutWindow;
};

void PrintTo(const CopyCase& c, std::ostream* os) {
    *os << c.name;
}

class CopySelectionTest : public SelectionCopyTest,
                          public ::testing::WithParamInterface<CopyCase> {};

TEST_P(CopySelectionTest, BuildsTheText) {
    const CopyCase& c = GetParam();
    Select(c.text, c.start, c.length);
    ASSERT_EQ(CopySelection(window_), 1);
    EXPECT_EQ(Scratch(), c.withWindow);
    EXPECT_EQ(ClipboardText(), c.withWindow);

    ASSERT_EQ(CopySelection(HWND{}), 1);
    EXPECT_EQ(Scratch(), c.withoutWindow);
    EXPECT_EQ(ClipboardText(), c.withWindow) << "without a window the clipboard stays";
}

// Without a window line ends become blanks and a hit line's trailing blank
// stays; with one the text ends without a line end.
const CopyCase kCopyCases[] = {
    {"TwoWholeLines", "@4aaa \n@6bbb \n", 1, 11, u"aaa\r\nbbb", u"aaa bbb "},
    {"SoftBreakInside", "@4aaa/bbb \n", 1, 9, u"aaa bbb", u"aaa bbb "},
    {"SoftBreakAtTheEnd", "@4aaa/bbb \n", 1, 4, u"aaa", u"aaa"},
    {"MarksAndBreakOpportunitiesLeftOut", "@4a*bb*c~dd \n", 1, 9, u"abbcdd", u"abbcdd"},
    {"PartOfALine", "@4aaaa bbbb \n", 2, 5, u"aaa b", u"aaa b"},
    // Lines without a trailing blank (the help text) join with one CR LF
    // too, and the blank before a soft break is not doubled.
    {"HelpTextLines", "@4one\n@4two /three\n", 1, 16, u"one\r\ntwo three", u"one two three "},
    {"EndsOnTheNextLinesFlag", "@4aaa \n@6bbb \n", 1, 6, u"aaa", u"aaa "},
};

INSTANTIATE_TEST_SUITE_P(Selections, CopySelectionTest, ::testing::ValuesIn(kCopyCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SelectionCopyTest, ASelectionShowingNothingCopiesNothing) {
    Select("@4aaa \n@6bbb \n", 1, 11);
    ASSERT_EQ(CopySelection(window_), 1);
    const struct {
        int start;
        int length;
    } empty[] = {{4, 3}, {1, 0}, {1, -1}};  // " \n@6", nothing, no selection
    for (const auto& e : empty) {
        SelectionStart = e.start;
        SelectionLength = e.length;
        WideScratch[0] = u'x';
        WideScratch[1] = 0;
        EXPECT_EQ(CopySelection(window_), 0) << e.start << "+" << e.length;
        EXPECT_EQ(CopySelection(HWND{}), 0) << e.start << "+" << e.length;
        EXPECT_EQ(ClipboardText(), u"aaa\r\nbbb") << "the clipboard keeps its text";
    }
}

// The desktop clipboard has no limit: a long selection is copied whole
// (the handheld's 1023-unit copy cut it mid-word without a word); the
// search field's suggestion stays at 63 units.
TEST_F(SelectionCopyTest, LongSelectionsAreCopiedWhole) {
    const std::string text = "@4" + std::string(1100, 'x') + " \n";
    Select(text, 1, 1101);
    ASSERT_EQ(CopySelection(window_), 1);
    EXPECT_EQ(ClipboardText(), std::u16string(1100, u'x') + u" ");
    ASSERT_EQ(CopySelection(HWND{}), 1);
    EXPECT_EQ(Scratch(), std::u16string(63, u'x'));

    // Many one-unit lines: every line, no CR LF after the last.
    std::string lines;
    for (int i = 0; i < 400; ++i) {
        lines += "@4a\n";
    }
    Select(lines, 1, static_cast<int>(lines.size()) - 1);
    ASSERT_EQ(CopySelection(window_), 1);
    std::u16string joined;
    for (int i = 0; i < 400; ++i) {
        joined += i == 0 ? u"a" : u"\r\na";
    }
    EXPECT_EQ(ClipboardText(), joined);
    ASSERT_EQ(CopySelection(HWND{}), 1);
    std::u16string suggested;
    for (int i = 0; i < 32; ++i) {
        suggested += u"a ";
    }
    suggested.pop_back();
    EXPECT_EQ(Scratch(), suggested);
}

TEST_F(SelectionCopyTest, EachCopyReplacesTheClipboardsText) {
    Select("@4aaa \n@6bbb \n", 1, 3);
    ASSERT_EQ(CopySelection(window_), 1);
    SelectionStart = 7;
    ASSERT_EQ(CopySelection(window_), 1);
    EXPECT_EQ(ClipboardText(), u"bbb");
}

}  // namespace
}  // namespace wf::test
