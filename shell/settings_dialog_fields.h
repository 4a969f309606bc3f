// The settings dialog's controls and the record of its fields that the
// settings editing works on: read into the record before a store, shown
// from it afterwards.
#pragma once

#include <cstdint>

#include "platform/windows/handles.h"
#include "settings/settings_fields.h"
#include "shell/shell_state.h"

namespace wf {

// The record of the open settings dialog.
inline SettingsFields& SettingsDialogFields = ProgramShell.settingsDialogFields;

// Reads every field the store needs, and the dictionary list, from the
// controls.
void ReadSettingsFields(HWND dialog, SettingsFields& fields);

// Shows the record's dictionary list in the list and the selector (only
// when they differ) and selects its selection in both.
void ShowSettingsList(HWND dialog, const SettingsFields& fields);

// Shows the record's dictionary details (every field but Name and the list).
void ShowSettingsDetails(HWND dialog, const SettingsFields& fields);

// Copies WorkingProfile into the detail controls; the caller sets Name.
void ShowWorkingProfile(HWND dialog);

// Sets the encoding, direction and language selectors and the check boxes
// from a ProfileFlags value and an options word.
void SetProfileControls(HWND dialog, std::uint32_t flags, std::uint32_t options);

// Carries an edited Name into the list and the selector, then selects
// `position` in both (-1: the entry that was renamed, if any).
void CommitEntryName(HWND dialog, int position);

}  // namespace wf
