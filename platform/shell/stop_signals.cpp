#include "platform/shell/stop_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <mutex>
#include <system_error>
#include <thread>

#include "platform/backends/backend.h"
#include "platform/system/abrupt_end.h"
#include "platform/windows/input.h"

namespace wf {

namespace {

constexpr int kStopSignals[] = {SIGTERM, SIGINT, SIGHUP};
// The shell's convention for "ended by signal N".
constexpr int kSignalExitBase = 128;

int PipeRead = -1;
int PipeWrite = -1;

std::atomic<int> FirstSignal{0};
std::atomic<bool> RequestPending{false};
// Held by the watcher while it wakes the back end, and by the program's
// thread when it leaves its loop: no wake-up reaches a back end that is
// being torn down.
std::mutex WakeMutex;
bool EndAtOnce = false;

void OnStopSignal(int signal) {
    const int saved = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = write(PipeWrite, &number, 1);
    errno = saved;
}

void WatchPipe() {
    for (;;) {
        unsigned char number = 0;
        const ssize_t n = read(PipeRead, &number, 1);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return;
        }
        const std::lock_guard<std::mutex> lock(WakeMutex);
        if (EndAtOnce || FirstSignal.load() != 0) {
            EndProcessAbruptly(nullptr, kSignalExitBase + number);
        }
        FirstSignal = number;
        RequestPending = true;
        WakeMainThread();
    }
}

}  // namespace

bool WatchStopSignals() {
    std::signal(SIGPIPE, SIG_IGN);
    if (PipeRead >= 0) {
        return true;
    }
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) {
        return false;
    }
    // The handler must never block, not even on a full pipe.
    fcntl(ends[1], F_SETFL, O_NONBLOCK);
    PipeRead = ends[0];
    PipeWrite = ends[1];
    try {
        std::thread(WatchPipe).detach();
    } catch (const std::system_error&) {
        close(PipeRead);
        close(PipeWrite);
        PipeRead = PipeWrite = -1;
        return false;
    }
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : kStopSignals) {
        // One ignored on entry stays ignored, as whoever started us asked
        // (nohup for SIGHUP, a script's background job for SIGINT).
        struct sigaction inherited {};
        if (sigaction(signal, nullptr, &inherited) == 0 && inherited.sa_handler == SIG_IGN) {
            continue;
        }
        sigaction(signal, &action, nullptr);
    }
    return true;
}

int StopSignalExitStatus() {
    const int signal = FirstSignal.load();
    return signal != 0 ? kSignalExitBase + signal : 0;
}

void DeliverPendingStopRequest() {
    // Only one request is ever made, so a plain load and store will do.
    if (RequestPending.load() && DeliverCloseRequest()) {
        RequestPending = false;
    }
}

void EndAtOnceOnStopSignal() {
    const std::lock_guard<std::mutex> lock(WakeMutex);
    EndAtOnce = true;
}

}  // namespace wf
