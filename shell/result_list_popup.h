// The pen going down on the result list.
//
// A tap-and-hold (or a right click) while a selection with visible text
// exists opens the selection's pop-up menu at the pen: "Copy", and while the
// list shows search hits, "Append to Scratchpad", greyed while the
// dictionary has no scratchpad file. Any other pen-down starts a stroke
// that may drag a new selection. The menu lives here, above the view,
// because it offers the scratchpad.
#pragma once

#include "platform/windows/handles.h"

namespace wf {

// The pop-up's command ids.
inline constexpr int kCopySelectionCommand = 769;
inline constexpr int kAppendSelectionCommand = 32768;

// WM_LBUTTONDOWN of the main window, client pixels.
void HandleResultListPenDown(HWND window, int x, int y, WPARAM keyState);

}  // namespace wf
