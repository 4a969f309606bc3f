// X protocol errors: a wake-up event that reaches a window already
// destroyed lets the program go on, while any other error still ends it as
// Xlib's own handler does.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/desktop_session.h"

namespace wf::test {
namespace {

namespace fs = std::filesystem;

TEST(XErrorRunTest, AWakeUpOfAGoneWindowPassesAndOtherErrorsStillEnd) {
    if (const std::string missing = FirstMissingDesktopProgram(); !missing.empty()) {
        GTEST_SKIP() << missing << " is not installed";
    }
    const fs::path out =
        fs::temp_directory_path() / ("wf_x_error_" + std::to_string(getpid()) + ".txt");
    ASSERT_EQ(
        RunDesktopScript(WF_TEST_DATA_DIR "/x_error_run.sh", {WF_X_ERROR_PROBE, out.string()}), 0);
    std::ifstream in(out);
    std::stringstream record;
    record << in.rdbuf();
    in.close();
    fs::remove(out);
    EXPECT_EQ(record.str(),
              "wake 0 survived wake-up\n"
              "other 1 survived wake-up\n");
}

}  // namespace
}  // namespace wf::test
