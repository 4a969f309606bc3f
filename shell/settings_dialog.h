// The settings dialog (template 1003): the dictionaries of the settings
// file on the first tab, the details of the one selected on four more.
// Confirming stores the entry in edit as the first block, which makes it
// the active dictionary, and saves the settings file.
#pragma once

#include <cstdint>

#include "platform/dialogs/dialog.h"
#include "platform/windows/handles.h"
#include "shell/command_dispatch.h"

namespace wf {

INT_PTR SettingsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Fills the controls and the editing state when the dialog opens.
void InitSettingsDialog(HWND dialog);

// A command word of the dialog: kSettingsConfirmed or kSettingsCancelled
// when it closes the dialog with that end result, else kSettingsStaysOpen.
inline constexpr INT_PTR kSettingsStaysOpen = -1;
INT_PTR SettingsCommand(HWND dialog, std::uint32_t command);

// The main window's File > Settings: the dialog, then the rebuild of the
// view after a save and the start action when the dialog asks for it.
void OpenSettingsDialog(HWND window, int id);

}  // namespace wf
