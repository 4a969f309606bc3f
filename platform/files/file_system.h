// File-system services on wide-character paths. Each reports success (true)
// or failure (false).
#pragma once

#include <cstddef>

namespace wf {

bool DeleteFile(const char16_t* path);

// Moves `from` to `to`; fails when `to` already exists.
bool MoveFile(const char16_t* from, const char16_t* to);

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

}  // namespace wf
