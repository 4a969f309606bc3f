// The installed program as a new user meets it: installed with cmake
// --install into a temporary prefix, started in a fresh home under Xvfb,
// driven with xdotool.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/desktop_screenshot.h"
#include "tests/support/desktop_session.h"
#include "tests/support/process_runner.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/temp_dir.h"

namespace wf::test {
namespace {

namespace fs = std::filesystem;

// Installed with cmake --install into a temporary prefix, for a new user:
// an empty home, the XDG folders at their defaults, the system's word list
// wherever the test puts it.
class DesktopInstallTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::string missing = FirstMissingDesktopProgram({"convert", "xprop"});
        if (!missing.empty()) {
            GTEST_SKIP() << missing << " is not installed";
        }
        const ProcessResult install = RunProcess(
            WF_CMAKE_COMMAND, {"--install", WF_BINARY_DIR, "--prefix", prefix_.string()});
        ASSERT_EQ(install.exitStatus, 0) << install.out << install.err;
        fs::create_directories(home_);
        environment_.Set("HOME", home_.string());
        environment_.Set("XDG_CONFIG_HOME", nullptr);
        environment_.Set("XDG_DATA_HOME", nullptr);
        environment_.Set("XDG_STATE_HOME", nullptr);
        environment_.Set("LC_ALL", "C.UTF-8");
        environment_.Set("WF_SYSTEM_WORD_LIST", (folder_ / "trans/de-en").string());
    }

    DesktopFolder folder_;
    const fs::path prefix_ = folder_ / "prefix";
    const fs::path home_ = folder_ / "home";
    ScopedEnvironment environment_;
};

TEST_F(DesktopInstallTest, FirstStartShowsGettingStartedAndTheAboutBoxOpensAndCloses) {
    // No word list anywhere.
    const fs::path& prefix = prefix_;
    const fs::path& home = home_;
    const fs::path out = fs::path(WF_SCREENSHOT_DIR) / "installed_help";
    ASSERT_EQ(RunDesktopScript(WF_TEST_DATA_DIR "/installed_help_run.sh",
                               {(prefix / "bin/wordferret").string(), out.string()}),
              0)
        << FailedStep(out);
    const WindowArea window = ReadWindowArea(Beside(out, "geometry"));
    ASSERT_GT(window.width, 200);
    ASSERT_GT(window.height, 300);

    Screenshot start;
    Screenshot about;
    Screenshot closed;
    ASSERT_TRUE(LoadScreenshot(Beside(out, "start.png"), &start));
    ASSERT_TRUE(LoadScreenshot(Beside(out, "about.png"), &about));
    ASSERT_TRUE(LoadScreenshot(Beside(out, "closed.png"), &closed));

    // No word list yet: the list opens with the Getting Started text, a few
    // hundred words of it, where otherwise it would be empty.
    const long text = DarkPixels(start, window.x, window.y + 20, window.x + window.width - 20,
                                 window.y + window.height - 40);
    EXPECT_GT(text, 8000) << "no Getting Started text";
    // Its download note names the user's data folder, which now exists and
    // is the user's alone; no settings file was written.
    const fs::path data = home / ".local/share/wordferret";
    ASSERT_TRUE(fs::is_directory(data));
    EXPECT_EQ(fs::status(data).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_FALSE(fs::exists(home / ".config/wordferret/wordferret.ini"));

    // The About box: a box centred on the window.
    const PixelBox box = DifferenceBox(start, about);
    ASSERT_FALSE(box.Empty()) << "the About box did not open";
    const int centreX = window.x + window.width / 2;
    const int centreY = window.y + window.height / 2;
    EXPECT_LT(std::abs((box.left + box.right) / 2 - centreX), 30);
    EXPECT_LT(std::abs((box.top + box.bottom) / 2 - centreY), 60);
    EXPECT_GT(box.right - box.left, 200);
    EXPECT_LT(box.right - box.left, window.width);
    EXPECT_GT(DarkPixels(about, box.left, box.top, box.right, box.bottom), 1500);

    // OK closed it: the window is as it was before.
    EXPECT_TRUE(DifferenceBox(start, closed).Empty()) << "the About box is still there";

    // The desktop entry names the window's class, so that a dock or task
    // bar shows the running window as the launcher it came from.
    const std::string entry =
        ReadFileBytes(prefix / "share/applications/org.wordferret.Wordferret.desktop");
    const std::size_t key = entry.find("\nStartupWMClass=");
    ASSERT_NE(key, std::string::npos) << "the desktop entry names no window class";
    const std::size_t valueStart = key + std::string("\nStartupWMClass=").size();
    const std::string windowClass =
        entry.substr(valueStart, entry.find('\n', valueStart) - valueStart);
    const std::string classLine = ReadFileBytes(Beside(out, "class"));
    EXPECT_NE(classLine.find(", \"" + windowClass + "\""), std::string::npos)
        << "the entry says " << windowClass << ", the window " << classLine;
    std::printf("screenshots: %s.*.png\n", out.c_str());
}

// With the system's word list there, the first start searches it at once,
// as if the settings named it, and the command-line tool does the same; no
// settings file is written for it.
TEST_F(DesktopInstallTest, FirstStartWithTheWordListSearchesItAtOnce) {
    fs::create_directories(folder_ / "trans");
    fs::copy_file(WF_SOURCE_DIR "/resources/sample/de-en.txt", folder_ / "trans/de-en");
    const fs::path out = fs::path(WF_SCREENSHOT_DIR) / "installed_search";
    ASSERT_EQ(RunDesktopScript(WF_TEST_DATA_DIR "/installed_search_run.sh",
                               {(prefix_ / "bin/wordferret").string(), out.string()}),
              0)
        << FailedStep(out);
    Screenshot hits;
    ASSERT_TRUE(LoadScreenshot(Beside(out, "hits.png"), &hits));
    const WindowArea window = ReadWindowArea(Beside(out, "geometry"));
    // The hits' alternating grey rows.
    int greyRows = 0;
    for (int y = window.y; y < window.y + window.height; ++y) {
        greyRows += hits.Is(window.x + 2, y, 222, 222, 222) ? 1 : 0;
    }
    EXPECT_GT(greyRows, 30) << "no hits listed";
    EXPECT_FALSE(fs::exists(home_ / ".config/wordferret/wordferret.ini"));

    const ProcessResult tool = RunProcess((prefix_ / "bin/wordferret-search").string(), {"haus"});
    EXPECT_EQ(tool.exitStatus, 0) << tool.err;
    EXPECT_NE(tool.out.find("house"), std::string::npos) << tool.out;
    EXPECT_FALSE(fs::exists(home_ / ".config/wordferret/wordferret.ini"));
    std::printf("screenshots: %s.*.png\n", out.c_str());
}

}  // namespace
}  // namespace wf::test
