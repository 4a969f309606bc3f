// Appending selections to the scratchpad: sides, joiners, the search
// expression standing in, encodings, long lines and the target limit.
#include <gtest/gtest.h>

#include <string>

#include "core/result_buffer.h"
#include "core/search_options.h"
#include "output/scratchpad_append.h"
#include "platform/files/file_faults.h"
#include "platform/text/utf_conversion.h"
#include "tests/output/output_test_support.h"
#include "tests/view/result_text_notation.h"

namespace wf::test {
namespace {

// Where a substring of the result text starts, as a buffer index.
std::int32_t IndexOf(std::u16string_view part, std::size_t from = 0) {
    const std::u16string_view text(ResultBuffer.data());
    const std::size_t at = text.find(part, from);
    EXPECT_NE(at, std::u16string_view::npos) << ToUtf8(part);
    return static_cast<std::int32_t>(at);
}

// The first and last line index of entry `k` (0-based): the unit after its
// first flag, and the unit after its last line end.
std::pair<std::int32_t, std::int32_t> EntryRange(int k) {
    std::int32_t i = 0;
    int entry = -1;
    int parity = -1;
    std::int32_t begin = -1;
    while (ResultBuffer[i] != 0) {
        const int p = ResultBuffer[i] & kLineFlagParity;
        if (p != parity) {
            ++entry;
            parity = p;
            if (entry == k + 1) {
                break;
            }
            if (entry == k) {
                begin = i + 1;
            }
        }
        while (ResultBuffer[i] != kLineEnd) {
            ++i;
        }
        ++i;
    }
    return {begin, i};
}

class ScratchpadAppendTest : public OutputTest {
  protected:
    void SetUp() override {
        OutputTest::SetUp();
        SetDictionaryIn("de-en.txt");
        WriteFileBytes(Pad(), "old\r\n");
        SetExpression(u"haus");
    }
    std::filesystem::path Pad() const { return Path("de-en_pad.txt"); }

    // Appends [begin, end) as a selection whose first visible unit the list
    // would find, and returns what the file gained.
    std::string Append(std::int32_t begin, std::int32_t end) {
        const std::int32_t length = end - begin;
        const AppendOutcome outcome =
            AppendToScratchpad(begin, length, VisibleContentOffset(begin, length));
        EXPECT_EQ(outcome.result, 1);
        EXPECT_FALSE(outcome.writeFailed);
        const std::string bytes = ReadFileBytes(Pad());
        EXPECT_EQ(bytes.substr(0, 5), "old\r\n");
        return bytes.substr(5);
    }
    std::string AppendEntries(int first, int last) {
        return Append(EntryRange(first).first, EntryRange(last).second);
    }
};

struct AppendCase {
    const char* name;
    std::vector<std::string_view> hits;
    int firstEntry;
    int lastEntry;
    const char* line;
};

class AppendEntriesTest : public ScratchpadAppendTest,
                          public testing::WithParamInterface<AppendCase> {};

TEST_P(AppendEntriesTest, WritesOneLineInTheDictionaryFormat) {
    const AppendCase& c = GetParam();
    StoreHits(c.hits);
    EXPECT_EQ(Append(EntryRange(c.firstEntry).first, EntryRange(c.lastEntry).second), c.line);
}

INSTANTIATE_TEST_SUITE_P(
    Selections, AppendEntriesTest,
    testing::Values(
        AppendCase{"OneHit", {"Haus {n} :: house"}, 0, 0, "Haus {n} :: house\r\n"},
        // No mark toggles and no final blank reach the file.
        AppendCase{"MarksLeftOut", {"\x07Haus\x07 :: \x07house\x07 "}, 0, 0, "Haus :: house\r\n"},
        AppendCase{"TwoHits",
                   {"Haus :: house", "Maus :: mouse"},
                   0,
                   1,
                   "Haus | Maus :: house | mouse\r\n"},
        AppendCase{"SubEntriesOnBothSides", {"a1 | a2 :: b1 | b2"}, 0, 0, "a1 | a2 :: b1 | b2\r\n"},
        // Two source lines in a row are joined, not glued together.
        AppendCase{"TwoSourceLinesInARow", {"a1 | a2 :: b1"}, 0, 0, "a1 | a2 :: b1\r\n"},
        AppendCase{"TwoTargetLinesInARow", {"a1 :: b1 | b2 | b3"}, 0, 0, "a1 :: b1 | b2 | b3\r\n"},
        // The second hit's first line is what the selection starts with.
        AppendCase{"LaterHit", {"Haus :: house", "Maus :: mouse"}, 1, 1, "Maus :: mouse\r\n"},
        // A hit without "::" shows two empty lines: nothing visible.
        AppendCase{"EmptyLinesThenHit", {"Haus", "Maus :: mouse"}, 0, 1, "Maus :: mouse\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScratchpadAppendTest, ASelectionStartingOnATargetLineTakesTheExpressionAsSource) {
    StoreHits({"Haus :: house", "Maus :: mouse"});
    EXPECT_EQ(Append(IndexOf(u"house"), EntryRange(1).second), "haus | Maus :: house | mouse\r\n");
}

TEST_F(ScratchpadAppendTest, ASelectionEndingOnASourceLineTakesTheExpressionAsTarget) {
    StoreHits({"Haus :: house", "Maus :: mouse"});
    // From "Haus" to the end of "Maus", without the line end.
    EXPECT_EQ(Append(EntryRange(0).first, IndexOf(u"Maus") + 4), "Haus | Maus :: house | haus\r\n");
}

TEST_F(ScratchpadAppendTest, TheNextLinesMarkAtTheSelectionsEndAddsNothing) {
    // A drag to the end of a hit's last row selects up to the next line's
    // first character: the flag and the mark before a match that opens it.
    StoreHits({"Haus :: house", "\x07Maus\x07 :: mouse"});
    EXPECT_EQ(Append(EntryRange(0).first, IndexOf(u"Maus")), "Haus :: house\r\n");
}

TEST_F(ScratchpadAppendTest, ASelectionInsideOneSourceLine) {
    StoreHits({"Haustür :: front door"});
    EXPECT_EQ(Append(IndexOf(u"aust"), IndexOf(u"aust") + 4), "aust :: haus\r\n");
}

TEST_F(ScratchpadAppendTest, SoftBreaksAreBlanksAndOnlyTheFinalBlankGoes) {
    StoreText(ResultText("@4an/der/Wand \n@6on the  wall \n"));
    EXPECT_EQ(Append(1, static_cast<std::int32_t>(ResultFillPos)),
              "an der Wand :: on the  wall\r\n");
}

TEST_F(ScratchpadAppendTest, ALeadingBlankOrMarkIsNotPartOfTheSelection) {
    StoreText(ResultText("@4* Haus* \n@6house \n"));
    EXPECT_EQ(Append(1, static_cast<std::int32_t>(ResultFillPos)), "Haus :: house\r\n");
}

struct EncodingCase {
    const char* name;
    bool iso8859;
    std::u16string expression;
    std::u16string target;
    std::string line;
};

class AppendEncodingTest : public ScratchpadAppendTest,
                           public testing::WithParamInterface<EncodingCase> {};

TEST_P(AppendEncodingTest, EncodesAsTheDictionary) {
    const EncodingCase& c = GetParam();
    if (c.iso8859) {
        ProfileFlags |= kIso8859Dictionary;
    }
    SetExpression(c.expression);
    StoreText(u"\x06" + c.target + u" \n");
    EXPECT_EQ(Append(1, static_cast<std::int32_t>(ResultFillPos)), c.line);
}

INSTANTIATE_TEST_SUITE_P(
    Encodings, AppendEncodingTest,
    testing::Values(EncodingCase{"Utf8", false, u"\u00E4", u"\u00E4",
                                 Bytes({0xC3, 0xA4}) + " :: " + Bytes({0xC3, 0xA4}) + "\r\n"},
                    EncodingCase{"Iso8859", true, u"\u00E4", u"\u00E4",
                                 Bytes({0xE4}) + " :: " + Bytes({0xE4}) + "\r\n"},
                    // One character beyond the 16-bit range is one four-byte sequence; the
                    // half of a pair that a cut expression can leave is U+FFFD.
                    EncodingCase{"SurrogatePairs", false, u"x\xD83D", u"\U0001F600",
                                 "x" + Bytes({0xEF, 0xBF, 0xBD}) +
                                     " :: " + Bytes({0xF0, 0x9F, 0x98, 0x80}) + "\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// A line of `units` units: words of "abcdefghi" and blanks, an astral
// character placed to straddle the 1023-unit piece boundary.
std::u16string LongText(std::size_t units) {
    std::u16string text;
    while (text.size() < units) {
        if (text.size() == 1022) {
            text += u"\U0001F600";  // units 1022 and 1023
        } else if (text.size() % 10 == 9) {
            text += u' ';
        } else {
            text += static_cast<char16_t>(u'a' + text.size() % 10);
        }
    }
    text.resize(units);
    while (text.back() == u' ' || IsHighSurrogate(text.back())) {
        text.back() = u'z';
    }
    return text;
}

TEST_F(ScratchpadAppendTest, ALineLongerThanAPieceLosesNothing) {
    for (const std::size_t units : {1023u, 1024u, 1025u, 2046u, 2047u, 3000u, 5000u}) {
        WriteFileBytes(Pad(), "old\r\n");
        const std::u16string source = LongText(units);
        const std::u16string target = LongText(units + 7);
        StoreText(u"\x04" + source + u" \n\x06" + target + u" \n");
        EXPECT_EQ(Append(1, static_cast<std::int32_t>(ResultFillPos)),
                  ToUtf8(source) + " :: " + ToUtf8(target) + "\r\n")
            << units;
    }
}

TEST_F(ScratchpadAppendTest, ALongLineEndingInBlanksAtThePieceBoundary) {
    // 1022 letters and two blanks: the first blank stays, the final one goes.
    const std::u16string source = std::u16string(1022, u'a') + u"  ";
    StoreText(u"\x04" + source + u"\n\x06x \n");
    EXPECT_EQ(Append(1, static_cast<std::int32_t>(ResultFillPos)),
              std::string(1022, 'a') + "  :: x\r\n");
}

TEST_F(ScratchpadAppendTest, TheWalkStopsPastTheTargetLimitWithoutLosingWhatItCollected) {
    // 62 targets bring the collected text to exactly 63488 bytes; the 63rd
    // (1023 three-byte characters) is still taken and passes 64 KiB; the
    // walk stops at the next piece's end, before the 64th source.
    std::u16string text;
    std::string sources;
    std::string targets;
    for (int k = 0; k < 66; ++k) {
        const char16_t flag = static_cast<char16_t>(kLineFlagBase + (k & 1));
        const std::u16string source = u"s" + ToWide(std::to_string(k));
        std::u16string target;
        if (k == 0) {
            target = std::u16string(1024, u'x');
        } else if (k < 62) {
            target = std::u16string(1021, u'x');
        } else {
            target = std::u16string(1023, u'\u20AC');
        }
        text += flag + source + u" \n" + static_cast<char16_t>(flag + 2) + target + u" \n";
        if (k < 63) {
            sources += (k > 0 ? " | " : "") + ToUtf8(source);
            targets += (k > 0 ? " | " : "") + ToUtf8(target);
        }
    }
    StoreText(text);
    ASSERT_GT(targets.size(), 65536u);
    EXPECT_EQ(Append(1, static_cast<std::int32_t>(ResultFillPos)),
              sources + " :: " + targets + "\r\n");
}

TEST_F(ScratchpadAppendTest, NothingHappensWithoutVisibleContentOrFile) {
    StoreHits({"Haus :: house"});
    // A selection of blanks and line ends only.
    const std::int32_t blank = IndexOf(u" \n");
    EXPECT_EQ(AppendToScratchpad(blank, 2, VisibleContentOffset(blank, 2)).result, 0);
    std::filesystem::remove(Pad());
    EXPECT_EQ(AppendToScratchpad(1, 4, 0).result, 0);
    EXPECT_FALSE(std::filesystem::exists(Pad()));
}

TEST_F(ScratchpadAppendTest, AFileThatDoesNotOpenForAppendingIsLeftAlone) {
    StoreHits({"Haus :: house"});
    FailingFileServices = kFailOpenForWriting;
    const AppendOutcome outcome = AppendToScratchpad(1, 4, 0);
    EXPECT_EQ(outcome.result, 1);
    EXPECT_FALSE(outcome.writeFailed);
    EXPECT_TRUE(outcome.openFailed);
    FailingFileServices = 0;
    EXPECT_EQ(ReadFileBytes(Pad()), "old\r\n");
}

TEST_F(ScratchpadAppendTest, AFailedWriteIsReported) {
    StoreHits({"Haus :: house"});
    FailingFileServices = kFailWrite;
    const AppendOutcome outcome = AppendToScratchpad(1, 4, 0);
    FailingFileServices = 0;
    EXPECT_EQ(outcome.result, 1);
    EXPECT_TRUE(outcome.writeFailed);
    EXPECT_EQ(ReadFileBytes(Pad()), "old\r\n");
}

}  // namespace
}  // namespace wf::test
