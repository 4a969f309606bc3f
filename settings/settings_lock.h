// The lock that every change of the settings file holds, in this process
// and in any other: wordferret-search around its whole read, change and
// save, the window around its save.
//
// It is a lock file of our own beside the settings file, ".NAME.lock"
// (see platform/files/file_lock.h). While it is held, temporary files that
// earlier saves left behind (a process killed outright) are removed.
#pragma once

#include "platform/files/file_lock.h"

namespace wf {

// How long a change waits for another program's change to finish.
inline constexpr int kSettingsLockTimeoutMs = 10'000;

// A lock taken while this process holds it already (the tool's command
// around the dialog's own save) is held at once.
class SettingsLock {
  public:
    SettingsLock() = default;
    ~SettingsLock();
    SettingsLock(const SettingsLock&) = delete;
    SettingsLock& operator=(const SettingsLock&) = delete;

    // Takes the lock for SettingsPath. True when it is held, and also when
    // there is no lock file to be had (a folder nobody may write: no save
    // can succeed there either, and it says why itself). False only when
    // another program kept the lock for the whole wait.
    bool Take();

  private:
    FileLock lock_;
    bool counted_ = false;
};

}  // namespace wf
