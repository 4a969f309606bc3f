/*
 * Creates a hidden temporary file beside a target, to be renamed over it by Replace or deleted by
 * Remove, which the destructor calls as well. While the file exists, its path normally stands in a
 * small table of claims, and a stop signal handled here deletes the claimed files before the
 * process ends. Files that were left behind all the same are found again by their name pattern in
 * RemoveLeftoverSavingFiles.
 */
#include "platform/files/saving_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstring>

#include "platform/files/file_system.h"

namespace wf {

namespace {

constexpr char16_t kSavingInfix[] = u".saving-";
constexpr std::size_t kUniqueLength = 6;  // what CreateTemporaryFile appends
// A window save and a state save may overlap with an export in the tool;
// more at once never happens.
constexpr int kSlots = 4;

// The path is kept in the system's form, so that the signal handler can pass it to unlink without
// converting anything.
struct Claim {
    std::atomic<bool> armed{false};
    NativePath path{};
};
Claim Claims[kSlots];

std::atomic<bool> HandlersInstalled{false};

void OnStopSignal(int signal) {
    // Must come first, because the signal raised again below ends the process.
    RemoveClaimedSavingFiles();
    // The signal's own effect follows once this handler returns.
    std::signal(signal, SIG_DFL);
    raise(signal);
}

// Only where nobody handles the stop signals already: the window's own
// watcher lets a save finish before it closes.
void InstallHandlers() {
    if (HandlersInstalled.exchange(true)) {
        return;
    }
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        struct sigaction current {};
        // A signal that is ignored or already handled keeps its setting; SIGHUP under nohup, for
        // example, stays ignored.
        if (sigaction(signal, nullptr, &current) != 0 || current.sa_handler != SIG_DFL ||
            (current.sa_flags & SA_SIGINFO) != 0) {
            continue;
        }
        struct sigaction action {};
        action.sa_handler = OnStopSignal;
        sigemptyset(&action.sa_mask);
        sigaction(signal, &action, nullptr);
    }
}

// Returns -1 when the table is full or the path cannot be converted. Create then still succeeds,
// but a stop signal will not remove that file.
int TakeSlot(const char16_t* path) {
    NativePath native{};
    if (!ToNativePath(path, native)) {
        return -1;
    }
    for (int i = 0; i < kSlots; ++i) {
        if (!Claims[i].armed.load()) {
            Claims[i].path = native;
            // Armed only after the path is complete, so that the handler does not unlink a
            // half-copied name.
            Claims[i].armed.store(true);
            return i;
        }
    }
    return -1;
}

// ".NAME.saving-" for the file name of `target`, in `prefix`.
bool SavingPrefix(const char16_t* target, std::array<char16_t, kNativePathBytes>& prefix,
                  std::array<char16_t, kNativePathBytes>& folder) {
    // For "/d/a.txt" nameStart is 3 and nameLength 5, which gives the folder "/d/" and the prefix
    // ".a.txt.saving-".
    std::size_t length = 0;
    std::size_t nameStart = 0;
    for (; target[length] != 0; ++length) {
        if (target[length] == u'/') {
            nameStart = length + 1;
        }
    }
    const std::size_t nameLength = length - nameStart;
    const std::size_t infixLength = sizeof(kSavingInfix) / sizeof(char16_t) - 1;
    // A target that ends in a slash has no file name and is refused.
    if (nameLength == 0 || 2 + nameStart + nameLength + infixLength >= prefix.size()) {
        return false;
    }
    if (nameStart == 0) {
        folder[0] = u'.';  // a bare name lies in the working folder
        folder[1] = 0;
    } else {
        std::copy(target, target + nameStart, folder.begin());
        folder[nameStart] = 0;
    }
    prefix[0] = u'.';
    std::copy(target + nameStart, target + length, prefix.begin() + 1);
    // The extra unit copied is the terminator.
    std::copy(kSavingInfix, kSavingInfix + infixLength + 1, prefix.begin() + 1 + nameLength);
    return true;
}

}  // namespace

SavingFile::~SavingFile() {
    Remove();
}

bool SavingFile::Create(const char16_t* target) {
    Remove();
    std::array<char16_t, kNativePathBytes> prefix{};
    std::array<char16_t, kNativePathBytes> folder{};
    if (!SavingPrefix(target, prefix, folder)) {
        return false;
    }
    InstallHandlers();
    // No stop signal may come between the creation and the claim.
    sigset_t stops;
    sigset_t previous;
    sigemptyset(&stops);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        sigaddset(&stops, signal);
    }
    pthread_sigmask(SIG_BLOCK, &stops, &previous);
    const bool created =
        CreateTemporaryFile(folder.data(), prefix.data(), path_.data(), path_.size());
    if (created) {
        slot_ = TakeSlot(path_.data());
    } else {
        // An empty path_ is how Replace and Remove know that there is no file.
        path_[0] = 0;
    }
    // Restores the caller's mask instead of unblocking, so signals the caller had blocked stay
    // blocked. A stop signal held back meanwhile arrives now and finds the claim in place.
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    return created;
}

// After a failure the file and its claim remain, so the caller may try again or leave the deletion
// to Remove.
bool SavingFile::Replace(const char16_t* target) {
    if (path_[0] == 0 || !ReplaceFile(path_.data(), target)) {
        return false;
    }
    // The file now bears the target's name. A stop signal before the claim is released merely
    // tries to unlink a name that is gone.
    path_[0] = 0;
    if (slot_ >= 0) {
        Claims[slot_].armed.store(false);
        slot_ = -1;
    }
    return true;
}

void SavingFile::Remove() {
    if (path_[0] != 0) {
        // Deleted before the claim is given up, so that a stop signal in between still covers the
        // file.
        DeleteFile(path_.data());
        path_[0] = 0;
    }
    if (slot_ >= 0) {
        Claims[slot_].armed.store(false);
        slot_ = -1;
    }
}

void RemoveLeftoverSavingFiles(const char16_t* target) {
    std::array<char16_t, kNativePathBytes> prefix{};
    std::array<char16_t, kNativePathBytes> folder{};
    NativePath nativePrefix{};
    NativePath nativeFolder{};
    if (!SavingPrefix(target, prefix, folder) || !ToNativePath(prefix.data(), nativePrefix) ||
        !ToNativePath(folder.data(), nativeFolder)) {
        return;
    }
    DIR* listing = opendir(nativeFolder.data());
    if (listing == nullptr) {
        return;
    }
    const std::size_t prefixLength = std::strlen(nativePrefix.data());
    while (const dirent* entry = readdir(listing)) {
        // The exact length spares longer names with the same start: for the target "a" the prefix
        // has 10 bytes, so only names of 16 bytes match.
        if (std::strncmp(entry->d_name, nativePrefix.data(), prefixLength) == 0 &&
            std::strlen(entry->d_name) == prefixLength + kUniqueLength) {
            unlinkat(dirfd(listing), entry->d_name, 0);
        }
    }
    closedir(listing);
}

// Runs inside the signal handler, so it must keep to what is permitted there, such as lock-free
// atomics and unlink. Claims stay armed, as their owners release them.
void RemoveClaimedSavingFiles() {
    for (Claim& claim : Claims) {
        if (claim.armed.load()) {
            unlink(claim.path.data());
        }
    }
}

}  // namespace wf
