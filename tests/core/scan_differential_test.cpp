// The fast loop against the plain reference loop, on generated dictionaries
// full of the bytes the line assembly treats specially, with every option
// and block boundaries everywhere. Hits, lines, the marked hit lines, the
// bytes stored in ResultBuffer and every sink call must be the same.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "core/search_options.h"
#include "tests/core/scan_test_support.h"

namespace wf::test {
namespace {

// Pieces are joined without separators, so neighbours form new cases: "\xC3" followed by "\xA1"
// makes one valid UTF-8 letter, while alone each is a broken byte. The umlaut word appears both as
// UTF-8 (C3 A4) and as ISO 8859-1 (E4).
const char* const kPieces[] = {
    "Haus", "haus", "HAUS",       "Hausboot",   "boot",   "ab",       "a", "aa",  "abab",
    "to",   "be",   "B\xC3\xA4r", "b\xC3\xA4r", "B\xE4r", "\xC3\x84", " ", " ",   " ",
    "  ",   "\t",   " \t",        "::",         " :: ",   ":",        "|", " | ", ";",
    "; ",   "#",    "\r",         "\r\n",       "\x07",   "\x08",     "(", ")",   "-",
    ",",    ".",    "!",          "{",          "}",      "\"",       "/", "<",   ">",
    "\xA1", "\xBF", "\xC3",       "\xFF",       "x",      "zz",       "C#"};

// Pieces the line assembly stores as they stand (blank runs aside).
const char* const kPlainPieces[] = {"Haus", "haus", "boot",     "ab",  "a",   "to", "be",
                                    " ",    " ",    "  ",       ":: ", "|",   "; ", "(",
                                    "-",    ",",    "\xC3\xA4", "x",   "\xA1"};

const char* const kPatterns[] = {"haus",       "ab",        "a",     "aa", "boot",
                                 "b\xC3\xA4r", "\xC3\xA4",  "to be", "C#", "x",
                                 "zz",         "HAUS boot", "a-",    "bo", "s"};

// The pattern as it may stand in a line: case changed, and bytes the line
// assembly drops or changes put between its bytes.
std::string Disguise(const std::string& pattern, std::mt19937& random) {
    // Four of the eleven entries are empty, so a gap stays closed in 4 of 11 cases. "haus" has
    // three gaps and comes through without insertions about once in twenty times, (4/11)^3.
    const char* const between[] = {"", "", "", "", " ", "  ", "\t", "#", "\r", "\x07", "\x08"};
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (c >= 'a' && c <= 'z' && random() % 2 == 0) {
            c = static_cast<char>(c - 32);
        }
        // No filler goes in front of the first byte or after the last. Between them it may also
        // separate the two bytes of one UTF-8 letter.
        if (i > 0) {
            text += between[random() % std::size(between)];
        }
        text += c;
    }
    return text;
}

// The pattern with one to three bytes inserted, left out or replaced.
std::string Mistype(const std::string& pattern, std::mt19937& random) {
    std::string text = pattern;
    const int edits = std::uniform_int_distribution<int>(1, 3)(random);
    // An erase can use up a short pattern such as "s"; without the empty test the next edit would
    // compute random() % 0.
    for (int e = 0; e < edits && !text.empty(); ++e) {
        const std::size_t at = random() % text.size();
        const char other = "aeiouxs "[random() % 8];
        switch (random() % 3) {
            case 0:
                text.insert(at, 1, other);
                break;
            case 1:
                text.erase(at, 1);
                break;
            default:
                text[at] = other;
                break;
        }
    }
    return text;
}

std::string GenerateDictionary(const std::string& pattern, std::mt19937& random,
                               bool mistyped = false) {
    std::string text;
    const int lines = std::uniform_int_distribution<int>(0, 60)(random);
    std::uniform_int_distribution<std::size_t> piece(0, std::size(kPieces) - 1);
    std::uniform_int_distribution<std::size_t> plainPiece(0, std::size(kPlainPieces) - 1);
    for (int l = 0; l < lines; ++l) {
        // One draw settles the character of the line: 0 gives a comment line, 1 a very long one,
        // and 0 to 7 together use the plain pieces; 8 to 19 draw from all pieces.
        const int kind = std::uniform_int_distribution<int>(0, 19)(random);
        if (kind == 0) {
            text += "#";
        }
        const int length = kind == 1 ? std::uniform_int_distribution<int>(500, 3000)(random)
                                     : std::uniform_int_distribution<int>(0, 14)(random);
        for (int p = 0; p < length; ++p) {
            // Of 41 outcomes, 0 adds a random byte, 1 to 4 the pattern and the rest a table piece.
            // In mistyped mode 1 to 3 carry typing errors and 4 does not, so exact and near
            // matches mix.
            const int choice = std::uniform_int_distribution<int>(0, 40)(random);
            if (choice == 0) {
                // Any byte value may come up, including zero and '\n', so the text can hold more
                // lines than the loop counts.
                text += static_cast<char>(std::uniform_int_distribution<int>(0, 255)(random));
            } else if (choice < 5) {
                text +=
                    Disguise(mistyped && choice < 4 ? Mistype(pattern, random) : pattern, random);
            } else if (kind < 8) {
                text += kPlainPieces[plainPiece(random)];
            } else {
                text += kPieces[piece(random)];
            }
        }
        if (l + 1 < lines || std::uniform_int_distribution<int>(0, 1)(random) == 0) {
            text += "\n";
        }
    }
    return text;
}

// Frames each line as a record behind 432 zero bytes: a two-byte length, low byte first, then the
// line without its '\n'. "Haus\nab" becomes 04 00 Haus 02 00 ab.
std::string AsLingoPad(const std::string& text) {
    std::string bytes(432, '\0');
    std::size_t start = 0;
    // With <= a text ending in '\n' still gives a final empty record, and an empty text gives one
    // empty record. For "ab\n" start reaches 3, the size, and adds 00 00 before 4 ends the loop.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        const std::size_t length = end - start;
        bytes += static_cast<char>(length & 0xFF);
        bytes += static_cast<char>(length >> 8);
        bytes.append(text, start, length);
        start = end + 1;
    }
    return bytes;
}

void GenerateAndCompare(int rounds, bool tolerant);

// The prepared pattern and flags are global, so PrepareSearch must run first. A failed ASSERT
// returns from here but does not stop the caller; one that wants to stop too must check for the
// fatal failure itself.
void ExpectSameScans(const std::string& bytes, std::mt19937& random) {
    const ScanResult reference = ScanBytes(bytes, ScanMethod::Plain);
    std::uniform_int_distribution<std::size_t> blockSize(1, 300);
    for (std::size_t block : {std::size_t{65536}, blockSize(random), blockSize(random)}) {
        SCOPED_TRACE("block " + std::to_string(block));
        ASSERT_EQ(ScanBytes(bytes, ScanMethod::Fast, block), reference);
        // Without hit text the sink leaves hitLines empty, so the whole results would differ after
        // a hit. The events still compare parity, the stored flag, the call order and the final
        // counts.
        const ScanResult counted = ScanBytes(bytes, ScanMethod::Fast, block, false);
        ASSERT_EQ(counted.events, reference.events);
        ASSERT_EQ(counted.outcome, reference.outcome);
    }
}

TEST(ScanDifferentialTest, GeneratedDictionariesWithEveryOption) {
    ForEachSimdLevel([](const char* level) {
        SCOPED_TRACE(level);
        GenerateAndCompare(600, false);
    });
}

// With errors allowed the fast loop filters by pieces of the expression
// (long expressions) or judges every line (short ones).
TEST(ScanDifferentialTest, TolerantScansWithEveryOption) {
    ForEachSimdLevel([](const char* level) {
        SCOPED_TRACE(level);
        GenerateAndCompare(400, true);
    });
}

// Long enough for pieces of three bytes and more with up to three errors.
const char* const kLongPatterns[] = {"hausboot",          "Hausboot ab",  "b\xC3\xA4rboot",
                                     "to be haus",        "abababababab", "boot-to-be-a-haus",
                                     "B\xC3\x84rhausboot"};

// Draws the settings first, then a dictionary around the chosen expression, and compares the
// scans. The seed is fixed, so a reported round can be reached again, but only while the number
// and order of draws stay unchanged.
void GenerateAndCompare(int rounds, bool tolerant) {
    std::mt19937 random(tolerant ? 20270102 : 20261220);
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        SearchSetup setup;
        if (tolerant) {
            setup.allowedErrors = static_cast<std::int32_t>(1 + random() % 3);
            setup.expression = random() % 2 == 0
                                   ? kLongPatterns[random() % std::size(kLongPatterns)]
                                   : kPatterns[random() % std::size(kPatterns)];
        } else {
            setup.expression = kPatterns[random() % std::size(kPatterns)];
        }
        const std::string text = GenerateDictionary(setup.expression, random, tolerant);
        setup.options = static_cast<std::uint32_t>(random() % 64);
        setup.profile =
            static_cast<std::uint32_t>(random() % 8) & (kReverseOutput | kIso8859Dictionary);
        setup.maxHits = random() % 4 == 0 ? static_cast<std::int32_t>(1 + random() % 5) : 9999;
        const bool lingoPad = random() % 5 == 0;
        if (lingoPad) {
            setup.profile |= kLingoPadDictionary;
        }
        // Must follow the last change to setup, the LingoPad flag included, because it copies the
        // values into the globals the scan uses.
        PrepareSearch(setup);
        ExpectSameScans(lingoPad ? AsLingoPad(text) : text, random);
        // A failed ASSERT only left ExpectSameScans. The flag belongs to the whole test, so a
        // later SIMD level also stops after its first round.
        if (testing::Test::HasFatalFailure()) {
            return;
        }
    }
}

// Every block boundary position in a small dictionary with every rule in it.
TEST(ScanDifferentialTest, EveryBlockBoundary) {
    const std::string text =
        "#!UTF-8\n"
        "Haus {n} :: house | home\n"
        " haus\t\tboot; (Haus-boot) :: houseboat\r\n"
        "aaa abab :: C# (Sprache)\n"
        "x | boot; boot :: y\x07z\n"
        "\r\n"
        "Haus, das; Haus\n"
        "end Haus";
    ForEachSimdLevel([&](const char* level) {
        for (std::uint32_t options :
             {0u, kLineBegin, kWordBegin, kWordEnd, kLineBegin | kWordBegin | kWordEnd,
              std::uint32_t{kDirectionSourceSide}, std::uint32_t{kDirectionTargetSide},
              kLineBegin | kWordBegin | kWordEnd | kDirectionSourceSide}) {
            for (const char* pattern : {"haus", "boot", "aa", "ab", "a"}) {
                SearchSetup setup;
                setup.expression = pattern;
                setup.options = options;
                PrepareSearch(setup);
                const ScanResult reference = ScanBytes(text, ScanMethod::Plain);
                // Block size p ends a block after byte p, so the sizes from 1 to the text length
                // put a boundary at each position; position 10, for instance, is met by sizes 1,
                // 2, 5 and 10.
                for (std::size_t block = 1; block <= text.size(); ++block) {
                    ASSERT_EQ(ScanBytes(text, ScanMethod::Fast, block), reference)
                        << pattern << " options " << options << " block " << block << " " << level;
                }
            }
        }
    });
}

TEST(ScanDifferentialTest, SampleDictionary) {
    const std::filesystem::path sample =
        std::filesystem::path(WF_SOURCE_DIR) / "resources" / "sample" / "de-en.txt";
    std::ifstream in(sample, std::ios::binary);
    if (!in) {
        GTEST_SKIP() << "no sample dictionary";
    }
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::mt19937 random(11);
    // The literal is split before "e" because a \x escape takes in all hex digits that follow, and
    // "\x9Fe" would be one escape.
    for (const char* pattern : {"haus", "house", "zzqx",
                                "gr\xC3\xB6\xC3\x9F"
                                "e",
                                "to be", "e", "an"}) {
        for (std::uint32_t options :
             {0u, kCaseSensitive, kLineBegin, kLineBegin | kWordBegin, kWordBegin | kWordEnd,
              std::uint32_t{kDirectionSourceSide}, kWordEnd | kDirectionTargetSide}) {
            for (std::uint32_t profile : {0u, 0x2u}) {
                SearchSetup setup;
                setup.expression = pattern;
                setup.options = options;
                setup.profile = profile;
                PrepareSearch(setup);
                SCOPED_TRACE(std::string(pattern) + " options " + std::to_string(options));
                ExpectSameScans(text, random);
            }
        }
    }
}

}  // namespace
}  // namespace wf::test
