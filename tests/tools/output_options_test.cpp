// wordferret-search's export and scratchpad options, and its output faults:
// the files the window's commands would write, the exit statuses, a
// dictionary from a pipe and a full standard output.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/result_buffer.h"
#include "core/shared_buffers.h"
#include "platform/system/state_reset.h"
#include "tests/support/process_runner.h"
#include "tests/support/temp_dir.h"
#include "tests/tools/tool_folder_fixture.h"

namespace wf {
namespace {

namespace fs = std::filesystem;

// Runs the search tool as a separate process and compares its exit status, both output streams and
// the bytes of the files it writes. The fixture puts this dictionary of four entries into the
// tool's folder before each test, and a run that names no dictionary searches it; tests that need
// other text overwrite the file before they start the tool. Most runs pass plain arguments, while
// those that need a pipe or a redirection go through the shell. One test also calls the program's
// result buffer directly, to work out how many hits the tool must list. Exit status 0 stands for
// success, 1 for no hit or nothing to do, and 2 for trouble.
constexpr char kDictionary[] =
    "# test dictionary\n"
    "a1 | a2 :: b1 | b2\n"
    "Haus {n}; Geb\xC3\xA4ude {n} :: house; building\n"
    "Hausboot {n} :: \"house\" & boat\n"
    "Maus :: mouse\n";

class OutputOptionsTest : public test::ToolFolderTest {
  protected:
    // An override replaces the base's SetUp, so the base has to be called by hand, and first: the
    // dictionary goes into the folder the base class works with.
    void SetUp() override {
        ToolFolderTest::SetUp();
        test::WriteFileBytes(dir_ / "de-en.txt", kDictionary);
    }
    // Gives a full path, so that an argument names the same file whatever the current folder of
    // the run is.
    std::string Path(const char* name) const { return (dir_ / name).string(); }
    // Hands back the raw bytes: the tests tell \r\n from \n and one encoding from another.
    std::string Read(const char* name) const { return test::ReadFileBytes(dir_ / name); }
    // Runs the tool through the shell, for redirections and pipes; the
    // tool's path is $0.
    test::ProcessResult RunShell(const std::string& script) {
        // With `sh -c`, the first argument after the script becomes $0, so the tool's path needs
        // no escaping within the script text. The scripts still have to write "$0" in double
        // quotes, or a path with a blank would fall apart into two words.
        return test::RunProcess("/bin/sh", {"-c", script, tool_.string()});
    }
};

TEST_F(OutputOptionsTest, ExportCsvWritesTheListInsteadOfPrintingIt) {
    const test::ProcessResult result = Run({"--export-csv", Path("hits.csv"), "haus"});
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.out, "");
    // The dictionary has five lines, but the comment line is not counted, hence 4.
    EXPECT_EQ(result.err, "Search ended: 2 hits of 4\n");
    // Quotes within a field are doubled and the whole field is quoted, so `"house" & boat` turns
    // into `"""house"" & boat"`. Records are parted by \r\n and none follows the last one; the
    // record counts in the tests below rely on that.
    EXPECT_EQ(Read("hits.csv"),
              "\"Haus {n}; Geb\xC3\xA4ude {n}\",\"house; building\"\r\n"
              "\"Hausboot {n}\",\"\"\"house\"\" & boat\"");
    // No hit: an empty list, an empty file, status 1.
    const test::ProcessResult none = Run({"--export-csv", Path("none.csv"), "xyz"});
    EXPECT_EQ(none.exitStatus, 1);
    EXPECT_TRUE(fs::exists(dir_ / "none.csv"));
    EXPECT_EQ(fs::file_size(dir_ / "none.csv"), 0u);
}

TEST_F(OutputOptionsTest, ExportHtmlTakesTitleDisplayOptionsAndEncodingFromTheProfile) {
    // OutputFormat 7 switches every display option off; the block's dictionary
    // is ISO-8859-1.
    test::WriteFileBytes(dir_ / "latin.txt", "H\xE4user :: houses\n");
    // SwitchLanguage=4 is what makes the tool read the dictionary as ISO-8859-1; without it the
    // single byte E4 would be taken for broken UTF-8.
    test::WriteFileBytes(dir_ / "wordferret.ini",
                         "[Latin]\nDataBase=latin.txt\nOutputFormat=7\nSwitchLanguage=4\n");
    // The expression arrives as UTF-8 (C3 A4) and has to be converted to find the one byte E4 in
    // the file. The title then shows it in the page's encoding, with the small h that was typed,
    // while the entry keeps its capital H.
    EXPECT_EQ(Run({"--export-html", Path("p.htm"), "h\xC3\xA4user"}).exitStatus, 0);
    const std::string page = Read("p.htm");
    EXPECT_NE(page.find("charset=ISO-8859-1\">\n<title>Wordferret: h\xE4user</title>"),
              std::string::npos)
        << page;
    EXPECT_NE(page.find("<tr bgcolor=\"#ffffff\"><td colspan=\"2\"><b>H\xE4user</b> </td></tr>\n"
                        "<tr bgcolor=\"#ffffff\"><td colspan=\"2\">houses </td></tr>\n"),
              std::string::npos)
        << page;
    // An expression beyond ISO-8859-1 makes the whole page UTF-8.
    EXPECT_EQ(Run({"--export-html", Path("q.htm"), "\xC4\x81"}).exitStatus, 1);
    // The run above has no hit and ends with 1, yet the page is written, title included.
    EXPECT_NE(Read("q.htm").find("charset=UTF-8\">\n<title>Wordferret: \xC4\x81</title>"),
              std::string::npos);
}

TEST_F(OutputOptionsTest, TheTitleHoldsTheExpressionCutAsTheSearchDialogCutsIt) {
    // 4 + 70 = 74 characters, cut to 63: "haus" and 59 of the 70 x. The closing tag right behind
    // them in the comparison is what proves the cut.
    const std::string expression = "haus" + std::string(70, 'x');
    Run({"--export-html", Path("p.htm"), expression});
    EXPECT_NE(Read("p.htm").find("<title>Wordferret: haus" + std::string(59, 'x') + "</title>"),
              std::string::npos);
}

TEST_F(OutputOptionsTest, TheWindowsHitLimitAppliesZeroMeaningNone) {
    std::string lines;
    for (int i = 0; i < 12; ++i) {
        // Each line holds a "w", so without a limit the search gives 12 hits, more than either
        // limit used below.
        lines += "w" + std::to_string(i) + " :: t\n";
    }
    test::WriteFileBytes(dir_ / "de-en.txt", lines);
    test::WriteFileBytes(dir_ / "wordferret.ini", "[D]\nDataBase=de-en.txt\nMaxHits=3\n");
    // The last record has no line end, so a file of n records holds n - 1 newlines: 3 records, 2
    // newlines. An empty file needs its own case, or it would count as one record.
    const auto records = [this](const char* name) {
        const std::string csv = Read(name);
        return csv.empty() ? 0 : 1 + static_cast<int>(std::count(csv.begin(), csv.end(), '\n'));
    };
    // The profile's 3 applies first, then -m 5 replaces it, and -m 0 lifts it altogether instead
    // of asking for no hits.
    Run({"--export-csv", Path("profile.csv"), "w"});
    EXPECT_EQ(records("profile.csv"), 3);
    Run({"-m", "5", "--export-csv", Path("five.csv"), "w"});
    EXPECT_EQ(records("five.csv"), 5);
    Run({"-m", "0", "--export-csv", Path("all.csv"), "w"});
    EXPECT_EQ(records("all.csv"), 12);
}

TEST_F(OutputOptionsTest, AFullResultBufferEndsTheListAsInTheWindow) {
    // Long hits: the list takes as many as the result buffer's rule allows.
    const std::string line = "w :: " + std::string(900, 'x');
    std::string dictionary;
    for (int i = 0; i < 700; ++i) {
        dictionary += line + "\n";
    }
    test::WriteFileBytes(dir_ / "de-en.txt", dictionary);
    // The scan hands each hit on with its match marked.
    ResetProgramStateForTests();
    int fit = 0;
    // A 07 byte on either side of the match makes the entry two bytes longer than the dictionary
    // line, 907 instead of 905. Leaving the marks out could make more entries fit here than in the
    // tool.
    const std::string marked = "\x07w\x07" + line.substr(1);
    std::copy(marked.begin(), marked.end(), LineBuffer.begin());
    // The terminating zero ends the entry; the buffer may hold longer text from before.
    LineBuffer[marked.size()] = 0;
    // The first argument alternates between 0 and 1 from entry to entry. The bound of 700 is the
    // number of lines in the dictionary and also ends the loop if the buffer never fills.
    while (fit < 700 && AppendResultEntry(fit & 1, false) == 1) {
        ++fit;
    }
    // The buffers are globals of the test process, so the entries put in above must not stay
    // behind for later tests. The tool runs in a process of its own and does not see them.
    ResetProgramStateForTests();
    // If all 700 entries fitted, the tool would never meet a full buffer and the comparison below
    // would prove nothing.
    ASSERT_LT(fit, 700);

    // -m 0 takes the hit limit away, so that the full buffer alone can end the list.
    const test::ProcessResult result = Run({"-m", "0", "--export-csv", Path("full.csv"), "w"});
    EXPECT_EQ(result.exitStatus, 0);
    // rfind from position 0 checks that the text begins with these words; the counts behind them
    // depend on the buffer and are left open.
    EXPECT_EQ(result.err.rfind("Search stopped, the list is full: ", 0), 0u) << result.err;
    const std::string csv = Read("full.csv");
    EXPECT_EQ(1 + std::count(csv.begin(), csv.end(), '\n'), fit);
}

TEST_F(OutputOptionsTest, AnExportThatCannotBeWrittenIsTrouble) {
    // Fails when the file is created, whereas the second run fails later: /dev/full can be opened,
    // but each write to it reports a full device. The messages differ accordingly, and both runs
    // end with 2, so a lost export cannot be mistaken for a search without hits, which ends with
    // 1.
    const test::ProcessResult missingFolder =
        Run({"--export-csv", Path("no/such/folder.csv"), "haus"});
    EXPECT_EQ(missingFolder.exitStatus, 2);
    EXPECT_NE(missingFolder.err.find("cannot create"), std::string::npos) << missingFolder.err;
    EXPECT_NE(missingFolder.err.find("No such file or directory"), std::string::npos);
    const test::ProcessResult full = Run({"--export-html", "/dev/full", "haus"});
    EXPECT_EQ(full.exitStatus, 2);
    EXPECT_NE(full.err.find("writing '/dev/full' failed: No space left on device"),
              std::string::npos)
        << full.err;
}

TEST_F(OutputOptionsTest, ScratchpadPrintsAndExportsAsTheListShowsIt) {
    // A missing scratchpad gives status 1 and a hint naming the option that creates it; the empty
    // one further down is a valid list of no entries and gives 0.
    const test::ProcessResult missing = Run({"--scratchpad"});
    EXPECT_EQ(missing.exitStatus, 1);
    EXPECT_EQ(missing.out, "");
    EXPECT_NE(missing.err.find(Path("de-en_pad.txt")), std::string::npos);
    EXPECT_NE(missing.err.find("--create-scratchpad"), std::string::npos);

    test::WriteFileBytes(dir_ / "de-en_pad.txt", "");
    const test::ProcessResult empty = Run({"--scratchpad"});
    EXPECT_EQ(empty.exitStatus, 0);
    EXPECT_EQ(empty.out, "");

    test::WriteFileBytes(dir_ / "de-en_pad.txt",
                         "\xEF\xBB\xBFHaus\t{n} :: house\r\na1 | a2 ::  b1 | b2\r\n");
    // The file's odd bytes must not show: the byte order mark is skipped, the tab becomes a blank,
    // the second blank after "::" goes, and so does the \r. The two sub-entries are printed in
    // pairs, a1 with b1 and a2 with b2, with an empty line between entries but none between
    // sub-entries.
    const test::ProcessResult shown = Run({"--scratchpad"});
    EXPECT_EQ(shown.exitStatus, 0);
    EXPECT_EQ(shown.out, "Haus {n}\n  house\n\na1\n  b1\na2\n  b2\n");

    EXPECT_EQ(Run({"--scratchpad", "--export-csv", Path("pad.csv")}).exitStatus, 0);
    // Each pair of sub-entries is a record of its own, so the two lines of the scratchpad give
    // three records.
    EXPECT_EQ(Read("pad.csv"), "\"Haus {n}\",\"house\"\r\n\"a1\",\"b1\"\r\n\"a2\",\"b2\"");
    EXPECT_EQ(Run({"--scratchpad", "--export-html", Path("pad.htm")}).exitStatus, 0);
    EXPECT_NE(Read("pad.htm").find("<title>Wordferret Scratchpad</title>"), std::string::npos);
    // The language option alone decides the title; no settings file is written in this test.
    Run({"--scratchpad", "--language", "de", "--export-html", Path("notiz.htm")});
    EXPECT_NE(Read("notiz.htm").find("<title>Wordferret Notizzettel</title>"), std::string::npos);
}

TEST_F(OutputOptionsTest, CreateScratchpadMakesItOnceAndNeverTouchesItAgain) {
    const test::ProcessResult created = Run({"--create-scratchpad"});
    EXPECT_EQ(created.exitStatus, 0);
    EXPECT_EQ(created.err, "");
    ASSERT_TRUE(fs::exists(dir_ / "de-en_pad.txt"));
    EXPECT_EQ(fs::file_size(dir_ / "de-en_pad.txt"), 0u);
    test::WriteFileBytes(dir_ / "de-en_pad.txt", "kept :: yes\r\n");
    // The second run finds the file there and ends with 1, not 2. It now has content, so a create
    // that truncated the file would show up in the comparison.
    const test::ProcessResult again = Run({"--create-scratchpad"});
    EXPECT_EQ(again.exitStatus, 1);
    EXPECT_EQ(Read("de-en_pad.txt"), "kept :: yes\r\n");
    EXPECT_EQ(Run({"--create-scratchpad", "--dict", Path("no/folder/d.txt")}).exitStatus, 2);
}

TEST_F(OutputOptionsTest, AppendToScratchpadAppendsEachHitAndPrintsAsUsual) {
    // Without a scratchpad the run stops before it prints any hit, and it does not create the file
    // on its own.
    const test::ProcessResult missing = Run({"--append-to-scratchpad", "haus"});
    EXPECT_EQ(missing.exitStatus, 2);
    EXPECT_EQ(missing.out, "");
    EXPECT_NE(missing.err.find(Path("de-en_pad.txt")), std::string::npos) << missing.err;
    EXPECT_NE(missing.err.find("--create-scratchpad"), std::string::npos);
    EXPECT_FALSE(fs::exists(dir_ / "de-en_pad.txt"));

    test::WriteFileBytes(dir_ / "de-en_pad.txt", "old :: line\r\n");
    // The plain run serves as the yardstick: appending must not change what is printed.
    const test::ProcessResult plain = Run({"haus"});
    const test::ProcessResult appended = Run({"--append-to-scratchpad", "haus"});
    EXPECT_EQ(appended.exitStatus, 0);
    EXPECT_EQ(appended.out, plain.out);
    // The lines are stored with \r\n although the dictionary ends its lines with \n, and the text
    // already in the file stays in front.
    EXPECT_EQ(Read("de-en_pad.txt"),
              "old :: line\r\n"
              "Haus {n}; Geb\xC3\xA4ude {n} :: house; building\r\n"
              "Hausboot {n} :: \"house\" & boat\r\n");
    // Sub-entries come back as the dictionary wrote them.
    Run({"--append-to-scratchpad", "a2"});
    // Finds the last line that begins with "a1"; the + 2 steps over the \r\n in front of it.
    EXPECT_EQ(Read("de-en_pad.txt").substr(Read("de-en_pad.txt").rfind("\r\na1") + 2),
              "a1 | a2 :: b1 | b2\r\n");
}

TEST_F(OutputOptionsTest, AFailedAppendNamesTheScratchpadAndSaysWhy) {
    // Appending stages its pieces where the scratchpad's name was built, so
    // the message must not show what the pieces left there.
    // A device is no scratchpad: it is not even opened.
    fs::create_symlink("/dev/full", dir_ / "de-en_pad.txt");
    const test::ProcessResult failed = Run({"--append-to-scratchpad", "haus"});
    EXPECT_EQ(failed.exitStatus, 2);
    EXPECT_NE(failed.err.find("wordferret-search: writing the scratchpad " + Path("de-en_pad.txt") +
                              " failed: it is not a regular file\n"),
              std::string::npos)
        << failed.err;

    // A scratchpad that can be read but not opened for appending: the window
    // says nothing then, a terminal run must not end as if the hits were kept.
    fs::remove(dir_ / "de-en_pad.txt");
    // The old link has to be removed first, since create_symlink throws when the name is taken.
    fs::create_symlink("/proc/version", dir_ / "de-en_pad.txt");
    const test::ProcessResult refused = Run({"--append-to-scratchpad", "haus"});
    EXPECT_EQ(refused.exitStatus, 2);
    // The comparison stops after "failed: " and leaves the system's reason open.
    EXPECT_NE(refused.err.find("wordferret-search: writing the scratchpad " +
                               Path("de-en_pad.txt") + " failed: "),
              std::string::npos)
        << refused.err;
}

TEST_F(OutputOptionsTest, TheScratchpadOptionsNeedTheDictionary) {
    // The window disables the Scratchpad menu while the dictionary is
    // missing; from a terminal it is trouble, and no file appears beside a
    // dictionary that is not there.
    test::WriteFileBytes(dir_ / "gone_pad.txt", "Haus :: house\r\n");
    // Two situations for each option: none.txt has no scratchpad beside it, gone.txt has one. The
    // second shows that an existing scratchpad does not make up for the missing dictionary.
    for (const char* option : {"--create-scratchpad", "--scratchpad"}) {
        const test::ProcessResult result = Run({option, "--dict", Path("none.txt")});
        EXPECT_EQ(result.exitStatus, 2) << option;
        EXPECT_EQ(result.out, "") << option;
        EXPECT_EQ(result.err, "Error: Cannot find dictionary file\n") << option;
        const test::ProcessResult gone = Run({option, "--dict", Path("gone.txt")});
        EXPECT_EQ(gone.exitStatus, 2) << option;
        EXPECT_EQ(gone.out, "") << option;
    }
    // A scratchpad is named after its dictionary, none.txt giving none_pad.txt, so this is the
    // file a careless create would have left.
    EXPECT_FALSE(fs::exists(dir_ / "none_pad.txt"));
    EXPECT_EQ(Read("gone_pad.txt"), "Haus :: house\r\n");
}

TEST_F(OutputOptionsTest, AFolderInThePlaceOfTheScratchpadIsNamedAsSuch) {
    // Creating it would fail too, so the hint to create it would mislead.
    fs::create_directory(dir_ / "de-en_pad.txt");
    const struct {
        std::vector<std::string> arguments;
        int exitStatus;
    } cases[] = {{{"--scratchpad"}, 1}, {{"--append-to-scratchpad", "haus"}, 2}};
    // Showing ends with 1 and appending with 2, the same statuses as for a missing scratchpad. The
    // whole of standard error is compared, which rules out a create hint or a search status beside
    // the message.
    for (const auto& c : cases) {
        const test::ProcessResult result = Run(c.arguments);
        EXPECT_EQ(result.exitStatus, c.exitStatus) << c.arguments[0];
        EXPECT_EQ(result.err, "wordferret-search: the scratchpad " + Path("de-en_pad.txt") +
                                  " is a folder, not a file\n")
            << c.arguments[0];
    }
}

TEST_F(OutputOptionsTest, HelpListsEveryNewOption) {
    const std::string help = Run({"--help"}).out;
    for (const char* option : {"--export-html FILE", "--export-csv FILE", "--scratchpad",
                               "--append-to-scratchpad", "--create-scratchpad"}) {
        // For the exports the word FILE is part of the text searched for, so the help must also
        // show that they take a value.
        EXPECT_NE(help.find(option), std::string::npos) << option;
    }
}

TEST_F(OutputOptionsTest, OptionsThatDoNotGoTogether) {
    const std::vector<std::vector<std::string>> bad = {
        {"--export-csv", "a", "--export-html", "b", "haus"},
        {"--export-csv", "a", "--append-to-scratchpad", "haus"},
        {"--export-csv", "a", "--count", "haus"},
        {"--append-to-scratchpad", "--count", "haus"},
        {"--scratchpad", "haus"},
        {"--scratchpad", "--append-to-scratchpad"},
        {"--create-scratchpad", "--export-csv", "a"},
        {"--show-profile", "--export-csv", "a"},
        {"--export-csv"},
        {"--create-scratchpad", "--scratchpad"},
        {"--scratchpad", "--create-scratchpad"},
    };
    // Besides clashing options the table holds a missing value and an expression given to
    // --scratchpad, which takes none. --create-scratchpad and --scratchpad appear in both orders,
    // so the refusal cannot depend on which comes first.
    for (const auto& arguments : bad) {
        const test::ProcessResult result = Run(arguments);
        EXPECT_EQ(result.exitStatus, 2) << arguments[0];
        // Exactly one line: a single message, with no search status after it.
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    }
}

TEST_F(OutputOptionsTest, ADictionaryFromAPipeLosesNoByte) {
    // A pipe cannot be rewound, so bytes read to look for a byte order mark must be kept as text
    // if they are none. Both names lead to the tool's own standard input.
    for (const char* dictionary : {"/dev/stdin", "/proc/self/fd/0"}) {
        const test::ProcessResult result = RunShell(
            std::string("printf 'Haus :: house\\n' | \"$0\" --dict ") + dictionary + " haus");
        EXPECT_EQ(result.exitStatus, 0) << dictionary << result.err;
        EXPECT_EQ(result.out, "Haus\n  house\n");
    }
    // Three bytes that are no mark are text; a mark is skipped.
    const test::ProcessResult three =
        RunShell("printf 'abc' | \"$0\" --count --dict /dev/stdin abc");
    // "abc" is as long as the UTF-8 mark and is the whole input, without a line end or "::";
    // losing the bytes that were looked at would leave nothing to find. The octal bytes in the
    // next script are the mark EF BB BF.
    EXPECT_EQ(three.out, "1\n");
    const test::ProcessResult marked =
        RunShell("printf '\\357\\273\\277Haus :: h\\n' | \"$0\" --dict /dev/stdin haus");
    EXPECT_EQ(marked.out, "Haus\n  h\n");
}

TEST_F(OutputOptionsTest, AFailedWriteOnStandardOutputSaysWhy) {
    const test::ProcessResult full = RunShell("\"$0\" haus > /dev/full");
    EXPECT_EQ(full.exitStatus, 2);
    EXPECT_NE(full.err.find("wordferret-search: writing to standard output failed: No space "
                            "left on device\n"),
              std::string::npos)
        << full.err;
    // Help and scratchpad output are tried as well, since a full device must not pass for success
    // there either.
    EXPECT_EQ(RunShell("\"$0\" --help > /dev/full").exitStatus, 2);
    test::WriteFileBytes(dir_ / "de-en_pad.txt", "Haus :: house\r\n");
    const test::ProcessResult pad = RunShell("\"$0\" --scratchpad > /dev/full");
    EXPECT_EQ(pad.exitStatus, 2);
    EXPECT_NE(pad.err.find("No space left on device"), std::string::npos) << pad.err;

    // A reader that goes away early: no word about it, with SIGPIPE ignored
    // as with SIGPIPE at its default.
    std::string many;
    // Makes far more output than the ten bytes head takes, so the tool can still be writing when
    // the reader is gone.
    for (int i = 0; i < 20000; ++i) {
        many += "Haus" + std::to_string(i) + " :: house\n";
    }
    test::WriteFileBytes(dir_ / "de-en.txt", many);
    // The shell's `trap ''` ignores the signal, and an ignored signal stays ignored in the
    // programs it starts. The write then fails with an error the tool sees, instead of the signal
    // ending it.
    for (const char* trap : {"", "trap '' PIPE; "}) {
        const test::ProcessResult cut =
            RunShell(std::string(trap) + "\"$0\" -m 0 haus | head -c 10 > /dev/null");
        // Only standard error is checked, because the status of a pipeline is that of its last
        // command, here head.
        EXPECT_EQ(cut.err.find("writing"), std::string::npos) << cut.err;
    }
}

}  // namespace
}  // namespace wf
