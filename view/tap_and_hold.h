// Whether the pen is being held still at a point: the gesture that opens a
// context menu (a right-button press counts at once).
#pragma once

#include "platform/windows/handles.h"

namespace wf {

// Asks the shell's recognizer, waiting its long delay; (x, y) is in the
// window's client pixels, where the pen went down.
bool IsTapAndHold(HWND window, int x, int y);

}  // namespace wf
