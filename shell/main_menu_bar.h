// The menu bar at the bottom of the screen: "File" with its drop-down menu
// and "Search", which reads "Cancel" while a scan runs. Its texts follow the
// interface language; the code relies on the File menu's positions, not on
// the resource's English texts.
#pragma once

#include "platform/windows/handles.h"
#include "resources/command_ids.h"
#include "shell/shell_state.h"

namespace wf {

// The Search button sends the Search command.
inline constexpr int kSearchButtonCommand = kSearchCommand;

// SetMenuBarState modes.
inline constexpr int kMenuBarSearchCancels = 2;  // the Search button reads "Cancel"
inline constexpr int kMenuBarSearchIdle = 1;     // it reads "Search"
inline constexpr int kMenuBarFileDisabled = 0;   // File button off, its entries greyed
inline constexpr int kMenuBarFileEnabled = -1;   // all of that enabled again
inline constexpr int kMenuBarInfoUnavailable = -2;

// File menu positions; the separators lie between them.
inline constexpr int kHelpMenuPosition = 0;
inline constexpr int kSettingsPosition = 2;
inline constexpr int kScratchpadMenuPosition = 4;
inline constexpr int kExportMenuPosition = 6;
inline constexpr int kExitPosition = 8;

// Null until the main window has created the bar.
inline HWND& MenuBarWindow = ProgramShell.menuBarWindow;

// Creates the bar from resource 2001 for the window and keeps it in
// MenuBarWindow; false when it cannot be created.
bool CreateMainMenuBar(HWND window);

// Writes every menu and button text in the interface language.
void SetMenuTexts();

// Returns 0, or -2 when the button's information cannot be read.
int SetMenuBarState(int mode);

}  // namespace wf
