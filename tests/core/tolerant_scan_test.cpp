// The error-tolerant search: its hits against tre-agrep's on generated and
// real dictionaries, and its options and marks case by case.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "core/search_options.h"
#include "tests/core/scan_test_support.h"
#include "tests/support/temp_dir.h"

namespace wf::test {
namespace {

// The hit lines without their marks.
std::vector<std::string> Unmarked(const std::vector<std::string>& lines) {
    // Both marks take two bytes in UTF-8, which is why one hit of find means erasing 2. The search
    // starts again from the front after an erase, so a line with several marked stretches loses
    // them all.
    std::vector<std::string> plain;
    for (std::string line : lines) {
        for (const char* mark : {"\xC2\xAB", "\xC2\xBB"}) {
            for (std::size_t at = line.find(mark); at != std::string::npos; at = line.find(mark)) {
                line.erase(at, 2);
            }
        }
        plain.push_back(line);
    }
    return plain;
}

// tre-agrep's hit lines, case ignored, with `errors` errors.
std::vector<std::string> TreAgrepLines(const std::string& expression, int errors,
                                       const std::filesystem::path& file) {
    // The UTF-8 locale makes tre-agrep count "ä" as one character and so as one error, not two
    // bytes. The expression lands between single quotes in a shell command and is read as a
    // regular expression, so callers must keep to letters and blanks.
    const std::string command = "LC_ALL=C.UTF-8 tre-agrep -i -" + std::to_string(errors) + " '" +
                                expression + "' '" + file.string() + "'";
    std::FILE* pipe = popen(command.c_str(), "r");
    EXPECT_NE(pipe, nullptr) << command;
    std::vector<std::string> lines;
    // A function that returns a value cannot use ASSERT_NE, so the failure is recorded above and
    // the null pipe is kept away from fgetc here.
    if (pipe == nullptr) {
        return lines;
    }
    std::string line;
    // c stays an int until it is stored, so that a byte 0xFF is not mistaken for EOF. A line
    // counts once its newline arrives; both callers' texts end each line with one.
    for (int c = std::fgetc(pipe); c != EOF; c = std::fgetc(pipe)) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += static_cast<char>(c);
        }
    }
    // pclose returns a wait status, not the exit code: an exit with 1 arrives as 256 on Linux,
    // hence WEXITSTATUS. A shell that cannot find the program exits with 127, which fails the test
    // instead of passing for "no hits".
    const int status = pclose(pipe);
    // 0: lines found, 1: none; anything else means tre-agrep did not run.
    EXPECT_TRUE(status == 0 || WEXITSTATUS(status) == 1) << command << " ended with " << status;
    return lines;
}

// `scanned` goes to the engine and `text` to tre-agrep; they must hold the same lines once the
// engine has assembled its own. The plain scan is measured against tre-agrep by its hit lines,
// then the fast scan against the plain one by the whole ScanResult, events and counts included.
// One PrepareSearch serves both scans.
void ExpectSameAsTreAgrep(const std::string& text, const std::string& scanned,
                          const std::string& expression, int errors, const TempDir& dir) {
    SCOPED_TRACE("'" + expression + "' with " + std::to_string(errors) + " errors");
    SearchSetup setup;
    setup.expression = expression;
    setup.allowedErrors = errors;
    PrepareSearch(setup);
    const ScanResult plain = ScanBytes(scanned, ScanMethod::Plain);
    WriteFileBytes(dir / "lines.txt", text);
    EXPECT_EQ(Unmarked(plain.hitLines), TreAgrepLines(expression, errors, dir / "lines.txt"));
    EXPECT_EQ(ScanBytes(scanned, ScanMethod::Fast), plain);
}

TEST(TolerantScanTest, GeneratedLinesGiveTreAgrepsHits) {
    TempDir dir;
    // The fixed seed repeats the same rounds on every run with the same standard library, so a
    // failing round can be reproduced.
    std::mt19937 random(2027);
    const std::string letters = "abcdeABx";
    for (int round = 0; round < 90; ++round) {
        std::string expression;
        const int length = std::uniform_int_distribution<int>(1, 9)(random);
        for (int i = 0; i < length; ++i) {
            // Expressions draw on "a" to "e" alone, while the lines use all eight letters: "A" and
            // "B" test that case is ignored, and an "x" can be matched only by spending an error.
            expression += letters[random() % 5];
        }
        std::string text;
        for (int l = 0; l < 40; ++l) {
            // Zero words leave an empty line, which is a hit when the expression has no more
            // characters than the errors allowed.
            const int words = std::uniform_int_distribution<int>(0, 5)(random);
            for (int w = 0; w < words; ++w) {
                if (w > 0) {
                    text += ' ';
                }
                const int wordLength = std::uniform_int_distribution<int>(1, 10)(random);
                for (int i = 0; i < wordLength; ++i) {
                    text += letters[random() % letters.size()];
                }
            }
            text += '\n';
        }
        ExpectSameAsTreAgrep(text, text, expression, 1 + round % 3, dir);
    }
}

// The sample dictionary's lines as the line assembly stores them: comment
// lines gone, no CR or "#", a tab as a blank, a run of blanks as one.
std::string StoredLines(const std::string& text) {
    std::string stored;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        // An empty line has its newline at start, so it passes this test and is stored as an empty
        // line.
        if (text[start] != '#') {
            std::string line;
            for (std::size_t i = start; i < end; ++i) {
                char c = text[i];
                // "#" is dropped before blanks are compared, so "a # b" becomes "a b": the second
                // blank still finds the first at the end of the line.
                if (c == '\r' || c == '#') {
                    continue;
                }
                // The tab must become a blank before the run test, or "a\t b" would keep two
                // blanks.
                c = c == '\t' ? ' ' : c;
                if (c == ' ' && !line.empty() && line.back() == ' ') {
                    continue;
                }
                line += c;
            }
            stored += line + "\n";
        }
        // For a last line without a newline, end is the text's size, so start moves past it and
        // the loop ends.
        start = end + 1;
    }
    return stored;
}

TEST(TolerantScanTest, SampleDictionaryGivesTreAgrepsHits) {
    const std::filesystem::path sample =
        std::filesystem::path(WF_SOURCE_DIR) / "resources" / "sample" / "de-en.txt";
    std::ifstream in(sample, std::ios::binary);
    ASSERT_TRUE(in) << sample;
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    TempDir dir;
    for (const char* expression : {"hous", "Gebeude", "strasse", "to bee", "frend", "xq"}) {
        for (int errors = 1; errors <= 3; ++errors) {
            // The engine gets the raw bytes, as it assembles lines itself; tre-agrep does not, so
            // it gets them already assembled. With two or three errors "xq" can be matched by
            // nothing at all, which makes every line a hit.
            ExpectSameAsTreAgrep(StoredLines(text), text, expression, errors, dir);
        }
    }
}

// One row of the table below. hitLines is the complete expected list, so an empty one demands that
// no line is a hit.
struct OptionCase {
    const char* name;
    std::string dictionary;
    SearchSetup setup;
    std::vector<std::string> hitLines;  // marked as "«" "»"
};

// maxHits keeps its default, so no row's list is cut short by a hit limit.
SearchSetup Tolerant(const std::string& expression, int errors, std::uint32_t options = 0,
                     std::uint32_t profile = 0) {
    SearchSetup setup;
    setup.expression = expression;
    setup.allowedErrors = errors;
    setup.options = options;
    setup.profile = profile;
    return setup;
}

TEST(TolerantScanTest, OptionsAndMarks) {
    const std::string sixtyThree(63, 'a');
    // The literals are split after a mark because a hex escape swallows any hex digits that
    // follow: "\xABa" would be one escape. Errors count changed, added and missing characters. "in
    // der naehe" reaches "in der Nähe" with two, one "e" missing and "a" changed to "ä". With word
    // end, "hauses" fails: "hause" is one error away but an "s" follows, and the full word needs
    // two.
    const OptionCase cases[] = {
        {"one error finds the umlaut",
         "Geb\xC3\xA4ude :: building\nGebiet :: area\n",
         Tolerant("gebeude", 1),
         {"\xC2\xAB"
          "Geb\xC3\xA4ude"
          "\xC2\xBB :: building"}},
        {"ISO-8859-1: the umlaut is one byte",
         "Geb\xE4ude :: building\n",
         Tolerant("gebeude", 1, 0, kIso8859Dictionary),
         {"\xC2\xAB"
          "Geb\xE4ude"
          "\xC2\xBB :: building"}},
        {"an umlaut in the expression",
         "Hauser :: x\nH\xC3\xA4user :: y\n",
         Tolerant("h\xC3\xA4user", 0 + 1),
         {"\xC2\xAB"
          "Hauser"
          "\xC2\xBB :: x",
          "\xC2\xAB"
          "H\xC3\xA4user"
          "\xC2\xBB :: y"}},
        {"case is compared as the exact search does",
         "HAUS :: x\n",
         Tolerant("haus", 1, kCaseSensitive),
         {}},
        {"fewest errors, then leftmost, then shortest",
         "Hxus Haus :: house\n",
         Tolerant("haus", 1),
         {"Hxus \xC2\xAB"
          "Haus"
          "\xC2\xBB :: house"}},
        {"a raw 0x07 is no character",
         "Ha\x07us :: x\n",
         Tolerant("haus", 1),
         {"\xC2\xAB"
          "Ha\xC2\xBBus\xC2\xAB :: x"}},
        // "haus" itself starts inside a word; "xhaus" is one error away.
        {"word begin tests the stretch's first byte",
         "xhaus :: a\nhaus :: b\n",
         Tolerant("haus", 1, kWordBegin),
         {"\xC2\xAB"
          "xhaus"
          "\xC2\xBB :: a",
          "\xC2\xAB"
          "haus"
          "\xC2\xBB :: b"}},
        {"line begin: a sub-entry and a synonym",
         "a | hxus :: b\nc; hxus :: d\nc hxus :: e\n",
         Tolerant("haus", 1, kLineBegin | kWordBegin),
         {"a | \xC2\xAB"
          "hxus"
          "\xC2\xBB :: b",
          "c; \xC2\xAB"
          "hxus"
          "\xC2\xBB :: d"}},
        {"word end tests the byte after the stretch",
         "hauses :: a\nhause, :: b\n",
         Tolerant("haus", 1, kWordEnd),
         {"\xC2\xAB"
          "hause"
          "\xC2\xBB, :: b"}},
        {"word end: a tab after the stretch is no end of word",
         "hxus\t:: a\nhxus :: b\n",
         Tolerant("haus", 1, kWordEnd),
         {"\xC2\xAB"
          "hxus"
          "\xC2\xBB :: b"}},
        {"source side only",
         "hxus :: a\nb :: hxus\n",
         Tolerant("haus", 1, kDirectionSourceSide),
         {"\xC2\xAB"
          "hxus"
          "\xC2\xBB :: a"}},
        {"target side only",
         "hxus :: a\nb :: hxus\n",
         Tolerant("haus", 1, kDirectionTargetSide),
         {"b :: \xC2\xAB"
          "hxus"
          "\xC2\xBB"}},
        {"reverse output swaps the sides",
         "hxus :: a\nb :: hxus\n",
         Tolerant("haus", 1, kDirectionSourceSide, kReverseOutput),
         {"b :: \xC2\xAB"
          "hxus"
          "\xC2\xBB"}},
        {"a stretch across \"|\" is a hit without marks",
         "ha|us :: x\n",
         Tolerant("haus", 1),
         {"ha|us :: x"}},
        {"a stretch across \"::\" is a hit without marks",
         "abc::defg :: x\n",
         Tolerant("abcdefg", 2),
         {"abc::defg :: x"}},
        {"more errors than characters: every line",
         "x :: y\n\nzz\n",
         Tolerant("ab", 2),
         {"x :: y", "", "zz"}},
        {"63 characters, one of them changed",
         sixtyThree.substr(0, 31) + "b" + sixtyThree.substr(32) + "\n",
         Tolerant(sixtyThree, 1),
         {"\xC2\xAB" + sixtyThree.substr(0, 31) + "b" + sixtyThree.substr(32) + "\xC2\xBB"}},
        {"63 characters, two changed, one error",
         "b" + sixtyThree.substr(2) + "b\n",
         Tolerant(sixtyThree, 1),
         {}},
        // The empty stretch is one error away too, and shorter.
        {"one character",
         "b :: c\na :: d\n",
         Tolerant("a", 1),
         {"b :: c",
          "\xC2\xAB"
          "a"
          "\xC2\xBB :: d"}},
        {"blank runs and tabs count as one blank",
         "in  der\tN\xC3\xA4he :: near\n",
         Tolerant("in der naehe", 2),
         {"\xC2\xAB"
          "in der N\xC3\xA4he"
          "\xC2\xBB :: near"}},
    };
    for (const OptionCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Preparing anew for each row resets the core state, so no option carries over from the
        // row before.
        PrepareSearch(c.setup);
        const ScanResult plain = ScanBytes(c.dictionary, ScanMethod::Plain);
        EXPECT_EQ(plain.hitLines, c.hitLines);
        // Small blocks cut lines at awkward places: with 3 bytes, "hxus :: a" is read as "hxu", "s
        // :" and ": a", which splits the "::". The result must not depend on where the cuts fall.
        for (std::size_t block : {std::size_t{65536}, std::size_t{1}, std::size_t{3}}) {
            EXPECT_EQ(ScanBytes(c.dictionary, ScanMethod::Fast, block), plain);
            // This sink asks for no hit text, so only the number of hits is compared.
            EXPECT_EQ(ScanBytes(c.dictionary, ScanMethod::Fast, block, false).hits, plain.hits);
        }
    }
}

// "Hxus" is one changed letter away from "haus", so its absence from the hits shows that zero
// allowed errors accepts no deviation.
TEST(TolerantScanTest, NoErrorsIsTheExactSearch) {
    const std::string text = "Haus :: house\nHxus :: x\nGeb\xC3\xA4ude :: building\n";
    SearchSetup setup = Tolerant("haus", 0);
    PrepareSearch(setup);
    EXPECT_EQ(ScanBytes(text, ScanMethod::Plain).hitLines,
              std::vector<std::string>{"\xC2\xAB"
                                       "Haus"
                                       "\xC2\xBB :: house"});
}

}  // namespace
}  // namespace wf::test
