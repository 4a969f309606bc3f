// The start-up read: the command line, the settings file and the active
// dictionary profile.
//
// The active profile is spread over globals: DictionaryPath, StatusText and
// StartMessageText, AppFlags, ProfileFlags, FontSize and MaxHits. When
// InitSettings returns, all of them hold their values.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/files/byte_stream.h"
#include "settings/dictionary_list_sink.h"
#include "settings/dictionary_profile.h"
#include "settings/settings_state.h"

namespace wf {

// The start message again, shown whenever the search dialog opens.
inline StartMessageBuffer& StartMessageText = ProgramSettings.startMessageText;
inline std::int32_t& FontSize = ProgramSettings.fontSize;

// Takes the command line (zero-terminated; its optional first argument,
// quoted or up to the first blank, names the settings file), fixes
// SettingsPath and DictionaryPath and runs ReadSettingsFile.
void InitSettings(const char16_t* commandLine);

// Empties the search history and the result text, loads SettingsPath and
// makes its first block the active profile. Only a regular file is read: a
// FIFO or a device counts as no settings file, without a wait. An installed
// copy without a settings file and without its default dictionary uses the
// system's word list where there is one, as if the settings named it
// (OfferedSystemWordList), and writes nothing for it.
void ReadSettingsFile();

// What the last ReadSettingsFile found at SettingsPath (Missing also for an
// empty path: no folder for the settings file was found).
inline RegularFileState& SettingsReadState = ProgramSettings.settingsReadState;

// Reads block 0 of the first `length` bytes of BlockBuffer into `profile`,
// marks a missing dictionary, and without a dialog fills an empty start
// message with the path and copies it to StartMessageText.
void LoadProfile(std::size_t length, DictionaryListSink* dialog, const ProfileFields& profile);

// Resets the active profile (font size -12) and loads block 0 into it.
void LoadActiveProfile(std::size_t length);

// The globals of the active profile, as parser fields.
ProfileFields ActiveProfileFields();

}  // namespace wf
