// The user's own folders for settings, data and state, by the desktop's
// base-directory rules: $XDG_CONFIG_HOME, $XDG_DATA_HOME and $XDG_STATE_HOME
// when they hold an absolute path, else ~/.config, ~/.local/share and
// ~/.local/state, with the home folder from $HOME or, without it, from the
// user database.
#pragma once

#include <cstddef>

namespace wf {

enum class UserFolderKind { Config, Data, State };

// Writes the folder, zero-terminated and without a trailing "/", into
// `folder` (room units). Returns its length, or 0 when no home folder is
// known or the path does not fit.
std::size_t GetUserFolder(UserFolderKind kind, char16_t* folder, std::size_t room);

}  // namespace wf
