// Export and scratchpad in the real program (SDL2 under Xvfb, driven with
// xdotool): the files a person gets equal what wordferret-search writes for
// the same search and the same scratchpad.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/desktop_session.h"
#include "tests/support/process_runner.h"
#include "tests/support/temp_dir.h"

namespace wf::test {
namespace {

namespace fs = std::filesystem;

TEST(DesktopOutputTest, ExportCreateAppendAndShowGiveTheToolsFiles) {
    const std::string missing = FirstMissingDesktopProgram({"md5sum"});
    if (!missing.empty()) {
        GTEST_SKIP() << missing << " is not installed";
    }
    DesktopFolder folder;
    fs::copy_file(fs::path(WF_SOURCE_DIR) / "resources" / "sample" / "de-en.txt",
                  folder / "de-en.txt");
    const fs::path settings = folder / "wordferret.ini";
    WriteFileBytes(settings,
                   "#!UTF-8\n[German - English]\nDataBase=" + (folder / "de-en.txt").string() +
                       "\nStartMessage=German - English\nMaxHits=200\n");
    const fs::path scratchpad = folder / "de-en_pad.txt";
    const fs::path out = folder / "run";
    const int status = RunDesktopScript(
        WF_TEST_DATA_DIR "/desktop_output_run.sh",
        {WF_WORDFERRET_PROGRAM, settings.string(), scratchpad.string(), out.string()});
    ASSERT_EQ(FailedStep(out), "");
    ASSERT_EQ(status, 0);

    // The search's export, byte for byte.
    const ProcessResult tool = RunProcess(
        WF_WORDFERRET_SEARCH_PROGRAM,
        {"--settings", settings.string(), "--export-csv", (folder / "tool.csv").string(), "haus"});
    ASSERT_EQ(tool.exitStatus, 0) << tool.err;
    const std::string windowCsv = ReadFileBytes(Beside(out, "hits.csv"));
    EXPECT_EQ(windowCsv, ReadFileBytes(folder / "tool.csv"));
    EXPECT_EQ(windowCsv.rfind("\"Haus {n}\",\"house\"\r\n", 0), 0u) << windowCsv;

    // Created empty, then the first hit appended as one line.
    EXPECT_EQ(ReadFileBytes(scratchpad), "Haus {n} :: house\r\n");

    // The list after Show is the scratchpad, as the tool exports it.
    const ProcessResult pad =
        RunProcess(WF_WORDFERRET_SEARCH_PROGRAM, {"--settings", settings.string(), "--scratchpad",
                                                  "--export-csv", (folder / "pad.csv").string()});
    ASSERT_EQ(pad.exitStatus, 0) << pad.err;
    EXPECT_EQ(ReadFileBytes(Beside(out, "pad.csv")), ReadFileBytes(folder / "pad.csv"));
    EXPECT_EQ(ReadFileBytes(folder / "pad.csv"), "\"Haus {n}\",\"house\"");
}

}  // namespace
}  // namespace wf::test
