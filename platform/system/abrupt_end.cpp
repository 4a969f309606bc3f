#include "platform/system/abrupt_end.h"

#include <unistd.h>

#include <array>
#include <atomic>
#include <cstring>

#include "platform/files/saving_file.h"

namespace wf {

namespace {

// Written on the program's thread before `Armed` is set; read by whoever
// ends the process (a signal watcher thread, the display error handler).
std::array<char, 256> RemovalPath{};
std::atomic<bool> Armed{false};

void WriteAll(int fd, const char* text) {
    std::size_t left = std::strlen(text);
    while (left > 0) {
        const ssize_t n = write(fd, text, left);
        if (n <= 0) {
            return;
        }
        text += n;
        left -= static_cast<std::size_t>(n);
    }
}

}  // namespace

bool RemoveOnAbruptEnd(const char* path) {
    Armed.store(false, std::memory_order_release);
    if (path == nullptr || std::strlen(path) >= RemovalPath.size()) {
        return false;
    }
    std::strcpy(RemovalPath.data(), path);
    Armed.store(true, std::memory_order_release);
    return true;
}

void ForgetRemoveOnAbruptEnd() {
    Armed.store(false, std::memory_order_release);
}

void EndProcessAbruptly(const char* message, int status) {
    if (message != nullptr) {
        WriteAll(STDERR_FILENO, message);
    }
    if (Armed.load(std::memory_order_acquire)) {
        unlink(RemovalPath.data());
    }
    // A save cut short leaves no temporary file.
    RemoveClaimedSavingFiles();
    _exit(status);
}

}  // namespace wf
