// Before a menu of the menu bar opens: the File menu's Scratchpad entries
// follow the dictionary and the scratchpad file, and a pen stroke in the
// result list ends.
#pragma once

#include "platform/menus/menu.h"
#include "platform/windows/handles.h"

namespace wf {

// The WM_INITMENUPOPUP handler, for every menu about to open. Menus without
// a position 4 (Help, Scratchpad, Export) only end the pen stroke.
void HandleMenuPopup(HWND window, HMENU menu);

}  // namespace wf
