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

// The absolute path of the file that `path` names with every symbolic link
// followed, zero-terminated into `resolved` of `room` units. False when the
// file does not exist or the path does not fit.
bool ResolveFilePath(const char16_t* path, char16_t* resolved, std::size_t room);

}  // namespace wf
