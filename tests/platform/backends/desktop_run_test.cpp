// The demonstration in a real desktop window: SDL2 under Xvfb, photographed
// from the X screen itself.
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

bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string rest = path != nullptr ? path : "";
    while (!rest.empty()) {
        const auto colon = rest.find(':');
        const std::string dir = rest.substr(0, colon);
        if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0) {
            return true;
        }
        rest = colon == std::string::npos ? "" : rest.substr(colon + 1);
    }
    return false;
}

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

struct Image {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;
    int Luma(int x, int y) const {
        const unsigned char* p = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
        return (p[0] * 3 + p[1] * 6 + p[2]) / 10;
    }
    bool White(int x, int y) const { return Luma(x, y) >= 250; }
};

TEST(DesktopRunTest, TheDemoShowsTextInARealWindow) {
    if (!OnPath("xvfb-run")) {
        GTEST_SKIP() << "xvfb-run is not installed";
    }
    const fs::path shot =
        fs::temp_directory_path() / ("wf_desktop_" + std::to_string(getpid()) + ".png");
    ASSERT_EQ(RunProgram({"xvfb-run", "-a", "-s", "-screen 0 800x800x24", "sh",
                          WF_TEST_DATA_DIR "/desktop_run.sh", WF_GUI_DEMO, shot.string()}),
              0);
    Image image;
    int channels = 0;
    unsigned char* data = stbi_load(shot.c_str(), &image.width, &image.height, &channels, 3);
    ASSERT_NE(data, nullptr);
    image.rgb.assign(data, data + static_cast<std::size_t>(image.width) * image.height * 3);
    stbi_image_free(data);
    ASSERT_EQ(image.width, 800);

    // Not blank: the window is a white block on a non-white screen.
    struct {
        int l, t, r, b;
    } window{image.width, image.height, -1, -1};
    long white = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.White(x, y)) {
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
            dark += image.Luma(x, y) < 80 ? 1 : 0;
        }
    }
    EXPECT_GT(dark, 1500);
    std::printf("screenshot: %s\n", shot.c_str());
}

}  // namespace
