// The CSV file: records and fields, quoting, the final blanks, encodings,
// and bytes that do not depend on where the staging buffer was written out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/result_buffer.h"
#include "core/search_options.h"
#include "tests/output/output_test_support.h"
#include "tests/view/result_text_notation.h"

namespace wf::test {
namespace {

class CsvExportTest : public OutputTest {};

struct CsvCase {
    const char* name;
    const char* text;  // result text notation
    std::int32_t mode;
    const char* csv;
};

class CsvTextTest : public CsvExportTest, public testing::WithParamInterface<CsvCase> {};

TEST_P(CsvTextTest, WritesRecordsAndFields) {
    StoreText(ResultText(GetParam().text), GetParam().mode);
    EXPECT_EQ(ExportCsv(), GetParam().csv);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CsvTextTest,
    testing::Values(CsvCase{"TwoHits", "@4Haus \n@6house \n@5Maus \n@7mouse \n", 0,
                            "\"Haus\",\"house\"\r\n\"Maus\",\"mouse\""},
                    CsvCase{"TwoTargetLinesGiveThreeFields", "@4a \n@6b \n@6c \n", 0,
                            "\"a\",\"b\",\"c\""},
                    CsvCase{"QuotesAreDoubled", "@4say \"hi\" \n@6\"\" \n", 0,
                            "\"say \"\"hi\"\"\",\"\"\"\"\"\""},
                    CsvCase{"ATargetWithOnlyItsBlank", "@4a \n@6 \n", 0, "\"a\",\"\""},
                    // Marks and break opportunities vanish, soft breaks are blanks; only
                    // one final blank is taken back.
                    CsvCase{"MarksAndBreaks", "@4*Ha*us~x/y  \n", 0, "\"Hausx y \""},
                    // Lines of the help text end without a blank and lose nothing.
                    CsvCase{"GettingStartedLines", "@4First line\n@4Second\n", kFillGettingStarted,
                            "\"First line\"\r\n\"Second\""},
                    CsvCase{"CommasStayInTheirField", "@4a, b \n@6c \n", 0, "\"a, b\",\"c\""},
                    CsvCase{"EmptyList", "", 0, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CsvExportTest, HitsFromTheFormatterGiveOneRecordPerSourceLine) {
    StoreHits({"a1 | a2 :: b1 | b2", "\x07x\x07 :: y"});
    EXPECT_EQ(ExportCsv(), "\"a1\",\"b1\"\r\n\"a2\",\"b2\"\r\n\"x\",\"y\"");
}

TEST_F(CsvExportTest, EncodesAsTheDictionaryDoes) {
    StoreText(u"\x04\u00E4\U0001F600 \n");
    EXPECT_EQ(ExportCsv(), "\"" + Bytes({0xC3, 0xA4, 0xF0, 0x9F, 0x98, 0x80}) + "\"");
    ProfileFlags |= kIso8859Dictionary;
    StoreText(u"\x04\u00E4 \n");
    EXPECT_EQ(ExportCsv(), "\"" + Bytes({0xE4}) + "\"");
}

// Hits with blanks, quotes and wide characters, more than 64 KiB of output.
void StoreLargeList() {
    std::u16string text;
    int parity = 0;
    for (int entry = 0; text.size() < 120000; ++entry) {
        const char16_t flag = static_cast<char16_t>(kLineFlagBase + parity);
        text += flag;
        text += u"Haus\x07n\x07r \"" + std::u16string(entry % 7, u' ') + u"&<\u00E4> \n";
        text += static_cast<char16_t>(flag + kLineFlagSecondSide);
        for (int k = 0; k < entry % 3; ++k) {
            text += u"\U0001F600";
        }
        text += u"house/" + std::u16string(entry % 5, u'x') + u" \n";
        parity ^= 1;
    }
    std::copy(text.begin(), text.end(), ResultBuffer.begin());
    ResultBuffer[text.size()] = 0;
    ResultFillPos = static_cast<std::int32_t>(text.size());
}

TEST_F(CsvExportTest, BytesDoNotDependOnWhereTheBufferIsWrittenOut) {
    AppFlags = kToggleBackground | kTargetItalics | kIndentTarget;
    SetExpression(u"haus");
    StoreLargeList();
    // Room for everything: nothing is written out before the end.
    std::vector<std::uint8_t> whole(1 << 21);
    const std::string csv = ExportCsv(whole);
    const std::string html = ExportHtml(whole);
    ASSERT_GT(csv.size(), 65536u);
    ASSERT_GT(html.size(), 65536u);
    EXPECT_EQ(csv.find("  \""), std::string::npos) << "a field kept its final blank";

    // The block buffer, and small areas whose ends fall on every position
    // of a line, blanks included.
    EXPECT_EQ(ExportCsv(), csv);
    EXPECT_EQ(ExportHtml(), html);
    for (std::size_t size = 4; size <= 48; ++size) {
        std::vector<std::uint8_t> staging(size);
        EXPECT_EQ(ExportCsv(staging), csv) << size;
        EXPECT_EQ(ExportHtml(staging), html) << size;
    }
}

}  // namespace
}  // namespace wf::test
