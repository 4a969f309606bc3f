// The main window in a real desktop window (SDL2 under Xvfb), its list
// filled with the hits of a scan, photographed from the X screen.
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

#include "tests/support/temp_dir.h"

extern char** environ;

namespace wf::test {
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
    const unsigned char* At(int x, int y) const {
        return &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
    }
    bool Is(int x, int y, int r, int g, int b) const {
        const unsigned char* p = At(x, y);
        return p[0] == r && p[1] == g && p[2] == b;
    }
    bool Dark(int x, int y) const {
        const unsigned char* p = At(x, y);
        return (p[0] * 3 + p[1] * 6 + p[2]) / 10 < 80;
    }
};

TEST(DesktopListTest, HitsShowWithMarksAndAlternatingRows) {
    for (const char* tool : {"xvfb-run", "import", "xdotool", "xprop"}) {
        if (!OnPath(tool)) {
            GTEST_SKIP() << tool << " is not installed";
        }
    }
    TempDir folder;
    setenv("XDG_RUNTIME_DIR", folder.path().c_str(), 1);
    const fs::path settings = folder / "wordferret.ini";
    WriteFileBytes(settings, "#!UTF-8\n[German - English]\nDataBase=" WF_SOURCE_DIR
                             "/resources/sample/de-en.txt\n"
                             "StartMessage=German - English sample dictionary\n"
                             "OpenDialog=0\nFontSize=13\nOutputFormat=0\n");
    const fs::path shot = fs::path(WF_SCREENSHOT_DIR) / "desktop_list.png";
    ASSERT_EQ(RunProgram({"xvfb-run", "-a", "-s", "-screen 0 800x800x24", "sh",
                          WF_TEST_DATA_DIR "/desktop_list_run.sh", WF_DESKTOP_LIST_PROGRAM,
                          settings.string(), "haus", shot.string(), WF_WORDFERRET_PROGRAM}),
              0);

    Image image;
    int channels = 0;
    unsigned char* data = stbi_load(shot.c_str(), &image.width, &image.height, &channels, 3);
    ASSERT_NE(data, nullptr);
    image.rgb.assign(data, data + static_cast<std::size_t>(image.width) * image.height * 3);
    stbi_image_free(data);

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
    const std::string icon = ReadFileBytes(shot.string() + ".icon");
    EXPECT_NE(icon.find("Icon (64 x 64)"), std::string::npos) << icon.substr(0, 200);
    // A second start handed over to the running window and ended with 0.
    EXPECT_EQ(ReadFileBytes(shot.string() + ".second"), "second start: 0 windows: 1\n");
    std::printf("screenshot: %s\n", shot.c_str());
}

}  // namespace
}  // namespace wf::test
