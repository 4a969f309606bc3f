// The gallery in a real desktop window: SDL2 under Xvfb, photographed from
// the X screen with the same script as the windowing layer's demonstration.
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

TEST(GalleryRunTest, TheDemonstrationDialogAndTheMenuBarShowInARealWindow) {
    const std::string missing = FirstMissingDesktopProgram();
    if (!missing.empty()) {
        GTEST_SKIP() << missing << " is not installed";
    }
    const fs::path shot =
        fs::temp_directory_path() / ("wf_gallery_" + std::to_string(getpid()) + ".png");
    ASSERT_EQ(RunDesktopScript(WF_SOURCE_DIR "/tests/platform/data/desktop_run.sh",
                               {WF_GALLERY, shot.string()}),
              0)
        << FailedStep(shot);
    Screenshot image;
    ASSERT_TRUE(LoadScreenshot(shot, &image));
    fs::remove(shot);

    // The dialog's caption strip: the first rows that are mostly the caption
    // blue (a selected list entry has the same colour, but is narrower).
    int left = image.width;
    int right = -1;
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < image.height; ++y) {
        int blue = 0;
        int first = -1;
        int last = -1;
        for (int x = 0; x < image.width; ++x) {
            if (image.Is(x, y, 0, 70, 160)) {
                ++blue;
                first = first < 0 ? x : first;
                last = x + 1;
            }
        }
        if (blue > 300 && (top < 0 || bottom == y)) {
            top = top < 0 ? y : top;
            bottom = y + 1;
            left = std::min(left, first);
            right = std::max(right, last);
        }
    }
    ASSERT_GE(top, 0) << "no dialog caption on the screen";
    EXPECT_GT(right - left, 300);
    EXPECT_GT(bottom - top, 15);
    EXPECT_LT(bottom - top, 60);

    // Text and frames inside the dialog below the caption.
    long dark = 0;
    for (int y = bottom; y < std::min(image.height, bottom + 500); ++y) {
        for (int x = left; x < right; ++x) {
            dark += image.Dark(x, y) ? 1 : 0;
        }
    }
    EXPECT_GT(dark, 3000);

    // The menu bar: a grey band across the window below the dialog.
    int barRows = 0;
    for (int y = bottom; y < image.height; ++y) {
        int grey = 0;
        for (int x = left; x < right; ++x) {
            grey += image.Is(x, y, 224, 224, 224) ? 1 : 0;
        }
        barRows += grey > (right - left) / 2 ? 1 : 0;
    }
    EXPECT_GE(barRows, 15);
}

}  // namespace
}  // namespace wf::test
