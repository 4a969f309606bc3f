// Selecting and copying in the real program, in a desktop window (SDL2
// under Xvfb) driven with xdotool: the text a person copies is the hit's
// text as the command-line tool prints it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "tests/support/desktop_session.h"
#include "tests/support/process_runner.h"
#include "tests/support/temp_dir.h"

namespace wf::test {
namespace {

namespace fs = std::filesystem;

// The first hit of wordferret-search's output, a line of text each for the
// source and target side, indentation dropped, joined as the clipboard
// joins lines.
std::string FirstHitAsCopied(const std::string& printed) {
    std::istringstream in(printed);
    std::string joined;
    for (std::string line; std::getline(in, line) && !line.empty();) {
        const auto text = line.find_first_not_of(' ');
        joined +=
            (joined.empty() ? "" : "\r\n") + line.substr(text == std::string::npos ? 0 : text);
    }
    return joined;
}

TEST(DesktopSelectionTest, ADraggedHitCopiesWithControlCAndThePopupMenu) {
    const std::string missing = FirstMissingDesktopProgram({"xclip"});
    if (!missing.empty()) {
        GTEST_SKIP() << missing << " is not installed";
    }
    DesktopFolder folder;
    const fs::path settings =
        WriteSampleSettings(folder.Path(), "OpenDialog=1\nFontSize=12\nOutputFormat=0\n");
    const ProcessResult search =
        RunProcess(WF_WORDFERRET_SEARCH_PROGRAM,
                   {"--settings", settings.string(), "--color", "never", "-m", "1", "Haus"});
    ASSERT_EQ(search.exitStatus, 0) << search.err;
    const std::string expected = FirstHitAsCopied(search.out);
    ASSERT_NE(expected.find("\r\n"), std::string::npos) << search.out;

    const fs::path out = folder / "selection";
    ASSERT_EQ(RunDesktopScript(WF_TEST_DATA_DIR "/desktop_selection_run.sh",
                               {WF_WORDFERRET_PROGRAM, settings.string(), "Haus", out.string()}),
              0)
        << FailedStep(out);

    EXPECT_EQ(ReadFileBytes(Beside(out, "clipboard")), expected) << "Ctrl+C";
    EXPECT_EQ(ReadFileBytes(Beside(out, "primary")), expected) << "the primary selection";
    EXPECT_EQ(ReadFileBytes(Beside(out, "popup")), expected) << "the pop-up's Copy";
}

}  // namespace
}  // namespace wf::test
