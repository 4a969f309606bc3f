#include "platform/shell/shell_open.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/text/utf_conversion.h"

extern char** environ;

namespace wf {

namespace {

constexpr int kOpenerVerdictMs = 1000;
constexpr int kPollMs = 10;

inline std::string OpenerProgram = "xdg-open";
inline std::vector<pid_t> Running;

// Openers that have finished are reaped here so that none lingers.
void ReapFinished() {
    // With WNOHANG, 0 means still running and keeps the pid; the pid itself (just reaped) or -1
    // (nothing to wait for) drops it.
    std::erase_if(Running, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

}  // namespace

int ShellOpenFile(const char16_t* path) {
    ReapFinished();
    if (path == nullptr || path[0] == 0) {
        return 0;
    }
    std::size_t units = 0;
    while (path[units] != 0) {
        ++units;
    }
    std::string file(units * 3 + 2, '\0');
    const std::size_t bytes =
        Utf16ToUtf8(path, units, reinterpret_cast<std::uint8_t*>(file.data()), file.size());
    if (bytes == 0) {
        return 0;
    }
    file.resize(bytes);
    if (file[0] == '-') {
        file.insert(0, "./");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::string program = OpenerProgram;
    char* argv[] = {program.data(), file.data(), nullptr};
    // We ignore SIGPIPE; the opener must not inherit that.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, program.c_str(), &actions, &attributes, argv, environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        return 0;
    }
    // An opener that cannot open the file says so by ending at once with
    // a failure; one that is still busy after a moment has taken the file.
    for (int waited = 0; waited < kOpenerVerdictMs; waited += kPollMs) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 1 : 0;
        }
        const timespec pause{0, kPollMs * 1'000'000L};
        nanosleep(&pause, nullptr);
    }
    Running.push_back(pid);
    return 1;
}

void SetShellOpenProgramForTests(const char* program) {
    OpenerProgram = program != nullptr ? program : "xdg-open";
}

}  // namespace wf
