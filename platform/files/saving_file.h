// The temporary file of a careful save: the new content goes into it, and
// it is then renamed over the file it replaces.
//
// It is named after that file, ".NAME.saving-XXXXXX" in the same folder, so
// that a user can tell whose it is, and so that the next save can find one
// left by a process that was killed outright (SIGKILL, a power cut). While
// it exists it is claimed: a stop signal (SIGTERM, SIGINT, SIGHUP) that
// ends the process removes it first, and so does an abrupt end
// (platform/system/abrupt_end.h). Where the program handles those signals
// itself (the window), its own handler leaves the save to finish.
#pragma once

#include <array>
#include <cstddef>

#include "platform/files/native_path.h"

namespace wf {

class SavingFile {
  public:
    SavingFile() = default;
    // Removes the file unless it replaced its target.
    ~SavingFile();
    SavingFile(const SavingFile&) = delete;
    SavingFile& operator=(const SavingFile&) = delete;

    // Creates the empty temporary file beside `target` (a full path).
    bool Create(const char16_t* target);
    const char16_t* Path() const { return path_.data(); }
    // Renames the file over `target` in one step (ReplaceFile); afterwards
    // there is nothing left to remove.
    bool Replace(const char16_t* target);
    // Removes the file now.
    void Remove();

  private:
    std::array<char16_t, kNativePathBytes> path_{};
    int slot_ = -1;
};

// Removes the temporary files that saves of `target` left behind. Only
// for a caller that holds the lock every save of `target` takes: without
// it, another process's save in progress would lose its file.
void RemoveLeftoverSavingFiles(const char16_t* target);

// Removes every claimed temporary file; async-signal-safe.
void RemoveClaimedSavingFiles();

}  // namespace wf
