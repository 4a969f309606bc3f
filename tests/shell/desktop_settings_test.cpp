// The settings dialog in the real program, in an SDL2 window under Xvfb,
// driven with xdotool: a new font size and language confirmed, after which
// the window speaks German and wordferret-search reads the new profile; and
// the second dictionary chosen, which writes exactly the bytes that
// wordferret-search --use-dictionary 2 writes.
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

// The menu bar: the window's bottom rows.
constexpr int kMenuBarRows = 24;

// Whether the menu bars of two windows look the same, pixel for pixel.
bool SameMenuBar(const Screenshot& a, const WindowArea& wa, const Screenshot& b,
                 const WindowArea& wb) {
    if (wa.width != wb.width || wa.height != wb.height) {
        return false;
    }
    for (int y = wa.height - kMenuBarRows; y < wa.height; ++y) {
        for (int x = 0; x < wa.width; ++x) {
            const unsigned char* pa = a.At(wa.x + x, wa.y + y);
            const unsigned char* pb = b.At(wb.x + x, wb.y + y);
            if (pa[0] != pb[0] || pa[1] != pb[1] || pa[2] != pb[2]) {
                return false;
            }
        }
    }
    return true;
}

class DesktopSettingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::string missing = FirstMissingDesktopProgram();
        if (!missing.empty()) {
            GTEST_SKIP() << missing << " is not installed";
        }
        setenv("LC_ALL", "en_US.UTF-8", 1);
    }

    // Runs the program on `settings` in `mode`; the screenshots' prefix.
    fs::path Run(const fs::path& settings, const std::string& mode,
                 const std::string& extraDictionary = "") {
        const fs::path out = fs::path(WF_SCREENSHOT_DIR) / ("desktop_settings_" + mode);
        const int status = RunDesktopScript(WF_TEST_DATA_DIR "/desktop_settings_run.sh",
                                            {WF_WORDFERRET_PROGRAM, settings.string(), out.string(),
                                             mode, WF_WORDFERRET_SEARCH_PROGRAM, extraDictionary});
        EXPECT_EQ(status, 0) << mode << ": " << FailedStep(out);
        return out;
    }

    DesktopFolder folder_;
};

const std::string kSample = WF_SOURCE_DIR "/resources/sample/de-en.txt";

TEST_F(DesktopSettingsTest, NewSizeAndLanguageTakeEffectAtOnce) {
    const fs::path settings = folder_ / "wordferret.ini";
    WriteFileBytes(settings, "#!UTF-8\n[German - English]\nDataBase=" + kSample +
                                 "\nOpenDialog=0\nFontSize=12\nSwitchLanguage=0\n");
    const fs::path changed = Run(settings, "size-and-language");

    const ProcessResult profile = RunProcess(WF_WORDFERRET_SEARCH_PROGRAM,
                                             {"--show-profile", "--settings", settings.string()});
    EXPECT_EQ(profile.exitStatus, 0) << profile.err;
    EXPECT_NE(profile.out.find("\nFontSize=9\n"), std::string::npos) << profile.out;
    EXPECT_NE(profile.out.find("\nProfileFlags=1\n"), std::string::npos) << profile.out;

    // The menu bar after OK is the one a program started in German shows,
    // and not the English one it started with.
    const fs::path german = Run(settings, "look");
    Screenshot before;
    Screenshot after;
    Screenshot fresh;
    ASSERT_TRUE(LoadScreenshot(Beside(changed, "start.png"), &before));
    ASSERT_TRUE(LoadScreenshot(Beside(changed, "saved.png"), &after));
    ASSERT_TRUE(LoadScreenshot(Beside(german, "start.png"), &fresh));
    const WindowArea window = ReadWindowArea(Beside(changed, "geometry"));
    const WindowArea freshWindow = ReadWindowArea(Beside(german, "geometry"));
    ASSERT_GT(window.height, 100);
    EXPECT_FALSE(SameMenuBar(before, window, after, window)) << "the menu texts did not change";
    EXPECT_TRUE(SameMenuBar(after, window, fresh, freshWindow)) << "the menu texts are not German";
    std::printf("screenshots: %s.*.png\n", changed.c_str());
}

TEST_F(DesktopSettingsTest, ChoosingTheSecondDictionaryWritesWhatTheToolWrites) {
    const std::string original =
        "#!UTF-8\n"
        "[German - English]\nDataBase=" +
        kSample +
        "\nOpenDialog=0\nMaxHits=120\n\n"
        "[Second]\nDataBase=" +
        kSample + "\nOpenDialog=0\nSwitchLanguage=2\nFontSize=14\n";
    const fs::path settings = folder_ / "wordferret.ini";
    const fs::path copy = folder_ / "copy.ini";
    WriteFileBytes(settings, original);
    WriteFileBytes(copy, original);
    Run(settings, "second-dictionary");

    const ProcessResult tool = RunProcess(WF_WORDFERRET_SEARCH_PROGRAM,
                                          {"--settings", copy.string(), "--use-dictionary", "2"});
    EXPECT_EQ(tool.exitStatus, 0) << tool.err;
    const std::string written = ReadFileBytes(settings);
    EXPECT_NE(written, original);
    EXPECT_EQ(written.substr(0, 21), "#!UTF-8\r\n\r\n[Second]\r\n");
    EXPECT_EQ(written, ReadFileBytes(copy));
}

// wordferret-search adds a dictionary while the window's settings dialog is
// open; the dialog's OK then keeps that entry and makes the user's choice
// the active dictionary.
TEST_F(DesktopSettingsTest, OkAfterAnotherProgramsAddKeepsBothChanges) {
    const fs::path settings = folder_ / "wordferret.ini";
    WriteFileBytes(settings, "#!UTF-8\n[German - English]\nDataBase=" + kSample +
                                 "\nOpenDialog=0\n\n[Second]\nDataBase=" + kSample +
                                 "\nOpenDialog=0\nSwitchLanguage=2\n");
    const fs::path extra = folder_ / "extra.txt";
    WriteFileBytes(extra, "Haus :: house\n");
    Run(settings, "concurrent-add", extra.string());

    const ProcessResult listed = RunProcess(
        WF_WORDFERRET_SEARCH_PROGRAM, {"--settings", settings.string(), "--list-dictionaries"});
    EXPECT_EQ(listed.exitStatus, 0) << listed.err;
    EXPECT_EQ(listed.out, "1\tSecond\t" + kSample + "\n2\textra.txt\t" + extra.string() +
                              "\n3\tGerman - English\t" + kSample + "\n");
}

}  // namespace
}  // namespace wf::test
