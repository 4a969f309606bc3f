// The main window's command and menu pop-up handlers until the full command
// dispatcher takes their place: every command takes the default path, except
// that Search during a scan is the Cancel button and asks the scan to stop.
#pragma once

#include "platform/windows/handles.h"
#include "resources/command_ids.h"

namespace wf {

LRESULT HandleMainWindowCommand(HWND window, int id, LPARAM lParam, int notificationCode);
void HandleMenuPopup(HWND window, WPARAM menu, LPARAM position);

}  // namespace wf
