// An exclusive lock that several processes take on one lock file before
// they read, change and save a shared file.
//
// The lock is flock(2) on a file of its own: never on the shared file
// itself, which a careful save replaces by a rename, so a lock on it would
// stay with the old, unlinked file. The lock file is created when missing
// and never removed (removing it while another process waits on it would
// let a third one lock a new file of the same name). It holds no data.
#pragma once

namespace wf {

class FileLock {
  public:
    FileLock() = default;
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Takes the lock on `lockPath`, waiting up to `timeoutMs` while another
    // process holds it. False when the lock file cannot be made or opened
    // (`Unavailable` is then true) or the wait ran out.
    bool Lock(const char16_t* lockPath, int timeoutMs);
    void Unlock();
    bool IsLocked() const { return descriptor_ >= 0; }
    // The last Lock failed because there was no lock file to be had, not
    // because another process kept it.
    bool Unavailable() const { return unavailable_; }

  private:
    int descriptor_ = -1;
    bool unavailable_ = false;
};

}  // namespace wf
