#include "platform/files/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>

#include "platform/files/native_path.h"

namespace wf {

namespace {

constexpr long kPollNanoseconds = 5'000'000;

// O_NONBLOCK: a FIFO planted under the lock file's name must not hang us.
int OpenLockFile(const char* path) {
    const int flags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW;
    int descriptor = open(path, flags | O_RDWR | O_CREAT, 0600);
    if (descriptor < 0 && errno == EACCES) {
        // Somebody else's lock file in a shared folder: a read-only
        // descriptor locks just as well.
        descriptor = open(path, flags | O_RDONLY);
    }
    if (descriptor < 0) {
        return -1;
    }
    struct stat info {};
    if (fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(descriptor);
        return -1;
    }
    return descriptor;
}

}  // namespace

FileLock::~FileLock() {
    Unlock();
}

bool FileLock::Lock(const char16_t* lockPath, int timeoutMs) {
    Unlock();
    unavailable_ = false;
    NativePath native{};
    const int descriptor = ToNativePath(lockPath, native) ? OpenLockFile(native.data()) : -1;
    if (descriptor < 0) {
        unavailable_ = true;
        return false;
    }
    // Polled rather than waited for, so that a lock kept for ever by a
    // stuck process ends in an error instead of a hang.
    for (long waited = 0;; waited += kPollNanoseconds / 1'000'000) {
        if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
            descriptor_ = descriptor;
            return true;
        }
        if ((errno != EWOULDBLOCK && errno != EINTR) || waited >= timeoutMs) {
            close(descriptor);
            return false;
        }
        const timespec pause{0, kPollNanoseconds};
        nanosleep(&pause, nullptr);
    }
}

void FileLock::Unlock() {
    if (descriptor_ >= 0) {
        close(descriptor_);  // releases the lock
        descriptor_ = -1;
    }
}

}  // namespace wf
