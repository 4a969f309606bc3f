// File-system services on wide-character paths. Each reports success (true)
// or failure (false).
#pragma once

#include <cstddef>
#include <cstdint>

namespace wf {

bool DeleteFile(const char16_t* path);

// Moves `from` to `to`; fails when `to` already exists.
bool MoveFile(const char16_t* from, const char16_t* to);

// Renames `from` over `to` in one step: afterwards `to` is either the old
// file or the new one, never missing. Both must lie on one file system.
// The folder's entry is then flushed to disk as well.
bool ReplaceFile(const char16_t* from, const char16_t* to);

// Creates a new empty file named `prefix` plus a unique ending in `folder`
// and writes its path (zero-terminated) into `path`, which holds `room`
// units. False when nothing was created.
bool CreateTemporaryFile(const char16_t* folder, const char16_t* prefix, char16_t* path,
                         std::size_t room);

// True when `path` names an existing folder.
bool FolderExists(const char16_t* path);

// Creates every missing folder of `path`, each readable by its owner only
// (mode 0700); folders that exist keep their mode. True when `path` is a
// folder afterwards.
bool CreatePrivateFolders(const char16_t* path);

enum class FileState {
    Missing,  // nothing by that name (a link to nothing counts as missing)
    Present,  // an existing file (links followed)
    Unknown,  // it could not be told: the name may well exist
};

// What stands at `path`, and for a present file its permission bits.
FileState QueryFile(const char16_t* path, std::uint32_t* mode);

// Gives `path` the permission bits `mode`.
bool SetFileMode(const char16_t* path, std::uint32_t mode);

// True when `path` opens for reading; the probe opens without blocking,
// so a FIFO without a writer counts as there, and closes at once. A
// folder does not count.
bool CanOpenForReading(const char16_t* path);

// True when the user may write to the file at `path`: the system allows
// it and the file has a write permission bit at all (a file made read-only
// with chmod a-w counts as read-only for root as well).
bool FileIsWritable(const char16_t* path);

// True when the user may create files in the folder `path`.
bool FolderIsWritable(const char16_t* path);

// Cuts the file at `path` back to `length` bytes.
bool TruncateFile(const char16_t* path, long length);

// True when both paths name one existing file (the same device and inode),
// whatever links or spellings lead there.
bool IsSameFile(const char16_t* first, const char16_t* second);

// The absolute path of the file that `path` names with every symbolic link
// followed, zero-terminated into `resolved` of `room` units. False when the
// file does not exist or the path does not fit.
bool ResolveFilePath(const char16_t* path, char16_t* resolved, std::size_t room);

}  // namespace wf
