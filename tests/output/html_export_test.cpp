// The HTML page: header, title, one row per list line with its colour,
// cell, italics and bold, the escapes and the two encodings.
#include <gtest/gtest.h>

#include <string>

#include "core/result_buffer.h"
#include "core/search_options.h"
#include "tests/output/output_test_support.h"
#include "tests/view/result_text_notation.h"

namespace wf::test {
namespace {

// Stops right after "charset=" so that a test can put in the encoding it expects.
constexpr char kHead[] =
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\">\n<html>\n<head>\n"
    "<meta http-equiv=\"content-type\" content=\"text/html; charset=";
constexpr char kTable[] = "<table border=\"0\" cellpadding=\"0\" cellspacing=\"0\">\n";
constexpr char kTail[] = "</table>\n</body>\n</html>\n";

// Builds a complete expected page, so a comparison with it also covers the parts around the rows.
// It includes the table tags in any case and so does not fit an empty list.
std::string Page(const std::string& charset, const std::string& title, const std::string& rows) {
    return kHead + charset + "\">\n<title>" + title + "</title>\n</head>\n<body>\n" + kTable +
           rows + kTail;
}

// The rows of a page: what stands between the table's start and end.
std::string Rows(const std::string& page) {
    // The sizeof of the literal counts its final zero, hence the "- 1" wherever the table tag's
    // length is needed below.
    const std::size_t start = page.find(kTable);
    const std::size_t end = page.rfind("</table>");
    if (start == std::string::npos || end == std::string::npos) {
        // A page without a table gives a text that no case expects, so the comparison fails with a
        // readable message.
        return "(no table)";
    }
    return page.substr(start + sizeof(kTable) - 1, end - start - (sizeof(kTable) - 1));
}

class HtmlExportTest : public OutputTest {};

struct DisplayCase {
    const char* name;
    // The complete value for AppFlags, so an option not named in a case is off.
    std::uint32_t options;
    const char* rows;
};

class HtmlDisplayOptionsTest : public HtmlExportTest,
                               public testing::WithParamInterface<DisplayCase> {};

// Two hits are needed because the background changes with the entry and not with the row: both
// rows of the first are #ffffff, both of the second #dedede. A single hit would look the same with
// the option on or off.
TEST_P(HtmlDisplayOptionsTest, RowsFollowTheDisplayOptions) {
    AppFlags = GetParam().options;
    SetExpression(u"haus");
    // The first line is split at " :: " into a source and a target line, each stored with a blank
    // at its end, and the 0x07 pair becomes the bold tags: "<b>Haus</b> " and "house ".
    StoreHits({"\x07Haus\x07 :: house", "Maus :: mouse"});
    EXPECT_EQ(ExportHtml(), Page("UTF-8", "Wordferret: haus", GetParam().rows));
}

// Without indentation a line's cell spans both columns. With it, a target row has a first cell of
// two hard blanks and its text in the second, while source rows keep the wide cell.
INSTANTIATE_TEST_SUITE_P(
    Options, HtmlDisplayOptionsTest,
    testing::Values(
        DisplayCase{"AllOn", kToggleBackground | kTargetItalics | kIndentTarget,
                    "<tr bgcolor=\"#ffffff\"><td colspan=\"2\"><b>Haus</b> </td></tr>\n"
                    "<tr bgcolor=\"#ffffff\"><td>&nbsp;&nbsp;</td><td><em>house </em></td></tr>\n"
                    "<tr bgcolor=\"#dedede\"><td colspan=\"2\">Maus </td></tr>\n"
                    "<tr bgcolor=\"#dedede\"><td>&nbsp;&nbsp;</td><td><em>mouse </em></td></tr>\n"},
        DisplayCase{"AllOff", 0,
                    "<tr bgcolor=\"#ffffff\"><td colspan=\"2\"><b>Haus</b> </td></tr>\n"
                    "<tr bgcolor=\"#ffffff\"><td colspan=\"2\">house </td></tr>\n"
                    "<tr bgcolor=\"#ffffff\"><td colspan=\"2\">Maus </td></tr>\n"
                    "<tr bgcolor=\"#ffffff\"><td colspan=\"2\">mouse </td></tr>\n"},
        DisplayCase{"ItalicsOnly", kTargetItalics,
                    "<tr bgcolor=\"#ffffff\"><td colspan=\"2\"><b>Haus</b> </td></tr>\n"
                    "<tr bgcolor=\"#ffffff\"><td colspan=\"2\"><em>house </em></td></tr>\n"
                    "<tr bgcolor=\"#ffffff\"><td colspan=\"2\">Maus </td></tr>\n"
                    "<tr bgcolor=\"#ffffff\"><td colspan=\"2\"><em>mouse </em></td></tr>\n"},
        DisplayCase{"IndentOnly", kIndentTarget,
                    "<tr bgcolor=\"#ffffff\"><td colspan=\"2\"><b>Haus</b> </td></tr>\n"
                    "<tr bgcolor=\"#ffffff\"><td>&nbsp;&nbsp;</td><td>house </td></tr>\n"
                    "<tr bgcolor=\"#ffffff\"><td colspan=\"2\">Maus </td></tr>\n"
                    "<tr bgcolor=\"#ffffff\"><td>&nbsp;&nbsp;</td><td>mouse </td></tr>\n"},
        DisplayCase{"BackgroundOnly", kToggleBackground,
                    "<tr bgcolor=\"#ffffff\"><td colspan=\"2\"><b>Haus</b> </td></tr>\n"
                    "<tr bgcolor=\"#ffffff\"><td colspan=\"2\">house </td></tr>\n"
                    "<tr bgcolor=\"#dedede\"><td colspan=\"2\">Maus </td></tr>\n"
                    "<tr bgcolor=\"#dedede\"><td colspan=\"2\">mouse </td></tr>\n"}),
    [](const auto& info) { return std::string(info.param.name); });

struct RowCase {
    const char* name;
    const char* text;  // result text notation
    const char* rows;
};

class HtmlRowTest : public HtmlExportTest, public testing::WithParamInterface<RowCase> {};

// With italics and indentation on, a row's markup shows whether its line was taken as source or
// target. The background option is off, so each row is white whatever its flag.
TEST_P(HtmlRowTest, WritesTheRowsOfTheText) {
    AppFlags = kTargetItalics | kIndentTarget;
    StoreText(ResultText(GetParam().text));
    EXPECT_EQ(Rows(ExportHtml()), GetParam().rows);
}

// A line without content gets a hard blank after its own blank. The value 7 is a line flag at the
// start of a line and a match mark inside it, so "@7x" must give an indented target row and no
// bold tag.
INSTANTIATE_TEST_SUITE_P(
    Texts, HtmlRowTest,
    testing::Values(
        // A target line holding only its final blank.
        RowCase{"EmptyTarget", "@4a \n@6 \n",
                "<tr bgcolor=\"#ffffff\"><td colspan=\"2\">a </td></tr>\n"
                "<tr bgcolor=\"#ffffff\"><td>&nbsp;&nbsp;</td><td><em> &nbsp;</em></td></tr>\n"},
        // Only the three characters become entities; they do not fill a cell.
        RowCase{"Escapes", "@4a&b <c> \"d' \n@4& \n",
                "<tr bgcolor=\"#ffffff\"><td colspan=\"2\">a&amp;b &lt;c&gt; \"d' </td></tr>\n"
                "<tr bgcolor=\"#ffffff\"><td colspan=\"2\">&amp; &nbsp;</td></tr>\n"},
        // Marks only are no content either; soft breaks are blanks, break
        // opportunities vanish.
        RowCase{"MarksBreaksAndSoftBreaks", "@4** \n@4one/two~three \n",
                "<tr bgcolor=\"#ffffff\"><td colspan=\"2\"><b></b> &nbsp;</td></tr>\n"
                "<tr bgcolor=\"#ffffff\"><td colspan=\"2\">one twothree </td></tr>\n"},
        // A bold state open at the line's end stays open; the next row starts
        // unmarked.
        RowCase{"BoldLeftOpen", "@4a*b \n@4*c* \n",
                "<tr bgcolor=\"#ffffff\"><td colspan=\"2\">a<b>b </td></tr>\n"
                "<tr bgcolor=\"#ffffff\"><td colspan=\"2\"><b>c</b> </td></tr>\n"},
        // A flag of value 7 is no mark.
        RowCase{"FlagSevenIsNoMark", "@7x \n",
                "<tr bgcolor=\"#ffffff\"><td>&nbsp;&nbsp;</td><td><em>x </em></td></tr>\n"},
        // Text cut off without its line end still closes its row.
        RowCase{"CutOffLine", "@4abc",
                "<tr bgcolor=\"#ffffff\"><td colspan=\"2\">abc</td></tr>\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// Each character is expected to be escaped once: "<" gives "&lt;", and the ampersand of that
// entity must not be escaped again to "&amp;lt;".
TEST_F(HtmlExportTest, TheTitleIsEscapedToo) {
    SetExpression(u"a<b>&c");
    StoreHits({"a<b>&c :: x"});
    const std::string page = ExportHtml();
    EXPECT_NE(page.find("<title>Wordferret: a&lt;b&gt;&amp;c</title>"), std::string::npos);
}

// With no line in the list even the table tags are left out, so the expected text is put together
// here and not by Page.
TEST_F(HtmlExportTest, AnEmptyListGivesAPageWithoutTable) {
    SetExpression(u"xyz");
    StoreText(u"");
    EXPECT_EQ(ExportHtml(), std::string(kHead) +
                                "UTF-8\">\n<title>Wordferret: xyz</title>\n</head>\n<body>\n"
                                "</body>\n</html>\n");
}

// One list line with the settings that decide its encoding. The title and row are given as the
// bytes expected in the file, while expression and line are UTF-16.
struct EncodingCase {
    const char* name;
    bool iso8859Dictionary;
    std::int32_t mode;  // 0: hits; -1 Getting Started; -2 scratchpad
    std::u16string expression;
    std::u16string line;  // one source line's text
    bool german;
    const char* charset;
    std::string title;
    std::string row;  // the encoded text of the line
};

class HtmlEncodingTest : public HtmlExportTest, public testing::WithParamInterface<EncodingCase> {};

// SetUp has cleared both flag words, so only what a case names is on. The line is stored with flag
// 4 and no display options, so its markup is the same in each case and only charset, title and
// bytes differ.
TEST_P(HtmlEncodingTest, DeclaresAndWritesTheChosenEncoding) {
    const EncodingCase& c = GetParam();
    if (c.iso8859Dictionary) {
        ProfileFlags |= kIso8859Dictionary;
    }
    if (c.german) {
        ProfileFlags |= kGermanUi;
    }
    SetExpression(c.expression);
    // Raw text gets no blank added, which is why the lines that stand for hits bring their own.
    StoreText(u"\x04" + c.line + u"\n", c.mode);
    EXPECT_EQ(ExportHtml(),
              Page(c.charset, c.title,
                   "<tr bgcolor=\"#ffffff\"><td colspan=\"2\">" + c.row + "</td></tr>\n"));
}

// U+00E4 is the one byte E4 in ISO-8859-1 and C3 A4 in UTF-8. U+0101 does not fit in one byte, so
// that title becomes C4 81 and the row, which would fit, changes to C3 A4 with it. The two help
// cases without a wide character are ISO-8859-1 although the dictionary flag is off, and the
// expression "x" must not show up in a help or scratchpad title.
INSTANTIATE_TEST_SUITE_P(
    Encodings, HtmlEncodingTest,
    testing::Values(
        EncodingCase{"Utf8Dictionary", false, 0, u"\u00E4", u"\u00E4 ", false, "UTF-8",
                     "Wordferret: " + Bytes({0xC3, 0xA4}), Bytes({0xC3, 0xA4, ' '})},
        EncodingCase{"Iso8859Dictionary", true, 0, u"\u00E4", u"\u00E4 ", false, "ISO-8859-1",
                     "Wordferret: " + Bytes({0xE4}), Bytes({0xE4, ' '})},
        // A wide character in the title turns the whole page to UTF-8.
        EncodingCase{"Iso8859DictionaryWideExpression", true, 0, u"\u0101", u"\u00E4 ", false,
                     "UTF-8", "Wordferret: " + Bytes({0xC4, 0x81}), Bytes({0xC3, 0xA4, ' '})},
        // A character beyond the 16-bit range is one four-byte sequence; a
        // surrogate without its partner becomes U+FFFD.
        EncodingCase{"SurrogatePairs", false, 0, u"a\xD83D", u"\U0001F600 \xDE00 ", false, "UTF-8",
                     "Wordferret: a" + Bytes({0xEF, 0xBF, 0xBD}),
                     Bytes({0xF0, 0x9F, 0x98, 0x80, ' ', 0xEF, 0xBF, 0xBD, ' '})},
        EncodingCase{"GettingStarted", false, kFillGettingStarted, u"x", u"\u00E4", false,
                     "ISO-8859-1", "Help for Wordferret", Bytes({0xE4})},
        EncodingCase{"GettingStartedGerman", false, kFillGettingStarted, u"x", u"\u00E4", true,
                     "ISO-8859-1", "Hilfe zu Wordferret", Bytes({0xE4})},
        // The help text is looked at: a wide character in it means UTF-8.
        EncodingCase{"GettingStartedWideText", false, kFillGettingStarted, u"x", u"\u00E4\u2013",
                     false, "UTF-8", "Help for Wordferret", Bytes({0xC3, 0xA4, 0xE2, 0x80, 0x93})},
        EncodingCase{"Scratchpad", false, kFillScratchpad, u"x", u"a ", false, "UTF-8",
                     "Wordferret Scratchpad", "a "},
        EncodingCase{"ScratchpadGermanIso", true, kFillScratchpad, u"x", u"\u00E4 ", true,
                     "ISO-8859-1", "Wordferret Notizzettel", Bytes({0xE4, ' '})}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wf::test
