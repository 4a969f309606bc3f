// Which renderer the SDL2 back end asks for: by default the software one,
// which never loads an OpenGL library; WF_RENDERER=accelerated asks SDL for
// the accelerated one, which does wherever the system has OpenGL.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "tests/support/desktop_session.h"

namespace wf::test {
namespace {

namespace fs = std::filesystem;

TEST(RendererRunTest, DefaultWindowLoadsNoOpenGlAndAcceleratedAsksForIt) {
    if (const std::string missing = FirstMissingDesktopProgram(); !missing.empty()) {
        GTEST_SKIP() << missing << " is not installed";
    }
    const fs::path out =
        fs::temp_directory_path() / ("wf_renderer_" + std::to_string(getpid()) + ".txt");
    ASSERT_EQ(RunDesktopScript(WF_TEST_DATA_DIR "/renderer_run.sh", {WF_GUI_DEMO, out.string()}), 0)
        << FailedStep(out);
    std::map<std::string, int> mapped;
    std::ifstream in(out);
    for (std::string mode; in >> mode;) {
        in >> mapped[mode];
    }
    in.close();
    fs::remove(out);
    ASSERT_EQ(mapped.size(), 3u);
    EXPECT_EQ(mapped["default"], 0);
    if (mapped["gl-installed"] == 1) {
        EXPECT_EQ(mapped["accelerated"], 1);
    }
}

}  // namespace
}  // namespace wf::test
