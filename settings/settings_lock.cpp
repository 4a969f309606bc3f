#include "settings/settings_lock.h"

#include <array>

#include "platform/files/file_system.h"
#include "platform/files/native_path.h"
#include "platform/files/saving_file.h"
#include "settings/program_paths.h"

namespace wf {

namespace {

using LongPath = std::array<char16_t, kNativePathBytes>;

constexpr char16_t kLockSuffix[] = u".lock";

// SettingsLock objects of this process that hold (or stand in for) the lock.
int HoldersInProcess = 0;

// The settings file as saves replace it: a link is followed, so that two
// programs reaching one file by different names share one lock.
bool SettingsTarget(LongPath& target) {
    if (ResolveFilePath(SettingsPath.data(), target.data(), target.size())) {
        return true;
    }
    std::size_t i = 0;
    for (; SettingsPath[i] != 0 && i + 1 < target.size(); ++i) {
        target[i] = SettingsPath[i];
    }
    target[i] = 0;
    return SettingsPath[i] == 0 && i > 0;
}

// ".NAME.lock" beside `target`.
bool LockPathFor(const LongPath& target, LongPath& lock) {
    const int separator = LastSeparatorIndex(target.data());
    const std::size_t nameStart = static_cast<std::size_t>(separator + 1);
    std::size_t out = 0;
    for (; out < nameStart; ++out) {
        lock[out] = target[out];
    }
    lock[out++] = u'.';
    for (std::size_t i = nameStart; target[i] != 0; ++i) {
        if (out + 1 >= lock.size()) {
            return false;
        }
        lock[out++] = target[i];
    }
    for (const char16_t* suffix = kLockSuffix; *suffix != 0; ++suffix) {
        if (out + 1 >= lock.size()) {
            return false;
        }
        lock[out++] = *suffix;
    }
    lock[out] = 0;
    return true;
}

}  // namespace

SettingsLock::~SettingsLock() {
    if (counted_) {
        --HoldersInProcess;
    }
}

bool SettingsLock::Take() {
    if (counted_) {
        return true;
    }
    if (HoldersInProcess > 0) {
        // flock would wait for ourselves: a second descriptor of the same
        // lock file is another holder in its eyes.
        counted_ = true;
        ++HoldersInProcess;
        return true;
    }
    LongPath target{};
    LongPath lock{};
    if (!SettingsTarget(target) || !LockPathFor(target, lock)) {
        return true;
    }
    // An installed copy's first change: the lock's folder is made here.
    CreateUserFolders();
    if (!lock_.Lock(lock.data(), kSettingsLockTimeoutMs)) {
        return lock_.Unavailable();
    }
    counted_ = true;
    ++HoldersInProcess;
    RemoveLeftoverSavingFiles(target.data());
    return true;
}

}  // namespace wf
