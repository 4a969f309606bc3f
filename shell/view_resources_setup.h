// Building and releasing what the result list draws with (view/view_resources.h):
// the four list fonts in the profile's size, the status line's height and
// the list's scroll bar, and with them the menu texts and the idle menu-bar
// state. The main window builds them when it is created and again when the
// settings change the size or the language.
#pragma once

#include "platform/windows/handles.h"

namespace wf {

// 1 on success, 0 when the scroll bar could not be created (the fonts stay
// created).
int CreateViewResources(HWND window);
// Deletes the four fonts the window owns and destroys the scroll bar.
void DestroyViewResources(HWND window);

}  // namespace wf
