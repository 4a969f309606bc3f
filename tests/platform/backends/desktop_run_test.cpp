// The demonstration in a real desktop window: SDL2 under Xvfb, photographed
// from the X screen itself.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/desktop_screenshot.h"
#include "tests/support/desktop_session.h"

namespace wf::test {
namespace {

namespace fs = std::filesystem;

bool White(const Screenshot& image, int x, int y) {
    return image.Luma(x, y) >= 250;
}

TEST(DesktopRunTest, TheDemoShowsTextInARealWindow) {
    if (const std::string missing = FirstMissingDesktopProgram(); !missing.empty()) {
        GTEST_SKIP() << missing << " is not installed";
    }
    const fs::path shot =
        fs::temp_directory_path() / ("wf_desktop_" + std::to_string(getpid()) + ".png");
    ASSERT_EQ(RunDesktopScript(WF_TEST_DATA_DIR "/desktop_run.sh", {WF_GUI_DEMO, shot.string()}), 0)
        << FailedStep(shot);
    Screenshot image;
    ASSERT_TRUE(LoadScreenshot(shot, &image));
    ASSERT_EQ(image.width, 800);

    // Not blank: the window is a white block on a non-white screen.
    struct {
        int l, t, r, b;
    } window{image.width, image.height, -1, -1};
    long white = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (White(image, x, y)) {
                ++white;
                window.l = std::min(window.l, x);
                window.t = std::min(window.t, y);
                window.r = std::max(window.r, x + 1);
                window.b = std::max(window.b, y + 1);
            }
        }
    }
    ASSERT_GT(white, 100000) << "no window on the screen";
    EXPECT_LT(white, static_cast<long>(image.width) * image.height) << "the screen is all white";
    EXPECT_EQ(window.r - window.l, 480);
    EXPECT_EQ(window.b - window.t, 640);

    // The four styled rows are in the top 100 pixels of the window.
    long dark = 0;
    for (int y = window.t; y < window.t + 100; ++y) {
        for (int x = window.l; x < window.r; ++x) {
            dark += image.Dark(x, y) ? 1 : 0;
        }
    }
    EXPECT_GT(dark, 1500);
    std::printf("screenshot: %s\n", shot.c_str());
}

}  // namespace
}  // namespace wf::test
