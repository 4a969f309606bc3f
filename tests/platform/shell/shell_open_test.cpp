#include "platform/shell/shell_open.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace wf {
namespace {

namespace fs = std::filesystem;

class ShellOpenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("wf_open_" + std::to_string(getpid()));
        fs::create_directories(dir_);
        record_ = (dir_ / "args.txt").string();
        setenv("WF_OPENER_RECORD", record_.c_str(), 1);
        SetShellOpenProgramForTests(WF_TEST_DATA_DIR "/record_args.sh");
    }
    void TearDown() override {
        SetShellOpenProgramForTests(nullptr);
        fs::remove_all(dir_);
    }

    // The opener runs on its own; wait for its record, which appears whole,
    // for a minute at most (a loaded machine starts a shell slowly).
    std::string Recorded() {
        for (int i = 0; i < 6000 && !fs::exists(record_); ++i) {
            usleep(10000);
        }
        std::ifstream in(record_);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    fs::path dir_;
    std::string record_;
};

TEST_F(ShellOpenTest, FileNamesAreOneArgumentAndNeverACommand) {
    const std::u16string name = u"/tmp/Read Me; touch pwned $(id).txt";
    ASSERT_EQ(ShellOpenFile(name.c_str()), 1);
    EXPECT_EQ(Recorded(), "/tmp/Read Me; touch pwned $(id).txt\n");
    EXPECT_FALSE(fs::exists("pwned"));
}

TEST_F(ShellOpenTest, ANameLikeAnOptionIsPassedAsAPath) {
    ASSERT_EQ(ShellOpenFile(u"--help"), 1);
    EXPECT_EQ(Recorded(), "./--help\n");
}

TEST_F(ShellOpenTest, AMissingOpenerFailsQuietly) {
    SetShellOpenProgramForTests("wf-no-such-opener");
    EXPECT_EQ(ShellOpenFile(u"/tmp/x.txt"), 0);
    EXPECT_EQ(ShellOpenFile(u""), 0);
    EXPECT_EQ(ShellOpenFile(nullptr), 0);
}

// An opener that ends at once with a failure (no program for the file
// type, a file it cannot read) did not open it.
TEST_F(ShellOpenTest, AnOpenerThatFailsAtOnceCountsAsNotOpened) {
    struct Case {
        const char* opener;
        int result;
    };
    for (const Case& c : {Case{"/bin/false", 0}, Case{"/bin/true", 1}}) {
        SetShellOpenProgramForTests(c.opener);
        EXPECT_EQ(ShellOpenFile(u"/tmp/x.txt"), c.result) << c.opener;
    }
}

// The program ignores SIGPIPE for itself; an opener must start with it at
// its default, or it would not end when its output goes away.
TEST_F(ShellOpenTest, TheOpenerDoesNotInheritTheIgnoredSigpipe) {
    SetShellOpenProgramForTests(WF_TEST_DATA_DIR "/record_ignored_signals.sh");
    const auto previous = std::signal(SIGPIPE, SIG_IGN);
    const int opened = ShellOpenFile(u"/tmp/x.txt");
    std::signal(SIGPIPE, previous);
    ASSERT_EQ(opened, 1);
    const std::string mask = Recorded();
    ASSERT_FALSE(mask.empty());
    EXPECT_EQ(std::stoull(mask, nullptr, 16) & (1ull << (SIGPIPE - 1)), 0u) << mask;
}

}  // namespace
}  // namespace wf
