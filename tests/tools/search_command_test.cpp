// wordferret-search as a search tool: output format, status texts, exit
// status and the options that override the settings profile.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/dictionary_fixtures.h"
#include "tests/support/process_runner.h"
#include "tests/support/temp_dir.h"
#include "tests/tools/tool_folder_fixture.h"

namespace wf {
namespace {

namespace fs = std::filesystem;

// Runs the search tool as a separate process and checks what a user or a script sees of a search:
// the printed entries, the status line on standard error and the exit status. Each test starts
// with a fresh dictionary of four entries and no settings file; tests that need a profile or other
// text write those files before they run the tool. Many tests are tables of arguments with the
// expected result, and a failing row prints its arguments to tell it from the others. Exit status
// 0 means at least one hit, 1 none and 2 trouble, and options on the command line win over the
// settings file.
class SearchCommandTest : public test::ToolFolderTest {
  protected:
    // The entries are chosen for their overlaps: "haus" begins two of them, only one "Haus" stands
    // as a whole word, and "building" begins a word but not its side of the entry. Changing a line
    // shifts the expected counts in many tests.
    void SetUp() override {
        ToolFolderTest::SetUp();
        // No settings file: the defaults, with the dictionary beside the tool.
        test::WriteFileBytes(dir_ / "de-en.txt",
                             "# test dictionary\n"
                             "a1 | a2 :: b1 | b2\n"
                             "Haus {n}; Gebäude {n} :: house; building\n"
                             "Hausboot {n} :: houseboat\n"
                             "Maus :: mouse\n");
    }
    std::string Path(const char* name) const { return (dir_ / name).string(); }
};

TEST_F(SearchCommandTest, PrintsEntriesAsTheResultListShowsThem) {
    // Colour has to be forced, as standard output is no terminal here. The bold codes enclose just
    // the matched part, which keeps the dictionary's capital H although "haus" was typed, and an
    // empty line stands between entries but not after the last.
    const test::ProcessResult result = Run({"--color", "always", "haus"});
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.out,
              "\x1b[1mHaus\x1b[22m {n}; Gebäude {n}\n"
              "  house; building\n"
              "\n"
              "\x1b[1mHaus\x1b[22mboot {n}\n"
              "  houseboat\n");
    EXPECT_EQ(result.err, "Search ended: 2 hits of 4\n");
}

TEST_F(SearchCommandTest, SubEntriesInterleaveAndReverseOutputSwapsSides) {
    // Only the first sub-entry matches "a1", yet the whole entry is printed, each left part
    // followed by its right counterpart.
    EXPECT_EQ(Run({"a1"}).out, "a1\n  b1\na2\n  b2\n");
    EXPECT_EQ(Run({"--reverse", "a1"}).out, "b1\n  a1\nb2\n  a2\n");
    // Without colour the marks leave nothing behind.
    EXPECT_EQ(Run({"--color", "never", "maus"}).out, "Maus\n  mouse\n");
    // Standard output is no terminal here, so "auto" means no colour.
    EXPECT_EQ(Run({"--color", "auto", "maus"}).out, "Maus\n  mouse\n");
}

TEST_F(SearchCommandTest, ExitStatusAndStatusTexts) {
    struct Case {
        std::vector<std::string> arguments;
        int exitStatus;
        std::string err;
    };
    // Some rows depend on order or on options together. A missing dictionary is reported even when
    // the expression is bad too. With -m 1 the search stops at the second entry, hence "1 hits of
    // 2", and still ends with 0. "<<" with --reverse looks at the left side, where "house" does
    // not occur. --line-begin alone misses "building" after "house; ", but adding --word-begin
    // finds it: the two widen each other. /proc/self/mem can be opened but not read at its start,
    // so the status line is followed by the read error.
    const std::vector<Case> cases = {
        {{"mouse"}, 0, "Search ended: 1 hits of 4\n"},
        {{"zebra"}, 1, "Search ended: 0 hits of 4\n"},
        {{"--language", "de", "zebra"}, 1, "Suche beendet: 0 Treffer von 4\n"},
        {{"-m", "1", "haus"}, 0, "Search cancelled: 1 hits of 2\n"},
        {{"--max-hits=1", "--language", "de", "haus"}, 0, "Suche abgebrochen: 1 Treffer von 2\n"},
        {{"--", " |: "}, 2, "Error: Invalid search expression\n"},
        {{"--language", "de", "::"}, 2, "Fehler: Kein Suchbegriff eingegeben\n"},
        {{"--dict", "missing.txt", "haus"}, 2, "Error: Cannot find dictionary file\n"},
        {{"--dict", "missing.txt", "||"}, 2, "Error: Cannot find dictionary file\n"},
        {{"--direction", ">>", "house"}, 1, "Search ended: 0 hits of 4\n"},
        {{"--direction", "<<", "--reverse", "house"}, 1, "Search ended: 0 hits of 4\n"},
        {{"--word-end", "haus"}, 0, "Search ended: 1 hits of 4\n"},
        {{"--case-sensitive", "haus"}, 1, "Search ended: 0 hits of 4\n"},
        {{"--line-begin", "building"}, 1, "Search ended: 0 hits of 4\n"},
        {{"--line-begin", "--word-begin", "building"}, 0, "Search ended: 1 hits of 4\n"},
        {{"--dict", "/proc/self/mem", "haus"},
         2,
         "Search ended: 0 hits of 0\nwordferret-search: reading the dictionary failed\n"},
    };
    for (const Case& c : cases) {
        const test::ProcessResult result = Run(c.arguments);
        const std::string shown = testing::PrintToString(c.arguments);
        EXPECT_EQ(result.exitStatus, c.exitStatus) << shown;
        // Compares the whole of standard error, so an extra message fails the row as well.
        EXPECT_EQ(result.err, c.err) << shown;
    }
}

TEST_F(SearchCommandTest, CountAndHitLimit) {
    std::string text;
    for (int i = 0; i < 300; ++i) {
        text += "Wort " + std::to_string(i) + " :: word\n";
    }
    test::WriteFileBytes(dir_ / "many.txt", text);
    // 300 entries are well above the default limit of 99, and each of them matches "word", so -m 0
    // must count them all.
    test::ProcessResult result = Run({"--dict", Path("many.txt"), "--count", "-m", "0", "word"});
    EXPECT_EQ(result.out, "300\n");
    EXPECT_EQ(result.err, "Search ended: 300 hits of 300\n");
    // The profile's limit (99 by default) applies unless overridden.
    result = Run({"--dict", Path("many.txt"), "--count", "word"});
    EXPECT_EQ(result.out, "99\n");
    // Each entry up to the stop is a hit, so both numbers are 99: the search ends at the limit and
    // does not read on to count the rest.
    EXPECT_EQ(result.err, "Search cancelled: 99 hits of 99\n");
    result = Run({"--dict", Path("many.txt"), "--count", "zebra"});
    // A count of zero is still printed; the missing hit shows in the exit status.
    EXPECT_EQ(result.out, "0\n");
    EXPECT_EQ(result.exitStatus, 1);
}

// The tolerant search through every kind of output.
TEST_F(SearchCommandTest, ErrorsAllowTheMistypedExpression) {
    // "Gebeude" differs from "Gebäude" by one letter. The ä takes two bytes in UTF-8 but counts as
    // a single error, and the bold codes enclose the word found, not the one typed.
    test::ProcessResult result = Run({"--color", "always", "-k", "1", "Gebeude"});
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.out, "Haus {n}; \x1b[1mGebäude\x1b[22m {n}\n  house; building\n");
    EXPECT_EQ(result.err, "Search ended: 1 hits of 4\n");
    // With no error allowed the search is exact again and the typing mistake finds nothing.
    EXPECT_EQ(Run({"--errors=0", "Gebeude"}).exitStatus, 1);
    EXPECT_EQ(Run({"--count", "--errors", "2", "Mais"}).out, "3\n");  // Maus, Haus twice
    // Options keep their meaning: "hous" is one error from "Haus", "house"
    // and "mous", but only "Haus" (before a blank) and "house" (before ";")
    // end a word, both in the same line.
    EXPECT_EQ(Run({"--count", "-k", "1", "--word-end", "hous"}).out, "1\n");
    // The three hits are the two "Haus" entries and "mouse". Searching the left side only, as in
    // the next line, leaves two: "Maus" is two errors away from "hous" and "mouse" stands on the
    // right.
    EXPECT_EQ(Run({"--count", "-k", "1", "hous"}).out, "3\n");
    EXPECT_EQ(Run({"--count", "-k", "1", "--direction", ">>", "hous"}).out, "2\n");

    result = Run({"-k", "1", "--export-csv", Path("hits.csv"), "Gebeude"});
    EXPECT_EQ(result.exitStatus, 0);
    const std::string csv = test::ReadFileBytes(dir_ / "hits.csv");
    EXPECT_NE(csv.find("Gebäude"), std::string::npos) << csv;
    EXPECT_EQ(csv.find("Maus"), std::string::npos) << csv;

    // Appending does not create the scratchpad, so an empty one has to be there first.
    test::WriteFileBytes(dir_ / "de-en_pad.txt", "");
    result = Run({"-k", "1", "--append-to-scratchpad", "Gebeude"});
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(test::ReadFileBytes(dir_ / "de-en_pad.txt"),
              "Haus {n}; Gebäude {n} :: house; building\r\n");
}

TEST_F(SearchCommandTest, ProfileFromTheSettingsFileAndOverrides) {
    test::WriteFileBytes(dir_ / "wordferret.ini",
                         "[Test]\nDataBase=de-en.txt\nLineBegin=1\nWordBegin=1\nMaxHits=5\n");
    // Both keys are on, so the start of any word will do and "building" is found after "house; ".
    // Once --no-word-begin is given, only LineBegin is left and the same word is missed.
    EXPECT_EQ(Run({"building"}).exitStatus, 0);
    EXPECT_EQ(Run({"--no-word-begin", "building"}).exitStatus, 1);
    // The named settings file does not exist, so the defaults apply. If the tool fell back on
    // wordferret.ini, its WordBegin=1 would turn this into a hit.
    EXPECT_EQ(Run({"--settings", Path("none.ini"), "--line-begin", "building"}).exitStatus, 1);
}

// Each option of the profile turned on in the settings file and turned off
// again on the command line for one run.
TEST_F(SearchCommandTest, EveryProfileOptionHasAnOverride) {
    struct Case {
        const char* profile;  // keys of the settings block
        std::vector<std::string> arguments;
        int exitStatus;
    };
    // Most options come as a pair of rows: the key changes the result, then the override brings
    // the default result back. Rows without a key try the opposite option against the defaults.
    // SwitchLanguage carries several settings in one number; here 2 swaps the sides, 4 reads
    // ISO-8859-1 and 512 reads a LingoPad file. SearchDirection=1 searches the source side only,
    // so "mouse" is missed until the direction is changed.
    const std::vector<Case> cases = {
        {"CaseSensitive=1", {"haus"}, 1},
        {"CaseSensitive=1", {"--ignore-case", "haus"}, 0},
        {"", {"--case-sensitive", "haus"}, 1},
        {"WordEnd=1", {"hausboo"}, 1},
        {"WordEnd=1", {"--no-word-end", "hausboo"}, 0},
        {"WordBegin=1", {"boot"}, 1},
        {"WordBegin=1", {"--no-word-begin", "boot"}, 0},
        {"LineBegin=1", {"gebäude"}, 1},
        {"LineBegin=1", {"--no-line-begin", "gebäude"}, 0},
        {"SearchDirection=1", {"mouse"}, 1},
        {"SearchDirection=1", {"--direction", "<>", "mouse"}, 0},
        {"SearchDirection=1", {"--direction=<<", "mouse"}, 0},
        // Reversed, the source side is the part after "::".
        {"SearchDirection=1\nSwitchLanguage=2", {"maus"}, 1},
        {"SearchDirection=1\nSwitchLanguage=2", {"--no-reverse", "maus"}, 0},
        {"SearchDirection=1", {"--reverse", "maus"}, 1},
        // Read as ISO-8859-1, the pattern's ä is one byte the file does not hold.
        {"SwitchLanguage=4", {"gebäude"}, 1},
        {"SwitchLanguage=4", {"--utf8", "gebäude"}, 0},
        {"", {"--iso8859", "gebäude"}, 1},
        // As a LingoPad file the short text file is all header.
        {"SwitchLanguage=512", {"maus"}, 1},
        {"SwitchLanguage=512", {"--vark", "maus"}, 0},
        {"", {"--lingopad", "maus"}, 1},
    };
    for (const Case& c : cases) {
        // The file is written anew for each row, so no key carries over from the row before.
        test::WriteFileBytes(dir_ / "wordferret.ini",
                             std::string("[Test]\nDataBase=de-en.txt\n") + c.profile + "\n");
        const test::ProcessResult result = Run(c.arguments);
        EXPECT_EQ(result.exitStatus, c.exitStatus)
            << c.profile << " " << testing::PrintToString(c.arguments) << "\n"
            << result.err;
    }
}

TEST_F(SearchCommandTest, LanguageOfTheProfileAndItsOverride) {
    test::WriteFileBytes(dir_ / "wordferret.ini", "[Test]\nDataBase=de-en.txt\nSwitchLanguage=1\n");
    EXPECT_EQ(Run({"zebra"}).err, "Suche beendet: 0 Treffer von 4\n");
    // The profile still asks for German here; the option wins for this run.
    EXPECT_EQ(Run({"--language", "en", "zebra"}).err, "Search ended: 0 hits of 4\n");
}

// A relative dictionary name means the current folder, not the program's.
TEST_F(SearchCommandTest, RelativeDictionaryIsTakenFromTheCurrentFolder) {
    test::WriteFileBytes(dir_ / "rel.txt", "Haus :: house\n");
    const fs::path work = dir_ / "work";
    fs::create_directory(work);
    // The two files share a name but not their content: "maus" is only in this one, so taking the
    // file from the program's folder would end with status 1.
    test::WriteFileBytes(work / "rel.txt", "Maus :: mouse\n");
    const fs::path before = fs::current_path();
    // The tool inherits the current folder of the test process. That folder is shared by the whole
    // process, so it is set back right after the run, before any check.
    fs::current_path(work);
    const test::ProcessResult result = Run({"--dict", "rel.txt", "maus"});
    fs::current_path(before);
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_EQ(result.out, "Maus\n  mouse\n");
}

TEST_F(SearchCommandTest, OtherEncodingAndFormatPrintTheSameHits) {
    const test::SampleCopies copies = test::WriteSampleCopies(dir_.Path());
    // -m 0 keeps the hit limit from cutting the lists. This run is the yardstick for the others,
    // so the test stops here if it finds nothing.
    const test::ProcessResult utf8 = Run({"--dict", copies.utf8.string(), "-m", "0", "Haus"});
    ASSERT_EQ(utf8.exitStatus, 0);
    const test::ProcessResult iso =
        Run({"--dict", copies.iso8859.string(), "--iso8859", "-m", "0", "Haus"});
    const test::ProcessResult lingo =
        Run({"--dict", copies.lingoPad.string(), "--lingopad", "-m", "0", "Haus"});
    EXPECT_EQ(iso.out, utf8.out);
    EXPECT_EQ(lingo.out, utf8.out);
    // The LingoPad file has one line more: the empty one before the first record.
    EXPECT_NE(lingo.err, utf8.err);
    // The typed ä is two bytes, the file holds one; a hit shows that the expression is converted
    // to the dictionary's encoding.
    EXPECT_EQ(Run({"--dict", copies.iso8859.string(), "--iso8859", "Gebäude"}).exitStatus, 0);
}

TEST_F(SearchCommandTest, LongExpressionsAreCutLikeTheSearchDialogDoes) {
    // 4 + 70 = 74 characters, eleven more than the 63 that are kept.
    const std::string expression = "Haus" + std::string(70, 'x');
    const test::ProcessResult result = Run({expression});
    // The cut is a notice, not an error: the search runs with the shortened expression and ends
    // with 1 because nothing matches.
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_NE(result.err.find("cut to its first 63 UTF-16 units"), std::string::npos);
    // Exactly 63 characters are not cut, so the status line stands alone.
    EXPECT_EQ(Run({std::string(63, 'x')}).err, "Search ended: 0 hits of 4\n");
}

TEST_F(SearchCommandTest, BadSearchOptions) {
    // Numbers are tried just outside their ranges, 10000 against a top of 9999 and 4 against 3, as
    // well as negative and as words. Other rows lack a value or an expression, give a value or a
    // second expression where none is taken, or hold a byte that is not valid UTF-8.
    const std::vector<std::vector<std::string>> bad = {
        {"--direction", "x", "haus"},
        {"-m", "10000", "haus"},
        {"-m", "-1", "haus"},
        {"-m", "many", "haus"},
        {"-k", "4", "haus"},
        {"--errors", "-1", "haus"},
        {"-k", "one", "haus"},
        {"--color", "red", "haus"},
        {"--language", "fr", "haus"},
        {"--count"},
        {"--dict"},
        {"--count=1", "haus"},
        {"--show-profile", "haus"},
        {"haus", "maus"},
        {"\xFF"},
    };
    for (const std::vector<std::string>& arguments : bad) {
        const test::ProcessResult result = Run(arguments);
        const std::string shown = testing::PrintToString(arguments);
        EXPECT_EQ(result.exitStatus, 2) << shown;
        EXPECT_EQ(result.out, "") << shown;
        // The message has to begin with the tool's name; its wording is checked in the next test.
        EXPECT_EQ(result.err.rfind("wordferret-search: ", 0), 0u) << shown << result.err;
    }
}

// The message names the option as given and, for a bad value, what it takes.
TEST_F(SearchCommandTest, BadOptionMessages) {
    struct Case {
        std::vector<std::string> arguments;
        std::string err;
    };
    // The option is echoed in the spelling the user chose, "-m" or "--max-hits". The tab in the
    // first value comes out as "?", so control characters do not reach the terminal. An empty
    // value after "=" counts as a missing one, and a repeated --settings is refused even though
    // its two spellings differ.
    const std::vector<Case> cases = {
        {{"--direction", "x\ty", "haus"},
         "invalid value 'x?y' for --direction ('<>', '>>' or '<<')"},
        {{"--max-hits=10000", "haus"},
         "invalid value '10000' for --max-hits (0 to 9999; 0 means no limit)"},
        {{"--color", "red", "haus"},
         "invalid value 'red' for --color ('auto', 'always' or 'never')"},
        {{"--errors=4", "haus"}, "invalid value '4' for --errors (0 to 3)"},
        {{"--language", "fr", "haus"}, "invalid value 'fr' for --language ('en' or 'de')"},
        {{"haus", "-m"}, "option '-m' needs a value"},
        {{"--dict=", "haus"}, "option '--dict' needs a value"},
        {{"--no-reverse=1", "haus"}, "option '--no-reverse' takes no value"},
        {{"--settings", "a", "--settings=b", "haus"}, "option '--settings' given twice"},
        {{"--colour", "haus"}, "unknown option '--colour'"},
    };
    for (const Case& c : cases) {
        // Equality with the full text means that one line is all that is printed, without a search
        // status.
        EXPECT_EQ(Run(c.arguments).err, "wordferret-search: " + c.err + "\n")
            << testing::PrintToString(c.arguments);
    }
}

}  // namespace
}  // namespace wf
