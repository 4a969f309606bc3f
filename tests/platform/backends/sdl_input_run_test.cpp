// Real X input through the SDL2 back end: what the program's handlers are
// given for keys, the mouse and a resize of the desktop window.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/desktop_session.h"

namespace wf::test {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> ReadLines(const fs::path& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) {
        all += line + "\n";
    }
    return all;
}

TEST(SdlInputRunTest, KeysMouseAndResizeBecomeTheMessagesTheHandlersExpect) {
    if (const std::string missing = FirstMissingDesktopProgram(); !missing.empty()) {
        GTEST_SKIP() << missing << " is not installed";
    }
    const fs::path log =
        fs::temp_directory_path() / ("wf_sdl_input_" + std::to_string(getpid()) + ".log");
    ASSERT_EQ(
        RunDesktopScript(WF_TEST_DATA_DIR "/sdl_input_run.sh", {WF_SDL_INPUT_PROBE, log.string()}),
        0)
        << FailedStep(log) << "\n"
        << Joined(ReadLines(log));
    const std::vector<std::string> lines = ReadLines(log);
    fs::remove(log);

    // In this order, with anything between (the screen is 240x320 at zoom 2,
    // so window pixels are halved; pen-downs carry MK_LBUTTON, a right
    // button MK_RBUTTON too, and the lift no button).
    const std::vector<std::string> expected = {
        "size 240 320",
        "key 38 0",  // Up
        "key 40 0",  // Down
        "key 13 0",  // Return
        "key 27 0",  // Escape
        "key 37 0",  // Left
        "key 46 0",  // Delete
        "down 50 30 1",
        "hold 0",  // a quick click is a plain tap
        "up 50 30 0",
        "down 100 100 3",
        "hold 1000",  // the right button answers the context menu at once
        "up 100 100 0",
        "down 20 20 1",
        "hold 0",  // the drag moves beyond the slop
        "move 60 80 1",
        "up 60 80 0",
        "wheel 120 40 50",  // a notch away from the user, at the pointer
        "wheel -120 40 50",
        "size 300 200",  // the desktop window was resized to 600x400
        "key 17 1",
        "key 81 1",  // Q with the Control key down
        "close",
    };
    auto at = lines.begin();
    for (const std::string& want : expected) {
        at = std::find(at, lines.end(), want);
        ASSERT_NE(at, lines.end()) << "missing, in order: \"" << want << "\"\n" << Joined(lines);
        ++at;
    }
    // Without a button down, the mouse moving over the window is no pen.
    for (const std::string& line : lines) {
        if (line.rfind("move ", 0) == 0) {
            EXPECT_EQ(line.back(), '1') << line;
        }
    }
}

}  // namespace
}  // namespace wf::test
