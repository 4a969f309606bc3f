// Stop signals become a close request; a second one, or one after the
// message loop, ends the process at once; SIGPIPE never kills. Every case
// runs in a child process, so the handlers never reach the test runner.
#include "platform/shell/stop_signals.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/backends/headless.h"
#include "platform/system/abrupt_end.h"
#include "platform/system/state_reset.h"
#include "platform/windows/default_proc.h"
#include "platform/windows/message_queue.h"
#include "platform/windows/window.h"
#include "tests/support/temp_dir.h"

namespace wf {
namespace {

namespace fs = std::filesystem;

// The watcher thread takes the request; wait for it, boundedly.
bool WaitForStopRequest() {
    for (int i = 0; i < 500 && StopSignalExitStatus() == 0; ++i) {
        usleep(10000);
    }
    return StopSignalExitStatus() != 0;
}

LRESULT ReportCloseProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CLOSE) {
        char16_t title[32] = {};
        GetWindowText(hwnd, title, 32);
        std::string ascii(title, title + GetWindowTextLength(hwnd));
        std::fprintf(stderr, "close %s\n", ascii.c_str());
        std::exit(StopSignalExitStatus());
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

// The children are forked ("fast" death tests): they share the fixture's
// folder with the parent, which checks what they left.
using StopSignalsTest = testing::Test;

TEST_F(StopSignalsTest, EachStopSignalBecomesACloseRequestForTheOldestWindow) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        EXPECT_EXIT(
            {
                ResetProgramStateForTests();
                RegisterClass({0, ReportCloseProc, {}, u"Closing"});
                CreateWindow(u"Closing", u"older", WS_VISIBLE, 0, 0, 50, 50, {}, 0);
                CreateWindow(u"Closing", u"younger", WS_VISIBLE, 0, 0, 50, 50, {}, 0);
                RunUntilIdle();
                WatchStopSignals();
                kill(getpid(), signal);
                if (WaitForStopRequest()) {
                    RunUntilIdle();
                }
                std::exit(1);  // no close request came
            },
            testing::ExitedWithCode(128 + signal), "^close older\n$")
            << "signal " << signal;
    }
}

TEST_F(StopSignalsTest, ARequestWaitsForAWindowToClose) {
    EXPECT_EXIT(
        {
            ResetProgramStateForTests();
            WatchStopSignals();
            kill(getpid(), SIGTERM);
            WaitForStopRequest();
            RunUntilIdle();  // nothing to close yet: the request stays
            RegisterClass({0, ReportCloseProc, {}, u"Closing"});
            CreateWindow(u"Closing", u"late", WS_VISIBLE, 0, 0, 50, 50, {}, 0);
            RunUntilIdle();
            std::exit(1);
        },
        testing::ExitedWithCode(128 + SIGTERM), "^close late\n$");
}

class AbruptStopTest : public StopSignalsTest {
  protected:
    void SetUp() override { test::WriteFileBytes(socket_, "socket stand-in"); }

    test::TempDir folder_;
    const fs::path socket_ = folder_ / "Wordferret.instance";
};

// A shutdown that hangs (here: nobody takes the request) gives way to the
// second signal, which ends the process without running anything more.
TEST_F(AbruptStopTest, ASecondStopSignalEndsAtOnceAndRemovesTheSocket) {
    EXPECT_EXIT(
        {
            RemoveOnAbruptEnd(socket_.c_str());
            WatchStopSignals();
            kill(getpid(), SIGTERM);
            WaitForStopRequest();
            kill(getpid(), SIGINT);
            sleep(5);
            std::exit(1);
        },
        testing::ExitedWithCode(128 + SIGINT), "^$");
    EXPECT_FALSE(fs::exists(socket_));
}

TEST_F(AbruptStopTest, PastTheMessageLoopTheFirstSignalEndsAtOnce) {
    EXPECT_EXIT(
        {
            RemoveOnAbruptEnd(socket_.c_str());
            WatchStopSignals();
            EndAtOnceOnStopSignal();
            kill(getpid(), SIGHUP);
            sleep(5);
            std::exit(1);
        },
        testing::ExitedWithCode(128 + SIGHUP), "^$");
    EXPECT_FALSE(fs::exists(socket_));
}

TEST_F(StopSignalsTest, AWriteToAClosedPipeFailsInsteadOfKilling) {
    EXPECT_EXIT(
        {
            WatchStopSignals();
            int ends[2];
            if (pipe(ends) != 0) {
                std::exit(2);
            }
            close(ends[0]);
            const bool failed = write(ends[1], "x", 1) < 0 && errno == EPIPE;
            std::exit(failed ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

// nohup and a script's background jobs start a program with the signal
// ignored; that wish stands, while the other stop signals still work.
TEST_F(StopSignalsTest, ASignalIgnoredAtStartStaysIgnored) {
    EXPECT_EXIT(
        {
            std::signal(SIGHUP, SIG_IGN);
            WatchStopSignals();
            kill(getpid(), SIGHUP);
            usleep(200000);
            if (StopSignalExitStatus() != 0 || std::signal(SIGHUP, SIG_IGN) != SIG_IGN) {
                std::exit(1);
            }
            kill(getpid(), SIGTERM);
            std::exit(WaitForStopRequest() ? 0 : 2);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace wf
