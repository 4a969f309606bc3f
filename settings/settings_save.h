// Writing the settings image back to the settings file and making its first
// block the active profile.
//
// The file is replaced the careful way: the new text goes to a temporary
// file beside it, is flushed to disk and given the old file's permission
// bits, and then renamed over the settings file in one step. Whatever step
// fails, the settings file on disk is complete, old or new, and no
// temporary file is left behind. A symbolic link is followed: the file it
// names is replaced and the link stays. Only when no settings file existed
// is it written directly.
#pragma once

#include "settings/settings_fields.h"

namespace wf {

// What went wrong in the last save; 0 when it succeeded.
inline constexpr int kSaveReplaceFailed = -1;      // the new file could not be renamed over the old
inline constexpr int kSavePermissionsFailed = -2;  // the old permission bits could not be given
inline constexpr int kSaveWriteFailed = -3;        // fewer bytes reached the disk than given
inline constexpr int kSaveOpenFailed = -4;         // no file could be made or opened to write to
inline constexpr int kSaveImageTooLarge = -5;      // the image does not hold the whole file
inline constexpr int kSaveImageUnreadable =
    -6;  // the file could not be read when the dialog opened

inline int SettingsSaveError = 0;

// Writes the image to SettingsPath in the file's own encoding (switching to
// UTF-8 with the marker line when a character does not fit ISO-8859-1),
// empties the result text, and reloads the active profile from block 0 of
// the image even when writing failed; with an empty dictionary list the
// default dictionary applies. An image that does not hold the whole file is
// never written. Returns 1 when an error occurred (SettingsSaveError says
// which), else 0.
int SaveSettingsFile(const SettingsFields& fields);

}  // namespace wf
