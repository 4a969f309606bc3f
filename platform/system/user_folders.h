// The user's own folders for settings and data, by the desktop's
// base-directory rules: $XDG_CONFIG_HOME and $XDG_DATA_HOME when they hold
// an absolute path, else ~/.config and ~/.local/share, with the home folder
// from $HOME or, without it, from the user database.
#pragma once

#include <cstddef>

namespace wf {

enum class UserFolderKind { Config, Data };

// Writes the folder, zero-terminated and without a trailing "/", into
// `folder` (room units). Returns its length, or 0 when no home folder is
// known or the path does not fit.
std::size_t GetUserFolder(UserFolderKind kind, char16_t* folder, std::size_t room);

}  // namespace wf
