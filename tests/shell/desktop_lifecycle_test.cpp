// How the real program ends when its display goes away or a signal tells it
// to stop: in a real desktop window (SDL2 under Xvfb), idle, with the
// search dialog open, with the File menu open, with the list's pop-up menu
// open and during a long scan.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "tests/support/desktop_screenshot.h"
#include "tests/support/desktop_session.h"
#include "tests/support/temp_dir.h"

namespace wf::test {
namespace {

namespace fs = std::filesystem;

// The bound for ending; the program takes a few tens of
// milliseconds, the margin is for a loaded machine and the polling.
constexpr long kEndBoundMs = 1000;

struct EndCase {
    const char* state;  // idle, dialog, menu, popup, scan
    const char* end;    // display, or a signal name
    int status;         // the exit status it must end with
};

void PrintTo(const EndCase& c, std::ostream* os) {
    *os << c.state << " ended by " << c.end;
}

std::string CaseName(const testing::TestParamInfo<EndCase>& info) {
    return std::string(info.param.state) + "_" + info.param.end;
}

class DesktopLifecycleTest : public testing::TestWithParam<EndCase> {
  protected:
    void SetUp() override {
        const std::string missing = FirstMissingDesktopProgram({"seq"});
        if (!missing.empty()) {
            GTEST_SKIP() << missing << " is not installed";
        }
    }

    // A settings file for the state: the sample dictionary, or for a scan a
    // LingoPad database of 512 Mi empty records (a sparse file of 1 GiB, so
    // it costs no disk), whose scan runs for half a minute.
    fs::path WriteSettings(const std::string& state) {
        std::string block = "#!UTF-8\n[Lifecycle]\nMaxHits=9999\n";
        if (state == "scan") {
            const fs::path big = folder_ / "big.tdb";
            { std::ofstream create(big); }
            fs::resize_file(big, 1ull << 30);
            block += "DataBase=" + big.string() + "\nSwitchLanguage=512\n";
        } else {
            block += "DataBase=" WF_SOURCE_DIR "/resources/sample/de-en.txt\n";
        }
        const bool dialogAtStart = state == "dialog" || state == "scan" || state == "popup";
        block += dialogAtStart ? "OpenDialog=1\n" : "OpenDialog=0\n";
        const fs::path settings = folder_ / "wordferret.ini";
        WriteFileBytes(settings, block);
        return settings;
    }

    DesktopFolder folder_;
};

TEST_P(DesktopLifecycleTest, EndsAtOnceWithItsStatusAndRemovesItsSocket) {
    const EndCase& c = GetParam();
    const fs::path settings = WriteSettings(c.state);
    const fs::path out = folder_ / "record";
    ASSERT_EQ(
        RunDesktopScript(WF_TEST_DATA_DIR "/desktop_lifecycle_run.sh",
                         {WF_WORDFERRET_PROGRAM, settings.string(), c.state, c.end, out.string()}),
        0);
    const auto record = ReadRecord(out);
    const std::string err = ReadFileBytes(Beside(out, "err"));
    ASSERT_EQ(record.count("status"), 1u) << "no record; standard error:\n" << err;
    // The script stops early when the state never shows on the screen.
    ASSERT_EQ(record.count("elapsed_ms"), 1u) << record.at("status") << "\n" << err;
    const long elapsed = std::stol(record.at("elapsed_ms"));
    std::printf("%s %s: ended with %s after %ld ms (busy ticks before: %s)\n", c.state, c.end,
                record.at("status").c_str(), elapsed, record.at("busy_ticks").c_str());

    EXPECT_EQ(record.at("status"), std::to_string(c.status)) << err;
    EXPECT_LE(elapsed, kEndBoundMs);
    EXPECT_EQ(record.at("listening"), "yes");
    EXPECT_EQ(record.at("socket"), "gone");
    const bool lostDisplay = std::string(c.end) == "display";
    const std::string message = "wordferret: lost the connection to the display :";
    EXPECT_EQ(err.find(message) != std::string::npos, lostDisplay) << err;
    if (lostDisplay) {
        // One line: the message and nothing of Xlib's own three lines.
        EXPECT_EQ(err.find("XIO:"), std::string::npos) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    }

    // The state was really reached before the end.
    Screenshot end;
    ASSERT_TRUE(LoadScreenshot(Beside(out, "png"), &end));
    const long highlight = PixelsOfColour(end, kCaptionBlue);
    const std::string state = c.state;
    if (state == "idle") {
        EXPECT_EQ(highlight, 0);
    } else if (state == "dialog" || state == "menu") {
        EXPECT_GT(highlight, 500) << "no dialog title bar or pressed File button on the screen";
    } else if (state == "popup") {
        // The menu (two items, a few thousand pixels) appeared over the list.
        Screenshot before;
        ASSERT_TRUE(LoadScreenshot(Beside(out, "before.png"), &before));
        EXPECT_GT(DifferingPixels(before, end), 2000) << "no pop-up menu opened";
    } else {
        // The scan was running: it kept the processor busy (a waiting
        // program uses none), and would have run for half a minute more.
        EXPECT_GT(std::stol(record.at("busy_ticks")), 5);
    }
}

INSTANTIATE_TEST_SUITE_P(LostDisplay, DesktopLifecycleTest,
                         testing::Values(EndCase{"idle", "display", 1},
                                         EndCase{"dialog", "display", 1},
                                         EndCase{"menu", "display", 1},
                                         EndCase{"popup", "display", 1},
                                         EndCase{"scan", "display", 1}),
                         CaseName);

INSTANTIATE_TEST_SUITE_P(
    StopSignals, DesktopLifecycleTest,
    testing::Values(EndCase{"idle", "TERM", 128 + SIGTERM}, EndCase{"idle", "INT", 128 + SIGINT},
                    EndCase{"idle", "HUP", 128 + SIGHUP}, EndCase{"scan", "TERM", 128 + SIGTERM},
                    EndCase{"scan", "INT", 128 + SIGINT}, EndCase{"scan", "HUP", 128 + SIGHUP},
                    EndCase{"dialog", "TERM", 128 + SIGTERM},
                    EndCase{"dialog", "INT", 128 + SIGINT}, EndCase{"dialog", "HUP", 128 + SIGHUP},
                    EndCase{"menu", "TERM", 128 + SIGTERM},
                    EndCase{"popup", "TERM", 128 + SIGTERM}),
    CaseName);

// SIGKILL leaves the socket behind; the next start must notice nobody
// answers on it, take it over and serve later starts again.
TEST(DesktopRestartTest, AStartAfterSigkillTakesOverTheStaleSocket) {
    const std::string missing = FirstMissingDesktopProgram({"seq"});
    if (!missing.empty()) {
        GTEST_SKIP() << missing << " is not installed";
    }
    DesktopFolder folder;
    const fs::path settings = folder / "wordferret.ini";
    WriteFileBytes(settings, "#!UTF-8\n[Restart]\nDataBase=" WF_SOURCE_DIR
                             "/resources/sample/de-en.txt\nOpenDialog=0\n");
    const fs::path out = folder / "record";
    ASSERT_EQ(RunDesktopScript(WF_TEST_DATA_DIR "/desktop_restart_run.sh",
                               {WF_WORDFERRET_PROGRAM, settings.string(), out.string()}),
              0);
    const auto record = ReadRecord(out);
    const std::string err = ReadFileBytes(Beside(out, "err"));
    ASSERT_EQ(record.count("socket"), 1u) << "no record; standard error:\n" << err;
    EXPECT_EQ(record.at("killed_socket"), "left");
    EXPECT_EQ(record.at("restarted"), "yes") << err;
    EXPECT_EQ(record.at("handover"), "0");
    EXPECT_EQ(record.at("windows"), "1");
    EXPECT_EQ(record.at("status"), std::to_string(128 + SIGTERM)) << err;
    EXPECT_EQ(record.at("socket"), "gone");
}

}  // namespace
}  // namespace wf::test
