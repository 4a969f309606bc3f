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

TEST(DesktopInstallTest, FirstStartShowsGettingStartedAndTheAboutBoxOpensAndCloses) {
    const std::string missing = FirstMissingDesktopProgram({"convert", "xprop"});
    if (!missing.empty()) {
        GTEST_SKIP() << missing << " is not installed";
    }
    DesktopFolder folder;
    const fs::path prefix = folder / "prefix";
    const ProcessResult install =
        RunProcess(WF_CMAKE_COMMAND, {"--install", WF_BINARY_DIR, "--prefix", prefix.string()});
    ASSERT_EQ(install.exitStatus, 0) << install.out << install.err;

    // A new user: an empty home, the XDG folders at their defaults.
    const fs::path home = folder / "home";
    fs::create_directories(home);
    ScopedEnvironment environment;
    environment.Set("HOME", home.string());
    environment.Set("XDG_CONFIG_HOME", nullptr);
    environment.Set("XDG_DATA_HOME", nullptr);
    environment.Set("LC_ALL", "C.UTF-8");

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

}  // namespace
}  // namespace wf::test
