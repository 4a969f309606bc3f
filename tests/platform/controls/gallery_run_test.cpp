// The gallery in a real desktop window: SDL2 under Xvfb, photographed from
// the X screen with the same script as the windowing layer's demonstration.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

int RunProgram(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        return -1;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct Shot {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;
    bool Is(int x, int y, int r, int g, int b) const {
        const unsigned char* p = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
        return p[0] == r && p[1] == g && p[2] == b;
    }
    int Luma(int x, int y) const {
        const unsigned char* p = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
        return (p[0] * 3 + p[1] * 6 + p[2]) / 10;
    }
};

TEST(GalleryRunTest, TheDemonstrationDialogAndTheMenuBarShowInARealWindow) {
    if (RunProgram(
            {"sh", "-c", "command -v xvfb-run >/dev/null && command -v import >/dev/null"}) != 0) {
        GTEST_SKIP() << "xvfb-run or import is not installed";
    }
    const fs::path shot =
        fs::temp_directory_path() / ("wf_gallery_" + std::to_string(getpid()) + ".png");
    ASSERT_EQ(RunProgram({"xvfb-run", "-a", "-s", "-screen 0 800x800x24", "sh",
                          WF_SOURCE_DIR "/tests/platform/data/desktop_run.sh", WF_GALLERY,
                          shot.string()}),
              0);
    Shot image;
    int channels = 0;
    unsigned char* data = stbi_load(shot.c_str(), &image.width, &image.height, &channels, 3);
    ASSERT_NE(data, nullptr);
    image.rgb.assign(data, data + static_cast<std::size_t>(image.width) * image.height * 3);
    stbi_image_free(data);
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
            dark += image.Luma(x, y) < 80 ? 1 : 0;
        }
    }
    EXPECT_GT(dark, 3000);

    // The menu bar: a grey band across the window below the dialog.
    int bar_rows = 0;
    for (int y = bottom; y < image.height; ++y) {
        int grey = 0;
        for (int x = left; x < right; ++x) {
            grey += image.Is(x, y, 224, 224, 224) ? 1 : 0;
        }
        bar_rows += grey > (right - left) / 2 ? 1 : 0;
    }
    EXPECT_GE(bar_rows, 15);
}

}  // namespace
