// The program's one window: status line on top, result list below, the
// list's scroll bar on the right edge, the menu bar at the bottom of the
// screen. The window procedure unpacks each message and hands it to its
// handler; painting goes to the result view, commands to the command
// handlers.
#pragma once

#include <cstdint>

#include "platform/shell/handheld_shell.h"
#include "platform/shell/input_panel.h"  // SetInputPanelVisible, for the dialogs
#include "platform/windows/handles.h"
#include "shell/shell_state.h"
#include "texts/interface_texts.h"  // kProgramName
#include "view/view_resources.h"

namespace wf {

// The instance handle given to the entry point; stored before the settings
// are read.
inline std::uintptr_t& ProgramInstance = ProgramShell.programInstance;

// The main window, once created.
inline HWND& MainWindow = ProgramShell.mainWindow;

// Passed to every call of the shell's activation and setting-change handlers
// so that the shell can keep the input panel's state across activations.
inline SHACTIVATEINFO& ShellActivateInfo = ProgramShell.shellActivateInfo;

// The window class name, built from kProgramName one unit per byte.
const char16_t* MainWindowClassName();

// Registers the main window's class (and the standard control classes it
// uses). False when registration fails.
bool RegisterMainWindowClass();

LRESULT MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Places the scroll bar for a client area of that size.
void PlaceScrollBar(int width, int height);

}  // namespace wf
