// Control helpers the program's dialogs share: the option check boxes of
// the search and settings dialogs, a number field kept in step with its
// up-down control, and the shell's dialog initialisation.
#pragma once

#include <cstdint>

#include "platform/windows/handles.h"

namespace wf {

// Rows of the option check-box table: the four boxes of bits 2-5 (case
// sensitive, beginning of line, beginning of word, end of word) in each
// dialog that shows them.
inline constexpr int kSearchDialogOptionRow = 0;
inline constexpr int kSettingsDialogOptionRow = 1;

// Ticks or clears the row's four boxes from bits 2-5 of `options`.
void SetOptionChecks(HWND dialog, std::uint32_t options, int row);

// ORs the bits of the search dialog's ticked boxes into AppFlags; clears
// none.
void ReadSearchOptions(HWND dialog);

// Called with every WM_COMMAND a dialog does not handle itself: when it is
// the number field's change notification, the up-down control follows the
// typed number clamped to 1-9999 (no number: 99). An empty field leaves the
// control alone; the field's text is never corrected here.
void SyncSpinFromEdit(HWND dialog, WPARAM wParam, int fieldId, int spinId);

// The shell's dialog initialisation with only its flags given.
void InitShellDialog(HWND dialog, std::uint32_t flags);

}  // namespace wf
