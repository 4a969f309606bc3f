// wordferret-search in a terminal: colour in auto mode and the rewritten
// progress line, seen through a pseudo-terminal that stands for both output
// streams.
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"
#include "tests/tools/tool_folder_fixture.h"

namespace wf {
namespace {

struct TerminalRun {
    // Stays -1 when no child could be started or a signal ended it, so it cannot be taken for a
    // real exit status, which is 0 to 255.
    int exitStatus = -1;
    std::string shown;  // standard output and standard error as the terminal got them
};

// Runs the tool on a pseudo-terminal; noColor null leaves NO_COLOR unset.
TerminalRun RunInTerminal(const std::string& program, const std::vector<std::string>& arguments,
                          const char* noColor) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : arguments) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);

    TerminalRun run;
    int master = -1;
    const pid_t child = forkpty(&master, nullptr, nullptr, nullptr);
    if (child < 0) {
        ADD_FAILURE() << "forkpty failed";
        return run;
    }
    if (child == 0) {
        if (noColor != nullptr) {
            // Changed in the child only; the test process keeps its own environment for later
            // runs.
            setenv("NO_COLOR", noColor, 1);
        } else {
            unsetenv("NO_COLOR");
        }
        execv(program.c_str(), argv.data());
        // Reached only if execv failed. _exit skips the exit handlers and stream buffers copied
        // from the parent, and 127 shows up as the run's exit status.
        _exit(127);
    }
    char buffer[4096];
    // The terminal is read to its end before the child is waited for. The other way round, a child
    // that filled the terminal's buffer would block and waitpid would never return.
    for (;;) {
        const ssize_t n = read(master, buffer, sizeof buffer);
        if (n > 0) {
            run.shown.append(buffer, static_cast<std::size_t>(n));
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            break;  // EIO once the child has closed the terminal
        }
    }
    close(master);
    int status = 0;
    waitpid(child, &status, 0);
    run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

class TerminalTest : public test::ToolFolderTest {
  protected:
    void SetUp() override {
        ToolFolderTest::SetUp();
        test::WriteFileBytes(dir_ / "wordferret.ini",
                             "[Test]\nDataBase=de-en.txt\nSwitchLanguage=0\n");
        // One hit and 2100 other entries make 2101, enough to pass 1024 and 2048 but not 3072, so
        // two progress updates are due.
        std::string text = "Maus :: mouse\n";
        for (int i = 0; i < 2100; ++i) {
            text += "Wort :: word\n";
        }
        test::WriteFileBytes(dir_ / "de-en.txt", text);
    }
    TerminalRun Run(const std::vector<std::string>& arguments, const char* noColor = nullptr) {
        return RunInTerminal(tool_.string(), arguments, noColor);
    }
};

TEST_F(TerminalTest, AutoColourOnATerminalUnlessNoColorIsSet) {
    const TerminalRun coloured = Run({"maus"});
    EXPECT_EQ(coloured.exitStatus, 0);
    EXPECT_TRUE(Contains(coloured.shown, "\x1b[1mMaus\x1b[22m\r\n  mouse\r\n")) << coloured.shown;

    // An empty value counts as set, too.
    for (const char* value : {"1", ""}) {
        const TerminalRun plain = Run({"maus"}, value);
        EXPECT_EQ(plain.exitStatus, 0);
        EXPECT_TRUE(Contains(plain.shown, "Maus\r\n  mouse\r\n")) << plain.shown;
        EXPECT_FALSE(Contains(plain.shown, "\x1b[1m")) << "NO_COLOR='" << value << "'";
    }
    // NO_COLOR is unset here, so the option alone must turn the colour off.
    EXPECT_FALSE(Contains(Run({"--color", "never", "maus"}).shown, "\x1b[1m"));
}

TEST_F(TerminalTest, ProgressIsRewrittenOnOneLine) {
    const TerminalRun run = Run({"--count", "zebra"});
    EXPECT_EQ(run.exitStatus, 1);
    // One unbroken string, so nothing may come between the updates. \r goes back to the first
    // column and \x1b[K clears to the line's end, so a shorter text leaves no remains.
    EXPECT_TRUE(Contains(run.shown,
                         "\r\x1b[KSearching: 0 hits of 1024"
                         "\r\x1b[KSearching: 0 hits of 2048"
                         "\r\x1b[KSearch ended: 0 hits of 2101\r\n"))
        << run.shown;
}

}  // namespace
}  // namespace wf
