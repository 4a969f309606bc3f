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
#include "settings/settings_state.h"

namespace wf {

// What went wrong in the last save; 0 when it succeeded.
inline constexpr int kSaveReplaceFailed = -1;      // the new file could not be renamed over the old
inline constexpr int kSavePermissionsFailed = -2;  // the old permission bits could not be given
inline constexpr int kSaveWriteFailed = -3;        // fewer bytes reached the disk than given
inline constexpr int kSaveOpenFailed = -4;         // no file could be made or opened to write to
inline constexpr int kSaveImageTooLarge = -5;      // the image does not hold the whole file
// The file could not be read when the dialog opened.
inline constexpr int kSaveImageUnreadable = -6;
inline constexpr int kSaveReadOnly = -7;          // the settings file may not be written
inline constexpr int kSaveLocked = -8;            // another program kept the settings lock
inline constexpr int kSaveWouldNotReadBack = -9;  // see StoreUnreadableLine
inline constexpr int kSaveEntryRemoved = -10;  // the entry the user changed is gone from the file
inline constexpr int kSaveNoSettingsFolder = -11;  // no folder for the settings file was found

inline int& SettingsSaveError = ProgramSettings.settingsSaveError;
// The system's error number behind SettingsSaveError, 0 when there is none.
inline int& SettingsSaveCause = ProgramSettings.settingsSaveCause;

// Writes the image to SettingsPath in the file's own encoding (switching to
// UTF-8 with the marker line when a character does not fit ISO-8859-1),
// empties the result text, and reloads the active profile from block 0 of
// the image even when writing failed; with an empty dictionary list the
// default dictionary applies. An image that does not hold the whole file is
// never written. Returns 1 when an error occurred (SettingsSaveError says
// which), else 0.
int SaveSettingsFile(const SettingsFields& fields);

// What SaveSettingsFile does after a failed write, for a save refused
// before anything was written (`error`, a code above): the result text is
// emptied and the active profile reloaded from the image. Returns 1.
int RefuseSettingsSave(const SettingsFields& fields, int error);

}  // namespace wf
