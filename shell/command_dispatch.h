// What the main window does with a command from the menu bar, its File menu,
// or the program itself (the start action, a second start's hand-over, the
// Enter key).
//
// While a scan runs, every command but Search (which then cancels the scan)
// and Exit is refused; while one of the program's dialogs is open (AppFlags'
// modal guard, also set for a scan started from the search dialog) a second
// dialog is refused. Refused commands are dropped without a word.
#pragma once

#include "platform/dialogs/dialog.h"
#include "platform/windows/handles.h"
#include "resources/command_ids.h"

namespace wf {

// The WM_COMMAND handler: 0 for the commands of the File menu, the menu
// bar and the program's own; every other id goes to the default window
// procedure, whose answer it returns.
LRESULT DispatchCommand(HWND window, int id, LPARAM lParam, int notificationCode);

// What the settings dialog ends with: confirmed, the save has run (written
// or refused, either way the list is empty and the profile reloaded), or
// cancelled with nothing changed.
inline constexpr INT_PTR kSettingsCancelled = 0;
inline constexpr INT_PTR kSettingsConfirmed = 1;

// The Settings command around the settings dialog's procedure: the dialog
// under the modal guard; afterwards, when it ended kSettingsConfirmed, the
// fonts, status line, scroll bar and menu texts rebuilt in the (possibly
// new) size and language; then the start action when `startActionRequested`
// says the dialog asked for it.
void RunSettingsCommand(HWND window, DLGPROC settingsDialogProc, bool (*startActionRequested)());

// Rebuilds what the list draws with and empties the list; the status line
// keeps its text.
void RebuildViewAfterSettings(HWND window);

}  // namespace wf
