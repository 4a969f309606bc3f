// A second start hands over to the first across two processes; other users
// and other requests are refused.
#include "platform/shell/single_instance.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/backends/headless.h"
#include "platform/drawing/gdi_objects.h"
#include "platform/system/state_reset.h"
#include "platform/windows/default_proc.h"
#include "platform/windows/message_queue.h"
#include "platform/windows/window.h"
#include "tests/support/lookup_from_thread.h"
#include "tests/support/scoped_environment.h"

extern char** environ;

namespace wf {
namespace {

namespace fs = std::filesystem;

// The program's activation command, as the helper process names it too.
constexpr int kActivationCommand = 6008;
constexpr int kLookupCommand = 6014;
int CommandsSeen = 0;
// What the window did with each look-up command: the look-ups it took, or
// none when it leaves them waiting.
bool AnswerLookups = true;
std::vector<LookupRequest> LookupsTaken;

LRESULT InstanceProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND && LOWORD(wParam) == kActivationCommand) {
        ++CommandsSeen;
    }
    LookupRequest request;
    int ticket = -1;
    if (message == WM_COMMAND && LOWORD(wParam) == kLookupCommand && AnswerLookups &&
        TakeHandedLookup(&request, &ticket)) {
        LookupsTaken.push_back(request);
        const std::u16string text = request.fromSelection ? u"the selection" : request.expression;
        AnswerHandedLookup(ticket, LookupAnswer::NoHits, u"none for " + text);
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

LookupReply LookUp(const LookupRequest& request, int waitMs) {
    return test::LookUpFromThread(u"WfInstanceTest", request, waitMs);
}

// Runs the helper as a second process and returns its exit code, keeping
// this process's queue running meanwhile.
int InHelper(std::vector<std::string> args) {
    args.insert(args.begin(), WF_INSTANCE_HELPER);
    std::vector<char*> argv;
    for (std::string& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        return -1;
    }
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        RunUntilIdle();
        usleep(2000);
    }
    RunUntilIdle();
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class SingleInstanceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        runtime_ = fs::temp_directory_path() / ("wf_runtime_" + std::to_string(getpid()));
        fs::create_directories(runtime_);
        fs::permissions(runtime_, fs::perms::owner_all);
        setenv("XDG_RUNTIME_DIR", runtime_.c_str(), 1);
        setenv("WF_BACKEND", "headless", 1);
        ResetProgramStateForTests();
        SetInstanceSharingForTests(true);
        EnableSingleInstance(kActivationCommand);
        EnableHandedLookups(kLookupCommand);
        CommandsSeen = 0;
        AnswerLookups = true;
        LookupsTaken.clear();
        ASSERT_TRUE(
            RegisterClass({0, InstanceProc, GetStockObject(WHITE_BRUSH), u"WfInstanceTest"}));
        window_ = CreateWindow(u"WfInstanceTest", u"", WS_VISIBLE, CW_USEDEFAULT, CW_USEDEFAULT,
                               CW_USEDEFAULT, CW_USEDEFAULT, {}, 0);
        ASSERT_TRUE(ListenForSecondStart(window_));
    }
    void TearDown() override {
        StopListeningForSecondStart();
        SetExpectedPeerUidForTests(getuid());
        fs::remove_all(runtime_);
        unsetenv("XDG_RUNTIME_DIR");
    }

    fs::path runtime_;
    HWND window_;
};

TEST_F(SingleInstanceTest, ASecondStartHandsOverToTheFirst) {
    const HWND popup = CreateWindow(u"WfInstanceTest", u"", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10, {},
                                    0);  // something else in front
    ASSERT_EQ(GetForegroundWindow(), popup);
    EXPECT_EQ(InHelper({"handover"}), 0);
    EXPECT_EQ(CommandsSeen, 1);
    EXPECT_EQ(GetForegroundWindow(), window_);
    // The socket lives in the runtime folder, for the user only.
    struct stat st {};
    ASSERT_EQ(stat(InstanceSocketPath(u"WfInstanceTest").c_str(), &st), 0);
    EXPECT_TRUE(S_ISSOCK(st.st_mode));
    EXPECT_EQ(st.st_mode & 0077, 0u);
}

// Another session of the same user has a display of its own: a start there
// opens its own window instead of handing over to one it cannot see.
TEST_F(SingleInstanceTest, AStartOnAnotherDisplayFindsNoInstance) {
    const std::string here = InstanceSocketPath(u"WfInstanceTest");
    test::ScopedEnvironment environment;
    environment.Set("DISPLAY", "remote:5.0");
    const std::string there = InstanceSocketPath(u"WfInstanceTest");
    EXPECT_EQ(there, runtime_.string() + "/WfInstanceTest@remote_5_0.instance");
    EXPECT_NE(there, here);
    EXPECT_EQ(InHelper({"handover"}), 2);  // found nobody
    EXPECT_EQ(CommandsSeen, 0);
    // Without an X display, the Wayland display names the session.
    environment.Set("DISPLAY", nullptr);
    environment.Set("WAYLAND_DISPLAY", "wayland-1");
    EXPECT_EQ(InstanceSocketPath(u"WfInstanceTest"),
              runtime_.string() + "/WfInstanceTest@wayland-1.instance");
    environment.Set("WAYLAND_DISPLAY", nullptr);
    EXPECT_EQ(InstanceSocketPath(u"WfInstanceTest"),
              runtime_.string() + "/WfInstanceTest.instance");
}

// Without a runtime folder the socket goes into a folder of the user's own
// under the temporary folder, named after the class as the socket is; a
// folder there that others may enter is not used.
TEST_F(SingleInstanceTest, WithoutARuntimeFolderTheClassNamesAPrivateFolder) {
    const fs::path temporary = runtime_ / "tmp";
    fs::create_directories(temporary);
    test::ScopedEnvironment environment;
    environment.Set("XDG_RUNTIME_DIR", nullptr);
    environment.Set("TMPDIR", temporary.c_str());
    environment.Set("DISPLAY", ":7");
    const std::string uid = std::to_string(getuid());
    EXPECT_EQ(InstanceSocketPath(u"Some Program"),
              (temporary / ("Some_Program-" + uid) / "Some_Program@_7.instance").string());
    EXPECT_EQ(fs::status(temporary / ("Some_Program-" + uid)).permissions(), fs::perms::owner_all);
    EXPECT_EQ(InstanceSocketPath(u"Other"),
              (temporary / ("Other-" + uid) / "Other@_7.instance").string());

    fs::permissions(temporary / ("Other-" + uid), fs::perms::group_exec, fs::perm_options::add);
    EXPECT_EQ(InstanceSocketPath(u"Other"), "");
}

TEST_F(SingleInstanceTest, AnyOtherRequestIsRefused) {
    for (const char* request : {"activate 6008", "activate now", "activat", "", "hello"}) {
        EXPECT_EQ(InHelper({"raw", request}), 0) << request;  // answered "no"
    }
    // Other messages never travel to another process.
    EXPECT_EQ(InHelper({"other-messages"}), 0);
    EXPECT_EQ(CommandsSeen, 0);
    // The listener still serves a proper request afterwards.
    EXPECT_EQ(InHelper({"raw", "activate"}), 1);
    EXPECT_EQ(CommandsSeen, 1);
}

TEST_F(SingleInstanceTest, ALookUpReachesTheWindowAndItsAnswerTheSecondStart) {
    const HWND popup =
        CreateWindow(u"WfInstanceTest", u"", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10, {}, 0);
    ASSERT_EQ(GetForegroundWindow(), popup);
    const LookupReply reply = LookUp({false, u"Stra\u00DFe"}, 5000);
    EXPECT_EQ(reply.delivery, LookupDelivery::Answered);
    EXPECT_EQ(reply.answer, LookupAnswer::NoHits);
    EXPECT_EQ(reply.statusText,
              "none for Stra\xC3\x9F"
              "e");
    ASSERT_EQ(LookupsTaken.size(), 1u);
    EXPECT_EQ(LookupsTaken[0].expression, u"Stra\u00DFe");
    EXPECT_EQ(GetForegroundWindow(), window_);  // raised as for the activation
    EXPECT_EQ(CommandsSeen, 0);

    const LookupReply selection = LookUp({true, u""}, 5000);
    EXPECT_EQ(selection.statusText, "none for the selection");
    ASSERT_EQ(LookupsTaken.size(), 2u);
    EXPECT_TRUE(LookupsTaken[1].fromSelection);
}

TEST_F(SingleInstanceTest, ALookUpNotAnsweredEndsInTimeOrWhenTheWindowGoes) {
    AnswerLookups = false;
    // Not waited for: taken is all the second start learns.
    EXPECT_EQ(LookUp({false, u"haus"}, 0).delivery, LookupDelivery::Accepted);
    // Waited for a while: the second start gives up.
    EXPECT_EQ(LookUp({false, u"haus"}, 300).delivery, LookupDelivery::TimedOut);
    // The window goes while a start waits: the connection closes.
    std::atomic<bool> done{false};
    LookupReply reply;
    std::thread second([&] {
        reply = SendLookupRequest(u"WfInstanceTest", {false, u"haus"}, 5000);
        done = true;
    });
    while (!done) {
        RunUntilIdle();
        usleep(20000);
        StopListeningForSecondStart();
    }
    second.join();
    EXPECT_EQ(reply.delivery, LookupDelivery::NoAnswer);
    EXPECT_TRUE(LookupsTaken.empty());
}

TEST_F(SingleInstanceTest, AMalformedLookUpIsRefusedAndLogged) {
    for (const char* request : {"search ", "search a\tb", "selection now", "search"}) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(InHelper({"raw", request}), 0) << request;  // answered "no"
        const std::string logged = testing::internal::GetCapturedStderr();
        EXPECT_NE(logged.find("ignored a malformed request from a second start"), std::string::npos)
            << request << ": " << logged;
    }
    EXPECT_TRUE(LookupsTaken.empty());
    // A start that only looks whether somebody listens sends nothing and
    // is not logged.
    testing::internal::CaptureStderr();
    EXPECT_TRUE(FindRunningInstance(u"WfInstanceTest"));
    usleep(100000);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // Until the program takes look-ups, a well-formed one is refused too.
    EnableHandedLookups(0);
    EXPECT_EQ(LookUp({false, u"haus"}, 1000).delivery, LookupDelivery::Refused);
    EnableHandedLookups(kLookupCommand);
    EXPECT_EQ(LookUp({false, u"haus"}, 1000).delivery, LookupDelivery::Answered);
}

TEST_F(SingleInstanceTest, APeerOfAnotherUserIsRefused) {
    SetExpectedPeerUidForTests(getuid() + 1);  // as if every peer were someone else
    EXPECT_EQ(InHelper({"handover"}), 3);
    EXPECT_EQ(CommandsSeen, 0);
    EXPECT_EQ(LookUp({false, u"haus"}, 1000).delivery, LookupDelivery::Refused);
    EXPECT_TRUE(LookupsTaken.empty());
}

TEST_F(SingleInstanceTest, AProcessRunningAsAnotherUserCannotHandOver) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "needs root to run a child as another user";
    }
    const int code = InHelper({"as-user", "65534", "handover"});
    EXPECT_NE(code, 0);
    EXPECT_NE(code, 4);  // it did become the other user
    EXPECT_EQ(CommandsSeen, 0);
}

TEST_F(SingleInstanceTest, ALiveListenerIsKeptAndAStaleSocketReplaced) {
    EXPECT_EQ(InHelper({"listen"}), 0);  // the live one stays
    StopListeningForSecondStart();
    // A socket file nobody answers on, as a crashed instance leaves it.
    const std::string path = InstanceSocketPath(u"WfInstanceTest");
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    close(fd);
    ASSERT_TRUE(fs::exists(path));
    EXPECT_EQ(InHelper({"handover"}), 2);  // nobody runs
    EXPECT_EQ(InHelper({"listen"}), 1);    // and the stale file is taken over
}

TEST_F(SingleInstanceTest, TestProcessesDoNotFindEachOther) {
    ResetProgramStateForTests();           // as every other GUI test does
    EXPECT_EQ(InHelper({"handover"}), 2);  // our listener is gone
    EXPECT_FALSE(FindRunningInstance(u"WfInstanceTest"));
    EXPECT_FALSE(ListenForSecondStart(CreateWindow(u"WfInstanceTest", u"", 0, 0, 0, 1, 1, {}, 0)));
}

}  // namespace
}  // namespace wf
