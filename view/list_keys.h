// Keys in the result list.
//
// Up and Down scroll a row, Enter opens the search dialog and Ctrl+Q closes
// the program; on a desktop also Page Up, Page Down, Home and End scroll,
// Ctrl+F searches as Enter does and Ctrl+C copies the selection. Scrolls
// and commands are posted to the window's own queue, so they run after the
// key handler has returned.
#pragma once

#include "platform/windows/handles.h"

namespace wf {

// WM_KEYDOWN of the main window. Enter and Ctrl+F post searchCommand as
// WM_COMMAND: the command ids belong to the program above this layer.
void HandleListKeyDown(HWND window, int virtualKey, int searchCommand);

}  // namespace wf
