// The line assembly and match rules, each case run through every scan path:
// the plain loop, the fast loop with whole blocks and with tiny ones, and the
// fast loop for a sink that only counts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/scan_byte_classes.h"
#include "core/search_options.h"
#include "tests/core/scan_test_support.h"

namespace wf::test {
namespace {

// Checks the rules with tables of cases, each a dictionary text, a search and the lines expected
// as hits. ExpectRule installs the search, compares the plain scan with the values in the case and
// the fast scans with the plain result, so a wrong rule and a difference between the loops show at
// separate checks. The last two tests call PrepareSearch and ScanBytes directly, because their
// texts are built from single bytes or hold control bytes.
constexpr std::uint32_t kNone = 0;

// One rule with its expected result. An empty hitLines means that nothing is found. Hits are
// counted by line, so its size is also the expected number of hits.
struct RuleCase {
    const char* name;
    std::string dictionary;
    SearchSetup setup;
    std::vector<std::string> hitLines;  // marked as "«" "»"
    // Counts empty lines and a last line without LF, but no comment lines.
    int lines;
};

// Runs the case through every path and checks they all agree with it.
void ExpectRule(const RuleCase& c) {
    SCOPED_TRACE(c.name);
    // The scans take no search of their own, so it has to be installed before the first of them
    // and serves them all.
    PrepareSearch(c.setup);
    const ScanResult plain = ScanBytes(c.dictionary, ScanMethod::Plain);
    EXPECT_EQ(plain.hitLines, c.hitLines);
    EXPECT_EQ(plain.hits, static_cast<int>(c.hitLines.size()));
    EXPECT_EQ(plain.lines, c.lines);
    // The cases leave maxHits at its default, and the scan must get to the end of the text.
    EXPECT_EQ(plain.outcome, ScanOutcome::Ended);

    // 65536 takes a text in one piece, 1 cuts after each byte, and 2 and 5 cut inside words and
    // inside pairs such as "::".
    for (std::size_t block : {std::size_t{65536}, std::size_t{1}, std::size_t{2}, std::size_t{5}}) {
        SCOPED_TRACE("fast, block " + std::to_string(block));
        EXPECT_EQ(ScanBytes(c.dictionary, ScanMethod::Fast, block), plain);
        // The counting sink is compared by hits, lines and events and not as a whole result.
        const ScanResult counted = ScanBytes(c.dictionary, ScanMethod::Fast, block, false);
        EXPECT_EQ(counted.hits, plain.hits);
        EXPECT_EQ(counted.lines, plain.lines);
        EXPECT_EQ(counted.events, plain.events);
    }
}

// Takes options and profile but no hit limit, which stays as SearchSetup has it.
SearchSetup Search(const char* expression, std::uint32_t options = kNone,
                   std::uint32_t profile = 0) {
    SearchSetup setup;
    setup.expression = expression;
    setup.options = options;
    setup.profile = profile;
    return setup;
}

// The expected lines show what is stored, not what the file holds: "ha\rus" comes out as «haus»,
// and a tab or a run of blanks as one blank. Pattern "C#" finds nothing in "C# (Sprache)", because
// the line loses its # and the pattern keeps it.
TEST(ScanRulesTest, LineAssembly) {
    // In "aaa" the first match gives «aa»; the next a completes a match that spans the closing
    // mark, so that mark goes and a new one follows the a. In "abab" no mark lies inside the
    // second match and both pairs stay. In "a-a-" the second a stands behind a closing mark, which
    // does not begin a word as the hyphen would.
    const RuleCase cases[] = {
        {"comment lines are skipped and not counted",
         "#!UTF-8\n# note\nC# (Sprache)\n",
         Search("C", kCaseSensitive),
         {"«C» (Sprache)"},
         1},
        {"a # inside a line is removed", "C# (Sprache)\n", Search("C#"), {}, 1},
        {"blank then # is an ordinary line", " #x\n", Search("x"), {" «x»"}, 1},
        {"tab between words is one blank",
         "to\tbe or not\n",
         Search("to be"),
         {"«to be» or not"},
         1},
        {"blank runs are one blank", "to  \t be\n", Search("to be"), {"«to be»"}, 1},
        {"two blanks are one blank", "or to  be\n", Search("to be"), {"or «to be»"}, 1},
        {"a line may begin with one blank", "   x\n", Search("x"), {" «x»"}, 1},
        {"CR is dropped anywhere", "ha\rus\r\n\r\n", Search("haus"), {"«haus»"}, 2},
        {"a CR-only line is an empty line", "\r\nx\n", Search("x"), {"«x»"}, 2},
        {"empty lines are counted", "\n\n\nab\n", Search("ab"), {"«ab»"}, 4},
        {"last line without LF", "x\nab", Search("ab"), {"«ab»"}, 2},
        {"last line of blanks only", "x\n  ", Search("x"), {"«x»"}, 2},
        {"last line a comment", "x\n#ab", Search("ab"), {}, 1},
        {"case folding", "HAUS haus Haus\n", Search("hAUS"), {"«HAUS» «haus» «Haus»"}, 1},
        {"case sensitive",
         "HAUS haus hAUS\n",
         Search("hAUS", kCaseSensitive),
         {"HAUS haus «hAUS»"},
         1},
        {"overlapping matches merge", "aaa\n", Search("aa"), {"«aaa»"}, 1},
        {"touching matches keep two pairs", "abab\n", Search("ab"), {"«ab»«ab»"}, 1},
        {"long overlap chain", "aaaaa b aa\n", Search("aa"), {"«aaaaa» b «aa»"}, 1},
        {"one hit line per line", "ab ab\nab\n", Search("ab"), {"«ab» «ab»", "«ab»"}, 2},
        {"a mark blocks the word begin of a touching match",
         "a-a-\n",
         Search("a-", kWordBegin),
         {"«a-»a-"},
         1},
        // Marks standing in the file: the match runs across both, and the
        // lower one is the one removed when the match is marked.
        {"the lowest inner mark is removed",
         "a\x07"
         "b\x07"
         "c\n",
         Search("abc"),
         {"ab«c»"},
         1},
        {"non-ASCII pattern, UTF-8", "Bär :: bear\n", Search("BÄR"), {"«Bär» :: bear"}, 1},
        {"non-ASCII pattern, ISO-8859-1",
         "B\xE4r :: bear\n",
         Search("BÄR", kNone, kIso8859Dictionary),
         {"«B\xE4r» :: bear"},
         1},
    };
    for (const RuleCase& c : cases) {
        ExpectRule(c);
    }
}

// The end of a word is judged by the byte as read. A tab is stored as a blank, and a blank ends a
// word, yet "Haus\tx" gives no hit. A match that fails the test does not end the search in its
// line: "Hausboot Haus." is a hit through its second word.
TEST(ScanRulesTest, WordAndLineOptions) {
    // A line begin is the start of the line or the place after ":: " or "| ", with the blank
    // needed: "x |boot" gives no hit. After "; " it takes kWordBegin as well, so adding that
    // option to kLineBegin finds more here, not less.
    const RuleCase cases[] = {
        {"end of word: comma", "Haus, das\n", Search("haus", kWordEnd), {"«Haus», das"}, 1},
        {"end of word: semicolon",
         "Haus; Gebäude\n",
         Search("haus", kWordEnd),
         {"«Haus»; Gebäude"},
         1},
        {"end of word: letter", "Hausboot\n", Search("haus", kWordEnd), {}, 1},
        {"end of word: tab", "Haus\tx\n", Search("haus", kWordEnd), {}, 1},
        {"end of word: end of line", "x Haus\n", Search("haus", kWordEnd), {"x «Haus»"}, 1},
        {"end of word: end of file", "x Haus", Search("haus", kWordEnd), {"x «Haus»"}, 1},
        {"end of word: CR LF", "x Haus\r\n", Search("haus", kWordEnd), {"x «Haus»"}, 1},
        {"end of word: second try",
         "Hausboot Haus.\n",
         Search("haus", kWordEnd),
         {"Hausboot «Haus»."},
         1},
        {"begin of word: hyphen", "Haus-boot\n", Search("boot", kWordBegin), {"Haus-«boot»"}, 1},
        {"begin of word: parenthesis", "(boot)\n", Search("boot", kWordBegin), {"(«boot»)"}, 1},
        {"begin of word: letter", "Hausboot\n", Search("boot", kWordBegin), {}, 1},
        {"begin of word: start of line", "boot\n", Search("boot", kWordBegin), {"«boot»"}, 1},
        {"line begin: entry", "boot :: boat\n", Search("boot", kLineBegin), {"«boot» :: boat"}, 1},
        {"line begin: target side", "x :: boot\n", Search("boot", kLineBegin), {"x :: «boot»"}, 1},
        {"line begin: sub-entry", "x | boot\n", Search("boot", kLineBegin), {"x | «boot»"}, 1},
        {"line begin: bar without blank", "x |boot\n", Search("boot", kLineBegin), {}, 1},
        {"line begin: parenthesis", "x | (boot)\n", Search("boot", kLineBegin), {}, 1},
        {"line begin: hyphen", "x -boot\n", Search("boot", kLineBegin), {}, 1},
        {"line begin: single colon", "x : boot\n", Search("boot", kLineBegin), {}, 1},
        {"line begin: synonym alone", "x; boot\n", Search("boot", kLineBegin), {}, 1},
        {"line begin: synonym with word begin",
         "x; boot\n",
         Search("boot", kLineBegin | kWordBegin),
         {"x; «boot»"},
         1},
        {"line begin: leading blank", " boot\n", Search("boot", kLineBegin), {" «boot»"}, 1},
        {"line begin: inside a word", "x :: aboot\n", Search("boot", kLineBegin), {}, 1},
    };
    for (const RuleCase& c : cases) {
        ExpectRule(c);
    }
}

// A line starts on the source side and passes to the target side at "::". kReverseOutput swaps
// what the two direction options select: with it, kDirectionSourceSide finds "house" in "Haus ::
// house". A line without "::" stays on its first side to the end.
TEST(ScanRulesTest, Direction) {
    // In the case with two lines "ab" is a source side hit although the line before it ended on
    // the target side, so the side must be set back at each LF.
    const RuleCase cases[] = {
        {">> skips the target side",
         "Haus :: house\n",
         Search("house", kDirectionSourceSide),
         {},
         1},
        {">> finds the source side",
         "Haus :: house\n",
         Search("haus", kDirectionSourceSide),
         {"«Haus» :: house"},
         1},
        {">> reversed finds the target side",
         "Haus :: house\n",
         Search("house", kDirectionSourceSide, kReverseOutput),
         {"Haus :: «house»"},
         1},
        {"<< finds the target side",
         "Haus :: house\n",
         Search("house", kDirectionTargetSide),
         {"Haus :: «house»"},
         1},
        {"<< skips the source side",
         "Haus :: house\n",
         Search("haus", kDirectionTargetSide),
         {},
         1},
        {"<< reversed skips the target side",
         "Haus :: house\n",
         Search("house", kDirectionTargetSide, kReverseOutput),
         {},
         1},
        {"<< marks only the target side",
         "ab :: ab\n",
         Search("ab", kDirectionTargetSide),
         {"ab :: «ab»"},
         1},
        {"a single colon is no side change",
         "ab : ab\n",
         Search("ab", kDirectionTargetSide),
         {},
         1},
        {"no :: means source side", "ab\n", Search("ab", kDirectionSourceSide), {"«ab»"}, 1},
        {"no :: is the target side when reversed",
         "ab\n",
         Search("ab", kDirectionTargetSide, kReverseOutput),
         {"«ab»"},
         1},
        // The side changes when the second colon is stored, so only stored
        // bytes count: a removed "#" or CR between the colons makes a "::",
        // a blank does not.
        {"a removed # between the colons",
         "x :#: ab\n",
         Search("ab", kDirectionTargetSide),
         {"x :: «ab»"},
         1},
        {"a CR between the colons",
         "x :\r: ab\n",
         Search("ab", kDirectionTargetSide),
         {"x :: «ab»"},
         1},
        {"a blank between the colons", "x : : ab\n", Search("ab", kDirectionTargetSide), {}, 1},
        {"the target side ends with its line",
         "a :: b\nab\n",
         Search("ab", kDirectionSourceSide),
         {"«ab»"},
         2},
    };
    for (const RuleCase& c : cases) {
        ExpectRule(c);
    }
}

// The two word sets written out here once more, apart from the scanner's
// own tables, so that a wrong entry there shows.
bool InSet(const std::string& set, std::uint8_t byte) {
    // The cast matters from 0x80 on: where char is signed, the set holds such bytes as negative
    // values, and the byte has to take the same form to be found.
    return set.find(static_cast<char>(byte)) != std::string::npos;
}
// LF and CR belong here because the byte is judged before the line assembly drops it or ends the
// line with it. The tab and the colon are not in the set.
const std::string kEndsAWord =
    "\x0A\x0D !\"')"
    ",-./;>?}";
// The last two are the single bytes 0xA1 and 0xBF. The rule looks at one byte before the match,
// not at a whole UTF-8 letter.
const std::string kBeginsAWord(" \"(-/<{\xA1\xBF");

// Byte by byte: which stored byte before a match begins a word, and which
// byte after it (as read) ends one.
TEST(ScanRulesTest, WordByteSetsByteByByte) {
    // An int, because a std::uint8_t would wrap from 255 to 0 and the loop would not end.
    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<std::uint8_t>(b);
        SCOPED_TRACE("byte " + std::to_string(b));
        // Added as a char, so the value 0 becomes part of the text and does not cut it short.
        const std::string before = std::string("x") + static_cast<char>(byte) + "boot\n";
        PrepareSearch(Search("boot", kWordBegin));
        // A tab is stored as a blank and an LF starts a new line; "#" and CR
        // are dropped, so "x" then stands before the match.
        bool beginExpected = InSet(kBeginsAWord, byte);
        // Neither byte is in the set. "x\tboot" is stored as "x boot", and after an LF "boot"
        // stands at the start of its own line, where a word begins.
        if (byte == kTabByte || byte == kLineFeedByte) {
            beginExpected = true;
        }
        const ScanResult plainBefore = ScanBytes(before, ScanMethod::Plain);
        EXPECT_EQ(plainBefore.hits, beginExpected ? 1 : 0);
        EXPECT_EQ(ScanBytes(before, ScanMethod::Fast), plainBefore);

        const std::string after = std::string("boot") + static_cast<char>(byte) + "x\n";
        // Replaces the search installed above, so both scans of the first text must be done by
        // now.
        PrepareSearch(Search("boot", kWordEnd));
        const ScanResult plainAfter = ScanBytes(after, ScanMethod::Plain);
        // The set needs no correction for the tab here, since the byte counts as it stands in the
        // file.
        EXPECT_EQ(plainAfter.hits, InSet(kEndsAWord, byte) ? 1 : 0);
        EXPECT_EQ(ScanBytes(after, ScanMethod::Fast), plainAfter);
    }
}

TEST(ScanRulesTest, MarksAndControlBytesFromTheFile) {
    // A 0x07 in the file counts as a mark: the comparison skips it.
    PrepareSearch(Search("ab"));
    // The literal is split because the b after the escape is itself a hex digit and would be read
    // as part of it. The same goes for the literals below.
    const ScanResult plain = ScanBytes(
        "a\x07"
        "b\n",
        ScanMethod::Plain);
    EXPECT_EQ(plain.hits, 1);
    // With block 1 the mark and the two letters arrive in three separate blocks, so skipping the
    // mark has to work across boundaries.
    EXPECT_EQ(ScanBytes("a\x07"
                        "b\n",
                        ScanMethod::Fast, 1),
              plain);
    // Other control bytes are stored and compared like text.
    PrepareSearch(
        Search("a\x01"
               "b"));
    // The marks enclose three bytes, so the control byte was stored and is part of the match.
    EXPECT_EQ(ScanBytes("a\x01"
                        "b\n",
                        ScanMethod::Fast)
                  .hitLines,
              std::vector<std::string>{"«a\x01"
                                       "b»"});
}

}  // namespace
}  // namespace wf::test
