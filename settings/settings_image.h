// The settings image: the settings file's text as UTF-8 in BlockBuffer while
// the settings dialog is open, with the dialog's working profile and the
// state of the entry in edit.
//
// Edits touch only the image until it is saved. No edit lets the image reach
// 65536 bytes; it carries no terminating zero, every operation works from
// SettingsImageLength.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/shared_buffers.h"
#include "settings/dictionary_list_sink.h"
#include "settings/dictionary_profile.h"
#include "settings/settings_state.h"

namespace wf {

// The image lives in BlockBuffer, lent to the settings while the dialog is open.
inline std::array<std::uint8_t, kBlockBufferSize>& SettingsImage = BlockBuffer;
inline std::size_t& SettingsImageLength = ProgramSettings.settingsImageLength;

// Whether the image holds the whole settings file (SettingsImageState).
inline SettingsImageState& SettingsImageCompleteness = ProgramSettings.settingsImageCompleteness;

// The dictionary path, start message, options word, flags, font size and
// maximum hits of the entry the dialog shows. Bit kSettingsUtf8 of its
// options word says how the file was stored.
inline DictionaryProfile& WorkingProfile = ProgramSettings.workingProfile;

// n >= 0: entry n is in edit; or kEditPendingNew, kEditNone, kEditStartAction.
inline std::int32_t& EditIndex = ProgramSettings.editIndex;

// Loads SettingsPath into the image as the settings dialog does when it
// opens: the working profile reset (font size -12), every section name
// handed to `dialog`, block 0 into the working profile. False when the file
// did not open; the image is then empty.
bool OpenSettingsImage(DictionaryListSink* dialog);

// Loads SettingsPath (a regular file only) into the image and sets its
// length and completeness; the encoding goes into `options` (kSettingsUtf8).
// False when the file did not open; the image is then empty.
bool LoadSettingsImage(std::uint32_t& options);

// Removes `count` bytes at `offset` (clamped to the image); the rest moves down.
void CutImageBytes(std::size_t offset, std::size_t count);
// Inserts `count` bytes at `offset`; false (nothing changed) when the image
// would reach 65536 bytes or the offset lies beyond it.
bool InsertImageBytes(std::size_t offset, const std::uint8_t* bytes, std::size_t count);

}  // namespace wf
