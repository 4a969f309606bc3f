/*
 * Checks how AppendResultEntry formats the dictionary line in LineBuffer and adds it to
 * ResultBuffer at ResultFillPos. A stored entry returns 1 and moves the fill position to its
 * closing 0, where the next entry starts; a refused one returns 0 and leaves the position alone.
 * Each segment becomes one output line: a flag unit, the text, a blank and a newline. ProfileFlags
 * and ResultFillPos are inputs held in global state, so tests set them before appending, and the
 * fixture resets everything around each test.
 */
#include "core/result_buffer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/search_options.h"
#include "core/shared_buffers.h"
#include "platform/system/state_reset.h"

namespace wf {
namespace {

class ResultBufferTest : public testing::Test {
  protected:
    void SetUp() override { ResetProgramStateForTests(); }
    void TearDown() override { ResetProgramStateForTests(); }

    static void SetLine(const std::string& bytes) {
        // Strictly shorter, because the terminating 0 needs a place after the bytes.
        ASSERT_LT(bytes.size(), LineBuffer.size());
        std::memcpy(LineBuffer.data(), bytes.data(), bytes.size());
        LineBuffer[bytes.size()] = 0;
    }
    static int Append(const std::string& bytes, int parity = 0, bool keepSides = false) {
        SetLine(bytes);
        return AppendResultEntry(parity, keepSides);
    }
    // The stored text from `start` up to the fill position, which must hold 0.
    static std::u16string Stored(std::size_t start = 0) {
        EXPECT_GE(ResultFillPos, 0);
        EXPECT_EQ(ResultBuffer[static_cast<std::size_t>(ResultFillPos)], 0);
        return std::u16string(ResultBuffer.data() + start,
                              static_cast<std::size_t>(ResultFillPos) - start);
    }
    // Builds expected text: "4Haus \n" style, digits 4-7 being line flags.
    static std::u16string Lines(const std::u16string& pattern) {
        // In the flags, bit 2 is set throughout, bit 1 marks the second side put out and bit 0 is
        // the parity, so 7 is a second-side line of odd parity. Expected text must not contain the
        // digits 4 to 7 itself, as they would be turned into flags.
        std::u16string out;
        for (char16_t c : pattern) {
            out += (c >= u'4' && c <= u'7') ? static_cast<char16_t>(c - u'0') : c;
        }
        return out;
    }
};

TEST_F(ResultBufferTest, FormatsAnEntryWithParity) {
    EXPECT_EQ(Append("Haus :: house"), 1);
    EXPECT_EQ(Stored(), Lines(u"4Haus \n6house \n"));
    // "Haus" takes 1 + 4 + 2 = 7 units and "house" 1 + 5 + 2 = 8. The closing 0 at 15 is not
    // counted, and the next entry overwrites it.
    EXPECT_EQ(ResultFillPos, 15);
    EXPECT_EQ(Append("Haus :: house", 1), 1);
    EXPECT_EQ(Stored(15), Lines(u"5Haus \n7house \n"));
    EXPECT_EQ(Append("a::b", 3), 1);  // only bit 0 of the parity counts
    EXPECT_EQ(Stored(30), Lines(u"5a \n7b \n"));
}

TEST_F(ResultBufferTest, ReverseOutputSwapsSidesUnlessSidesAreKept) {
    ProfileFlags = kReverseOutput;
    Append("Haus :: house");
    // The flags follow the output order, not the side of the dictionary line: "house" comes first
    // and so gets 4.
    EXPECT_EQ(Stored(), Lines(u"4house \n6Haus \n"));
    ResultFillPos = 0;
    Append("Haus :: house", 0, true);
    EXPECT_EQ(Stored(), Lines(u"4Haus \n6house \n"));
}

TEST_F(ResultBufferTest, LineWithoutSeparatorGivesTwoEmptyLines) {
    EXPECT_EQ(Append("Haus"), 1);
    // The text itself is not stored. Two lines of flag, blank and newline make the 6 units.
    EXPECT_EQ(ResultFillPos, 6);
    EXPECT_EQ(Stored(), Lines(u"4 \n6 \n"));
}

TEST_F(ResultBufferTest, InterleavesSegmentsHoldingBackTheLastTarget) {
    struct Case {
        const char* line;
        const char16_t* lines;
    };
    // Source and target segments alternate, but the last target waits until no source is left.
    // With three sources and two targets the order is a1, b1, a2, a3, b2: b2 is the last target,
    // so a3 goes before it. Surplus targets simply follow one another. Leading blanks are dropped
    // but a tab is kept. The literal with \x07 is split because the hex escape would otherwise
    // take in the "ab" after it.
    const Case cases[] = {
        {"a1 :: b1", u"4a1 \n6b1 \n"},
        {"a1 | a2 :: b1 | b2", u"4a1 \n6b1 \n4a2 \n6b2 \n"},
        {"a1 | a2 :: b1", u"4a1 \n4a2 \n6b1 \n"},
        {"a1 | a2 | a3 :: b1 | b2", u"4a1 \n6b1 \n4a2 \n4a3 \n6b2 \n"},
        {"a1 :: b1 | b2 | b3", u"4a1 \n6b1 \n6b2 \n6b3 \n"},
        {"a | :: x", u"4a \n4 \n6x \n"},
        {":: x", u"4 \n6x \n"},
        {"a ::", u"4a \n6 \n"},
        {"|::|", u"4 \n6 \n4 \n6 \n"},
        {"a :: b :: c", u"4a \n6b :: c \n"},  // only the first "::" separates
        {"  lead  ::\tx", u"4lead  \n6\tx \n"},
        {"x\x07"
         "ab\x07::y",
         u"4x\aab\a \n6y \n"},
    };
    for (const Case& c : cases) {
        ResultFillPos = 0;
        EXPECT_EQ(Append(c.line), 1) << c.line;
        EXPECT_EQ(Stored(), Lines(c.lines)) << c.line;
    }
}

TEST_F(ResultBufferTest, ConvertsTheDictionaryEncoding) {
    struct Case {
        bool iso8859;
        std::string text;
        std::u16string units;
    };
    const Case cases[] = {
        {false, "\xC3\xA4", u"\u00E4"},
        {false, "\xE4 x", u"\u00E4 x"},  // not UTF-8: the byte as ISO-8859-1
        {false, "\xE2\x82\xAC", u"\u20AC"},
        {false, "\xF0\x9F\x98\x80", u"\U0001F600"},  // stored as its surrogate pair
        {false, "\xE2\x82", u"\u00E2\u0082"},        // sequence cut by the line end
        {false, "\x08\x01", u"\x08\x01"},            // control bytes pass through
        {true, "\xE4", u"\u00E4"},
        {true, "\xC3\xA4", u"\u00C3\u00A4"},
    };
    for (const Case& c : cases) {
        ProfileFlags = c.iso8859 ? kIso8859Dictionary : 0;
        ResultFillPos = 0;
        ASSERT_EQ(Append("k::" + c.text), 1);
        const std::u16string stored = Stored();
        // The text under test is on the target side, so it starts after flag 6. No case may
        // therefore contain the unit 6 in its text.
        const std::size_t secondLine = stored.find(static_cast<char16_t>(6));
        ASSERT_NE(secondLine, std::u16string::npos);
        EXPECT_EQ(stored.substr(secondLine + 1), c.units + u" \n") << c.text;
    }
}

// Long segments are converted several bytes at a time while they are
// ASCII: a multi-byte character at any offset, in either encoding, and a
// segment end at any offset must still give the same units.
TEST_F(ResultBufferTest, LongSegmentsConvertAtEveryOffset) {
    for (const bool iso8859 : {false, true}) {
        ProfileFlags = iso8859 ? kIso8859Dictionary : 0;
        // The lead moves the first multi-byte character through offsets 0 to 19, and the second
        // segment, lead plus "x", ends after 1 to 20 bytes. In ISO-8859-1 each byte gives one
        // unit, so the same input yields two and three units where UTF-8 yields one each.
        for (std::size_t offset = 0; offset < 20; ++offset) {
            const std::string lead(offset, 'a');
            const std::string text = lead + "\xC3\xA4" + "bcdefghijklmnopq" + "\xE2\x82\xAC" + lead;
            const std::u16string wideLead(offset, u'a');
            const std::u16string units =
                iso8859 ? wideLead + u"\u00C3\u00A4bcdefghijklmnopq\u00E2\u0082\u00AC" + wideLead
                        : wideLead + u"\u00E4bcdefghijklmnopq\u20AC" + wideLead;
            ResultFillPos = 0;
            ASSERT_EQ(Append(text + "|" + lead + "x::y"), 1);
            EXPECT_EQ(Stored(), Lines(u"4" + units + u" \n4" + wideLead + u"x \n6y \n"))
                << "offset " << offset << (iso8859 ? " ISO-8859-1" : " UTF-8");
        }
    }
}

TEST_F(ResultBufferTest, FullBufferRuleAtTheBoundary) {
    // An entry is accepted only if the fill position plus twice the line's bytes stays below
    // 524288. 143 bytes give 524000 + 286 = 524286, while 144 give exactly 524288 and are refused.
    constexpr std::int32_t kStart = 524000;
    ResultFillPos = kStart;
    EXPECT_EQ(Append("a::" + std::string(140, 'b')), 1);  // 143 bytes: 524286 < 524288
    EXPECT_GT(ResultFillPos, kStart);

    ResultFillPos = kStart;
    // The accepted entry above has written here, so the 0 and a marker are put in place to reveal
    // any write by the refused one.
    ResultBuffer[kStart] = 0;
    ResultBuffer[kStart + 1] = 0xBEEF;
    EXPECT_EQ(Append("a::" + std::string(141, 'b')), 0);  // 144 bytes
    EXPECT_EQ(ResultFillPos, kStart);
    EXPECT_EQ(ResultBuffer[kStart], 0);
    EXPECT_EQ(ResultBuffer[kStart + 1], 0xBEEF);  // nothing written
}

TEST_F(ResultBufferTest, FourByteCharactersKeepTheFullBufferRule) {
    std::string emoji;
    for (int i = 0; i < 35; ++i) {
        emoji += "\xF0\x9F\x98\x80";
    }
    ResultFillPos = 524000;
    EXPECT_EQ(Append("a::" + emoji), 1);  // 143 bytes
    // The first line takes 4 units, then come the flag, 35 surrogate pairs and the blank with
    // newline: 77 units. The rule still counts bytes, 3 + 35 * 4 = 143.
    EXPECT_EQ(Stored(524000).size(), 4u + 1 + 70 + 2);
    ResultFillPos = 524000;
    EXPECT_EQ(Append("ab::" + emoji), 0);  // 144 bytes
    EXPECT_EQ(ResultFillPos, 524000);
}

TEST_F(ResultBufferTest, EntryThatStillDoesNotFitIsDroppedWithoutWritingPastTheEnd) {
    constexpr std::size_t kLast = kResultBufferUnits - 1;
    // "::" and 100 bars: 102 bytes reserve 204 units but need 307.
    const std::int32_t start = static_cast<std::int32_t>(kResultBufferUnits - 250);
    ResultFillPos = start;
    ResultBuffer[kLast] = 0xBEEF;
    EXPECT_EQ(Append("::" + std::string(100, '|')), 0);
    EXPECT_EQ(ResultFillPos, start);
    // The 0 back at the start ends the stored text there, whatever was written behind it.
    EXPECT_EQ(ResultBuffer[static_cast<std::size_t>(start)], 0);
    EXPECT_EQ(ResultBuffer[kLast], 0xBEEF);

    // Six units and the final 0 exactly fill the buffer; one further is too many.
    ResultFillPos = static_cast<std::int32_t>(kResultBufferUnits - 7);
    EXPECT_EQ(Append("x"), 1);
    EXPECT_EQ(ResultFillPos, static_cast<std::int32_t>(kLast));
    EXPECT_EQ(ResultBuffer[kLast], 0);
    ResultBuffer[kLast] = 0xBEEF;
    // From here the six units would still fit, but the closing 0 would land one past the last
    // unit.
    ResultFillPos = static_cast<std::int32_t>(kResultBufferUnits - 6);
    EXPECT_EQ(Append("x"), 0);
    EXPECT_EQ(ResultBuffer[kLast], 0xBEEF);
}

TEST_F(ResultBufferTest, NothingIsAppendedWithoutAFillPosition) {
    // These two values of ResultFillPos are states, not positions. The append must leave the state
    // as it is and must not touch the text already at the start of the buffer, for which the "H"
    // stands.
    for (const std::int32_t state : {kFillGettingStarted, kFillScratchpad}) {
        ResultFillPos = state;
        ResultBuffer[0] = u'H';
        EXPECT_EQ(Append("a::b"), 0);
        EXPECT_EQ(ResultFillPos, state);
        EXPECT_EQ(ResultBuffer[0], u'H');
    }
}

}  // namespace
}  // namespace wf
