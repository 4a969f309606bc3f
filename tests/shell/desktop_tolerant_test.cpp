// The tolerant search from the window: after a search that finds nothing,
// F3 searches again with one error, and the list holds what
// wordferret-search -k 1 exports for the same expression.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/desktop_session.h"
#include "tests/support/process_runner.h"
#include "tests/support/temp_dir.h"

namespace wf::test {
namespace {

namespace fs = std::filesystem;

// The window's list is exported to a CSV file by the script, and the command-line tool exports its
// own for the same settings and word, so the two can be compared byte for byte.
TEST(DesktopTolerantTest, F3AfterASearchWithoutHitsSearchesWithOneError) {
    const std::string missing = FirstMissingDesktopProgram();
    if (!missing.empty()) {
        GTEST_SKIP() << missing << " is not installed";
    }
    DesktopFolder folder;
    const fs::path settings = WriteSampleSettings(folder.Path(), "OpenDialog=0\n");
    const fs::path out = folder / "tolerant";
    const auto file = [&out](const std::string& name) { return ReadFileBytes(Beside(out, name)); };
    // The assertion ends the test here on a failed run, since the comparison at the end needs the
    // file the script leaves.
    ASSERT_EQ(RunDesktopScript(WF_TEST_DATA_DIR "/desktop_tolerant_run.sh",
                               {WF_WORDFERRET_PROGRAM, settings.string(), out.string()}),
              0)
        << FailedStep(out);

    const fs::path expected = folder / "expected.csv";
    // Establishes the starting point: the exact search has no hit for this spelling, so whatever
    // the list holds after F3 came from the tolerant one.
    const ProcessResult exact = RunProcess(WF_WORDFERRET_SEARCH_PROGRAM,
                                           {"--settings", settings.string(), "--count", "Gebeude"});
    EXPECT_EQ(exact.out, "0\n");
    const ProcessResult tolerant = RunProcess(
        WF_WORDFERRET_SEARCH_PROGRAM,
        {"--settings", settings.string(), "-k", "1", "--export-csv", expected.string(), "Gebeude"});
    ASSERT_EQ(tolerant.exitStatus, 0) << tolerant.err;
    const std::string expectedCsv = ReadFileBytes(expected);
    // The escapes are the UTF-8 bytes of a-umlaut, one substituted letter away from the "e" typed,
    // hence within one error. Without this check, two exports lacking that hit could still compare
    // equal.
    EXPECT_NE(expectedCsv.find("Geb\xC3\xA4ude"), std::string::npos) << expectedCsv;
    EXPECT_EQ(file("f3.csv"), expectedCsv);
}

}  // namespace
}  // namespace wf::test
