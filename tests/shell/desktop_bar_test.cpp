// The desktop layout in the real program under Xvfb, driven with xdotool
// as a person would: the first start's size, a search from the search bar
// at start-up and one typed as the user types, each list exported and
// compared with wordferret-search's; Up and Down through the history; the
// history after a restart; a damaged state file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/desktop_screenshot.h"
#include "tests/support/desktop_session.h"
#include "tests/support/process_runner.h"
#include "tests/support/temp_dir.h"

namespace wf::test {
namespace {

namespace fs = std::filesystem;

TEST(DesktopBarTest, SearchBarSearchesAsTypedAndKeepsItsHistoryAcrossStarts) {
    const std::string missing = FirstMissingDesktopProgram({"xclip"});
    if (!missing.empty()) {
        GTEST_SKIP() << missing << " is not installed";
    }
    DesktopFolder folder;
    const fs::path settings = WriteSampleSettings(folder.Path(), "");
    // A copy in the build tree keeps its state beside the settings file.
    const fs::path state = folder / "wordferret.state";
    const fs::path out = fs::path(WF_SCREENSHOT_DIR) / "desktop_bar";
    const auto file = [&out](const std::string& name) { return ReadFileBytes(Beside(out, name)); };
    ASSERT_EQ(
        RunDesktopScript(WF_TEST_DATA_DIR "/desktop_bar_run.sh",
                         {WF_WORDFERRET_PROGRAM, settings.string(), state.string(), out.string()}),
        0)
        << FailedStep(out) << "\n"
        << file("err.txt");

    // The first start of the desktop layout: 800 x 600 at zoom 1, and the
    // same after the restart.
    const WindowArea first = ReadWindowArea(Beside(out, "geometry"));
    EXPECT_EQ(first.width, 800);
    EXPECT_EQ(first.height, 600);
    const WindowArea again = ReadWindowArea(Beside(out, "restart.geometry"));
    EXPECT_EQ(again.width, first.width);
    EXPECT_EQ(again.height, first.height);

    const fs::path expected = folder / "expected.csv";
    const ProcessResult search =
        RunProcess(WF_WORDFERRET_SEARCH_PROGRAM,
                   {"--settings", settings.string(), "--export-csv", expected.string(), "haus"});
    ASSERT_EQ(search.exitStatus, 0) << search.err;
    const std::string expectedCsv = ReadFileBytes(expected);
    ASSERT_FALSE(expectedCsv.empty());
    EXPECT_EQ(file("haus.csv"), expectedCsv) << "typed and Return at start-up";
    EXPECT_EQ(file("asyoutype.csv"), expectedCsv) << "\"hau\", then \"s\"";

    // Up from "zeit" (the newest entry, in the field) goes to "haus", a
    // second Up finds nothing older, Down comes back.
    EXPECT_EQ(file("up1.txt"), "haus");
    EXPECT_EQ(file("up2.txt"), "haus");
    EXPECT_EQ(file("down1.txt"), "zeit");
    // After the restart the newest entry comes back first.
    EXPECT_EQ(file("restart-up.txt"), "zeit");

    // A damaged state file: no message box, and the next save is a sound
    // file with an empty history.
    Screenshot damaged;
    ASSERT_TRUE(LoadScreenshot(Beside(out, "damaged.png"), &damaged));
    EXPECT_EQ(PixelsOfColour(damaged, kCaptionBlue), 0);
    const std::string saved = ReadFileBytes(state);
    EXPECT_TRUE(saved.starts_with("# Wordferret state\n")) << saved;
    EXPECT_NE(saved.find("\nHistory1=\n"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("zeit"), std::string::npos) << saved;
    std::printf("screenshots: %s.*.png\n", out.c_str());
}

}  // namespace
}  // namespace wf::test
