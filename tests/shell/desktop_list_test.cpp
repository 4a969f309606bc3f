// The main window in a real desktop window (SDL2 under Xvfb), its list
// filled with the hits of a scan, photographed from the X screen.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/desktop_screenshot.h"
#include "tests/support/desktop_session.h"
#include "tests/support/process_runner.h"
#include "tests/support/temp_dir.h"

namespace wf::test {
namespace {

namespace fs = std::filesystem;

// Without a display SDL would settle for a driver that shows nothing; the
// program must refuse to start rather than run where nobody can see it.
TEST(DesktopListTest, WithoutADisplayTheProgramSaysSoAndEnds) {
    TempDir folder;
    // Bounded, so that a program that does start fails the test instead of
    // hanging it.
    const ProcessResult result = RunProcess(
        "/usr/bin/timeout",
        {"20", "env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "WF_BACKEND", "-u",
         "SDL_VIDEODRIVER", "XDG_RUNTIME_DIR=" + folder.Path().string(), WF_WORDFERRET_PROGRAM});
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_NE(result.err.find("wordferret: cannot open a display"), std::string::npos)
        << result.err;
}

TEST(DesktopListTest, HitsShowWithMarksAndAlternatingRows) {
    const std::string missing = FirstMissingDesktopProgram({"xprop"});
    if (!missing.empty()) {
        GTEST_SKIP() << missing << " is not installed";
    }
    DesktopFolder folder;
    const fs::path settings =
        WriteSampleSettings(folder.Path(), "OpenDialog=0\nFontSize=13\nOutputFormat=0\n");
    const fs::path shot = fs::path(WF_SCREENSHOT_DIR) / "desktop_list.png";
    ASSERT_EQ(RunDesktopScript(WF_TEST_DATA_DIR "/desktop_list_run.sh",
                               {WF_DESKTOP_LIST_PROGRAM, settings.string(), "haus", shot.string(),
                                WF_WORDFERRET_PROGRAM}),
              0)
        << FailedStep(shot);

    Screenshot image;
    ASSERT_TRUE(LoadScreenshot(shot, &image));

    // The list's rows: white and light grey (222, 222, 222) backgrounds with
    // dark text on both.
    long grey = 0;
    long dark = 0;
    int greyRows = 0;
    for (int y = 0; y < image.height; ++y) {
        bool greyRow = false;
        for (int x = 0; x < image.width; ++x) {
            if (image.Is(x, y, 222, 222, 222)) {
                ++grey;
                greyRow = true;
            }
            dark += image.Dark(x, y) ? 1 : 0;
        }
        greyRows += greyRow ? 1 : 0;
    }
    EXPECT_GT(greyRows, 60) << "no alternating background";
    EXPECT_GT(grey, 20000);
    EXPECT_GT(dark, 3000) << "no text";
    // The desktop window carries the application icon.
    const std::string icon = ReadFileBytes(Beside(shot, "icon"));
    EXPECT_NE(icon.find("Icon (64 x 64)"), std::string::npos) << icon.substr(0, 200);
    // A second start handed over to the running window and ended with 0.
    EXPECT_EQ(ReadFileBytes(Beside(shot, "second")), "second start: 0 windows: 1\n");
    std::printf("screenshot: %s\n", shot.c_str());
}

}  // namespace
}  // namespace wf::test
