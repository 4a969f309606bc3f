// The menu bar's keys and the pointer in the real program (SDL2 under
// Xvfb, driven with xdotool): Alt+F opens File with its first item
// highlighted, Down moves the highlight down, Escape closes the menu, F10
// opens it again, and the item under the pointer is highlighted.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/desktop_screenshot.h"
#include "tests/support/desktop_session.h"
#include "tests/support/process_runner.h"
#include "tests/support/temp_dir.h"

namespace wf::test {
namespace {

namespace fs = std::filesystem;

using RowRun = std::pair<int, int>;  // rows [first, second)

// Rows with more than 30 pixels of highlight blue, in runs from the top;
// white text inside a highlight may thin a row out, so runs a few rows
// apart count as one. An open menu shows its pressed bar button (its text
// may split that in two) and its highlighted item.
std::vector<RowRun> BlueRuns(const Screenshot& shot, const WindowArea& w) {
    std::vector<RowRun> runs;
    for (int y = w.y; y < std::min(shot.height, w.y + w.height); ++y) {
        int blue = 0;
        for (int x = w.x; x < std::min(shot.width, w.x + w.width); ++x) {
            blue += shot.Is(x, y, kCaptionBlue[0], kCaptionBlue[1], kCaptionBlue[2]) ? 1 : 0;
        }
        if (blue <= 30) {
            continue;
        }
        if (runs.empty() || runs.back().second + 4 < y) {
            runs.emplace_back(y, y);
        }
        runs.back().second = y + 1;
    }
    return runs;
}

// The runs of `runs` that are not the pressed button's.
std::vector<RowRun> Without(const std::vector<RowRun>& runs, const std::vector<RowRun>& button) {
    std::vector<RowRun> rest;
    for (const RowRun& run : runs) {
        if (std::find(button.begin(), button.end(), run) == button.end()) {
            rest.push_back(run);
        }
    }
    return rest;
}

TEST(DesktopMenuKeysTest, AltFOpensFileTheArrowsAndThePointerMoveTheHighlight) {
    const std::string missing = FirstMissingDesktopProgram({"convert"});
    if (!missing.empty()) {
        GTEST_SKIP() << missing << " is not installed";
    }
    setenv("LC_ALL", "en_US.UTF-8", 1);
    DesktopFolder folder;
    const fs::path settings = WriteSampleSettings(folder.Path(), "OpenDialog=0\n");
    const fs::path out = fs::path(WF_SCREENSHOT_DIR) / "desktop_menu_keys";
    ASSERT_EQ(RunDesktopScript(WF_TEST_DATA_DIR "/desktop_menu_keys_run.sh",
                               {WF_WORDFERRET_PROGRAM, settings.string(), out.string()}),
              0)
        << FailedStep(out);
    const WindowArea w = ReadWindowArea(Beside(out, "geometry"));
    const auto runsOf = [&](const char* name) {
        Screenshot shot;
        EXPECT_TRUE(LoadScreenshot(Beside(out, std::string(name) + ".png"), &shot)) << name;
        return shot.width > 0 ? BlueRuns(shot, w) : std::vector<std::pair<int, int>>{};
    };
    const auto start = runsOf("start");
    const auto closed = runsOf("closed");
    const auto fileRuns = runsOf("file");
    const auto downRuns = runsOf("down");
    // Closed: no highlight at all.
    EXPECT_TRUE(start.empty());
    EXPECT_TRUE(closed.empty());
    // The pressed button is where File after Alt+F and after Down agree.
    std::vector<RowRun> button;
    for (const RowRun& run : fileRuns) {
        if (std::find(downRuns.begin(), downRuns.end(), run) != downRuns.end()) {
            button.push_back(run);
        }
    }
    ASSERT_FALSE(button.empty()) << "File's button pressed while its menu is open";
    const auto file = Without(fileRuns, button);
    const auto down = Without(downRuns, button);
    const auto f10 = Without(runsOf("f10"), button);
    const auto hover = Without(runsOf("hover"), button);
    ASSERT_EQ(file.size(), 1u) << "one item highlighted after Alt+F";
    ASSERT_EQ(down.size(), 1u);
    ASSERT_EQ(f10.size(), 1u);
    ASSERT_FALSE(hover.empty());
    EXPECT_EQ(file[0], f10[0]) << "F10 opens File with the first item highlighted, as Alt+F";
    EXPECT_NE(down[0], file[0]) << "Down moves the highlight";
    int pointerX = 0;
    int pointerY = 0;
    std::istringstream(ReadFileBytes(Beside(out, "pointer"))) >> pointerX >> pointerY;
    const auto holdsPointer = [&](const RowRun& run) {
        return run.first <= pointerY && pointerY < run.second;
    };
    EXPECT_FALSE(holdsPointer(f10[0]));
    EXPECT_TRUE(std::any_of(hover.begin(), hover.end(), holdsPointer))
        << "the item under the pointer is highlighted";
    std::printf("screenshots: %s.*.png\n", out.c_str());
}

}  // namespace
}  // namespace wf::test
