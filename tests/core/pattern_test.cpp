/*
 * Checks how PreparePattern turns the typed expression in SearchHistory[0] into the two byte
 * arrays the scanner compares with, PatternUpper and PatternLower. A test stores an expression,
 * sets ProfileFlags if the encoding matters, calls PreparePattern, then reads back both arrays,
 * PatternLength() and the expression, which the call rewrites in its cleaned or shortened form.
 * All of this is global state, so the fixture resets it before and after each test.
 */
#include "core/pattern.h"

#include <gtest/gtest.h>

#include <string>

#include "core/search_options.h"
#include "platform/system/state_reset.h"

namespace wf {
namespace {

class PatternTest : public testing::Test {
  protected:
    void SetUp() override { ResetProgramStateForTests(); }
    void TearDown() override { ResetProgramStateForTests(); }

    // The entry is zeroed first so that a shorter text is not followed by the rest of an earlier
    // one. Text beyond the entry's size is dropped silently.
    static void SetExpression(const std::u16string& text) {
        SearchHistory[0].fill(0);
        for (std::size_t i = 0; i < text.size() && i < SearchHistory[0].size(); ++i) {
            SearchHistory[0][i] = text[i];
        }
    }
    static std::string Upper() { return reinterpret_cast<const char*>(PatternUpper.data()); }
    static std::string Lower() { return reinterpret_cast<const char*>(PatternLower.data()); }
    static std::u16string Expression() { return SearchHistory[0].data(); }
};

// The expected upper and lower forms are bytes in the dictionary's encoding, while cleaned is the
// UTF-16 text left in the history entry.
struct PatternCase {
    const char* name;
    std::u16string expression;
    bool caseSensitive;
    bool iso8859;
    std::string upper;
    std::string lower;
    std::u16string cleaned;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name instead
// of a dump of its bytes.
void PrintTo(const PatternCase& c, std::ostream* os) {
    *os << c.name;
}

class PreparePatternCases : public PatternTest, public testing::WithParamInterface<PatternCase> {};

TEST_P(PreparePatternCases, BuildsBothCaseForms) {
    const PatternCase& c = GetParam();
    ProfileFlags = c.iso8859 ? kIso8859Dictionary : 0;
    SetExpression(c.expression);
    PreparePattern(c.caseSensitive);
    EXPECT_EQ(Upper(), c.upper);
    EXPECT_EQ(Lower(), c.lower);
    // The length counts encoded bytes, not typed units: one euro sign gives 3 in UTF-8 and 1 in
    // ISO-8859-1.
    EXPECT_EQ(PatternLength(), static_cast<int>(c.lower.size()));
    EXPECT_EQ(Expression(), c.cleaned);
}

// Folding affects only the byte arrays: "hAUS" gives "HAUS" and "haus", but the entry keeps
// "hAUS". The fallback to the typed form works per character: the three-byte Kelvin sign stays as
// it is in both arrays, while the "k" after it still folds to "K".
INSTANTIATE_TEST_SUITE_P(
    Expressions, PreparePatternCases,
    testing::Values(
        PatternCase{"BarsAndColonsRemoved", u"a:b|c", false, false, "ABC", "abc", u"abc"},
        PatternCase{"AdjacentSeparatorsRemoved", u"a::||b", true, false, "ab", "ab", u"ab"},
        PatternCase{"BlanksTrimmed", u"  Haus  ", false, false, "HAUS", "haus", u"Haus"},
        PatternCase{"OnlyBlanksIsEmpty", u"   ", false, false, "", "", u""},
        PatternCase{"OnlySeparatorsIsEmpty", u" |: :| ", false, false, "", "", u""},
        PatternCase{"TabIsNotABlank", u"\tto be ", false, false, "\tTO BE", "\tto be", u"\tto be"},
        PatternCase{"CaseFolded", u"hAUS", false, false, "HAUS", "haus", u"hAUS"},
        PatternCase{"CaseSensitive", u"hAUS", true, false, "hAUS", "hAUS", u"hAUS"},
        PatternCase{"UmlautUtf8", u"\u00E4", false, false, "\xC3\x84", "\xC3\xA4", u"\u00E4"},
        PatternCase{"UmlautIso", u"\u00E4", false, true, "\xC4", "\xE4", u"\u00E4"},
        PatternCase{"EuroUtf8", u"\u20AC", false, false, "\xE2\x82\xAC", "\xE2\x82\xAC", u"\u20AC"},
        PatternCase{"OutsideLatin1InIsoTakesLowByte", u"\u20AC", false, true, "\xAC", "\xAC",
                    u"\u20AC"},
        // The capitals of these lie outside ISO-8859-1: only the typed letter is sought.
        PatternCase{"YDiaeresisIso", u"\u00FF", false, true, "\xFF", "\xFF", u"\u00FF"},
        PatternCase{"MicroSignIso", u"\u00B5", false, true, "\xB5", "\xB5", u"\u00B5"},
        // Case forms of different UTF-8 lengths fall back to the typed form.
        PatternCase{"CapitalSharpS", u"\u1E9E", false, false, "\xE1\xBA\x9E", "\xE1\xBA\x9E",
                    u"\u1E9E"},
        PatternCase{"KelvinSign", u"\u212Ak", false, false, "\xE2\x84\xAAK", "\xE2\x84\xAAk",
                    u"\u212Ak"},
        PatternCase{"SurrogatePairFolded", u"\U00010428", false, false, "\xF0\x90\x90\x80",
                    "\xF0\x90\x90\xA8", u"\U00010428"},
        PatternCase{"SurrogatePairSensitive", u"x\U0001F600", true, false, "x\xF0\x9F\x98\x80",
                    "x\xF0\x9F\x98\x80", u"x\U0001F600"},
        PatternCase{"LoneSurrogate", u"a\xD800", false, false, "A\xEF\xBF\xBD", "a\xEF\xBF\xBD",
                    u"a\xD800"}),
    [](const testing::TestParamInfo<PatternCase>& info) { return std::string(info.param.name); });

TEST_F(PatternTest, CutsAfterTheCharacterThatReaches120Bytes) {
    // 63 letters of two bytes make 126 bytes. The 60th reaches 120, so the last three are dropped
    // from the entry too.
    SetExpression(std::u16string(63, u'\u00E4'));
    PreparePattern(false);
    EXPECT_EQ(PatternLength(), 120);
    EXPECT_EQ(Expression(), std::u16string(60, u'\u00E4'));

    ProfileFlags = kIso8859Dictionary;
    // The entry must be set again because the first call shortened it to 60 letters. At one byte
    // each, all 63 now stay below the limit.
    SetExpression(std::u16string(63, u'\u00E4'));
    PreparePattern(false);
    EXPECT_EQ(PatternLength(), 63);
    EXPECT_EQ(Expression().size(), 63u);
}

TEST_F(PatternTest, AsciiExpressionIsNeverCut) {
    SetExpression(std::u16string(63, u'x'));
    PreparePattern(true);
    EXPECT_EQ(PatternLength(), 63);
    EXPECT_EQ(Expression().size(), 63u);
}

TEST_F(PatternTest, CutKeepsASurrogatePairWhole) {
    std::u16string text = u"a";
    for (int i = 0; i < 31; ++i) {
        text += u"\U0001F600";
    }
    // The text has 1 + 31 * 2 = 63 units. After 29 pairs the pattern holds 117 bytes, so the 30th
    // is still taken whole, and the entry keeps 1 + 30 * 2 = 61 units.
    SetExpression(text);
    PreparePattern(false);
    EXPECT_EQ(PatternLength(), 121);  // 1 + 30 * 4
    EXPECT_EQ(Expression(), text.substr(0, 61));
    EXPECT_EQ(Upper().size(), Lower().size());
}

TEST_F(PatternTest, LastCharacterAlwaysFitsTheArrays) {
    // 119 bytes, then a four-byte character: the longest pattern there is.
    SetExpression(std::u16string(59, u'\u00E4') + u"a\U0001F600");
    PreparePattern(false);
    EXPECT_EQ(PatternLength(), 123);
    // The terminating 0 follows the 123 bytes, so the arrays need at least 124 elements.
    EXPECT_EQ(PatternUpper[123], 0);
    EXPECT_EQ(Upper().size(), 123u);
}

TEST_F(PatternTest, UnterminatedEntryIsReadAsItsFirst63Units) {
    SearchHistory[0].fill(u'y');
    PreparePattern(true);
    EXPECT_EQ(PatternLength(), 63);
    // Expression() reads up to the first 0, so this also requires PreparePattern to have
    // terminated the entry.
    EXPECT_EQ(Expression(), std::u16string(63, u'y'));
}

// The scanner compares byte i with both arrays: they must stay aligned for
// every character there is.
TEST_F(PatternTest, CaseFormsAreEquallyLongForEveryBasicPlaneCharacter) {
    // The blank is left out because it would be trimmed, and the bar and colon because they are
    // removed. Each would leave an empty pattern and fail the length check below. Lone surrogates
    // are in the range.
    for (char32_t c = 0x21; c <= 0xFFFF; ++c) {
        if (c == u'|' || c == u':') {
            continue;
        }
        SetExpression(std::u16string(1, static_cast<char16_t>(c)));
        PreparePattern(false);
        ASSERT_EQ(Upper().size(), Lower().size()) << std::hex << static_cast<unsigned>(c);
        ASSERT_GE(Lower().size(), 1u) << std::hex << static_cast<unsigned>(c);
    }
}

}  // namespace
}  // namespace wf
