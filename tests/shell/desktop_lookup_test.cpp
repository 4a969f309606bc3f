// Look-ups from outside, in the real program under Xvfb: what a hot key's
// `wordferret --search` or `--selection` prints and ends with, compared
// with wordferret-search on the same settings; the list the window then
// exports; the window a look-up opens when none runs; a look-up that
// cancels a running scan; a malformed request; and --help.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/desktop_session.h"
#include "tests/support/process_runner.h"
#include "tests/support/temp_dir.h"

namespace wf::test {
namespace {

namespace fs = std::filesystem;

std::string FirstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

TEST(DesktopLookupTest, ASecondStartSearchesInTheWindowAndPrintsItsStatusLine) {
    const std::string missing = FirstMissingDesktopProgram({"xclip", "python3"});
    if (!missing.empty()) {
        GTEST_SKIP() << missing << " is not installed";
    }
    DesktopFolder folder;
    // The sample's profile opens the search dialog at start-up; a look-up
    // closes it.
    const fs::path settings = WriteSampleSettings(folder.Path(), "OpenDialog=1\n");
    const fs::path out = folder / "lookup";
    const auto file = [&out](const std::string& name) { return ReadFileBytes(Beside(out, name)); };
    ASSERT_EQ(RunDesktopScript(WF_TEST_DATA_DIR "/desktop_lookup_run.sh",
                               {WF_WORDFERRET_PROGRAM, settings.string(), out.string()}),
              0)
        << FailedStep(out) << "\n"
        << file("err.txt");

    // What wordferret-search says and exports for the same search.
    const fs::path expected = folder / "expected.csv";
    const ProcessResult search =
        RunProcess(WF_WORDFERRET_SEARCH_PROGRAM,
                   {"--settings", settings.string(), "--export-csv", expected.string(), "haus"});
    ASSERT_EQ(search.exitStatus, 0) << search.err;
    const std::string countLine = FirstLine(search.err);
    ASSERT_EQ(countLine, "Search ended: 8 hits of 382");
    const std::string expectedCsv = ReadFileBytes(expected);

    EXPECT_EQ(file("help.status"), "0\n");
    EXPECT_TRUE(file("help.txt").starts_with("Usage: wordferret [OPTIONS]")) << file("help.txt");
    EXPECT_EQ(file("help.windows"), "0\n");

    // No instance ran: the start opened the window with the hits.
    EXPECT_EQ(file("start.csv"), expectedCsv);

    EXPECT_EQ(file("nothing.txt"), "Search ended: 0 hits of 382\n");
    EXPECT_EQ(file("nothing.status"), "1\n");
    EXPECT_EQ(file("haus.txt"), countLine + "\n");
    EXPECT_EQ(file("haus.status"), "0\n");
    EXPECT_EQ(file("haus.csv"), expectedCsv);
    // After a search for nothing, the selection "  Haus, " finds it again.
    EXPECT_EQ(file("nothing-again.status"), "1\n");
    EXPECT_EQ(file("selection.txt"), countLine + "\n");
    EXPECT_EQ(file("selection.status"), "0\n");
    EXPECT_EQ(file("selection.csv"), expectedCsv);

    EXPECT_EQ(file("malformed.reply"), "no\n");
    EXPECT_EQ(file("malformed.same"), "yes\n");
    EXPECT_EQ(file("err.txt"), "wordferret: ignored a malformed request from a second start\n");
}

TEST(DesktopLookupTest, ALookUpDuringAScanCancelsItAndRunsInstead) {
    const std::string missing = FirstMissingDesktopProgram();
    if (!missing.empty()) {
        GTEST_SKIP() << missing << " is not installed";
    }
    DesktopFolder folder;
    // 512 Mi empty LingoPad records in a sparse file: a scan of half a
    // minute that finds nothing.
    const fs::path big = folder / "big.tdb";
    { std::ofstream create(big); }
    fs::resize_file(big, 1ull << 30);
    const fs::path settings = folder / "wordferret.ini";
    WriteFileBytes(settings, "#!UTF-8\n[Big]\nMaxHits=9999\nDataBase=" + big.string() +
                                 "\nSwitchLanguage=512\nOpenDialog=0\n");
    const fs::path out = folder / "cancel";
    const auto file = [&out](const std::string& name) { return ReadFileBytes(Beside(out, name)); };
    ASSERT_EQ(RunDesktopScript(WF_TEST_DATA_DIR "/desktop_lookup_cancel_run.sh",
                               {WF_WORDFERRET_PROGRAM, settings.string(), out.string()}),
              0)
        << FailedStep(out) << "\n"
        << file("err.txt");
    // Each waiting start learns that its scan was cancelled by the next
    // look-up, long before its half minute; the third did not wait.
    EXPECT_TRUE(file("first.txt").starts_with("Search cancelled: 0 hits of ")) << file("first.txt");
    EXPECT_EQ(file("first.status"), "1\n");
    EXPECT_TRUE(file("second.txt").starts_with("Search cancelled: 0 hits of "))
        << file("second.txt");
    EXPECT_EQ(file("second.status"), "1\n");
    EXPECT_EQ(file("third.txt"), "");
    EXPECT_EQ(file("third.status"), "0\n");
    EXPECT_EQ(file("err.txt"), "");
}

}  // namespace
}  // namespace wf::test
