// Input from the back ends, turned into queued messages.
//
// Pen input goes to the window under the point (its client coordinates in
// lParam), or to the capture window. A pen-down captures implicitly: moves
// and the release go to the same window until the pen is lifted. Moves are
// only reported while the pen is down, except to the hover window. A window that is disabled, or
// whose ancestor is, gets no pen input. Keys go to the focus window, else to the active window.
// Typed text arrives as WM_CHAR, one UTF-16 unit each.
#pragma once

#include "platform/drawing/geometry.h"
#include "platform/windows/handles.h"

namespace wf {

// rightButton: a right-button press, reported as a pen-down with
// MK_RBUTTON in the key-state flags (the tap-and-hold gesture then answers
// at once).
void DeliverPenDown(Point screenPoint, bool rightButton = false);
void DeliverPenMove(Point screenPoint);
// A mouse reports its moves with no button down, too; they go to this
// window alone (an open menu, which highlights the item under the pointer),
// without MK_LBUTTON. Null ends it.
void SetHoverWindow(HWND window);
void DeliverPenUp(Point screenPoint);
// A turn of the mouse wheel, `delta` in WHEEL_DELTA units per notch
// (positive away from the user): WM_MOUSEWHEEL to the capture window, else
// to the window under the pointer.
void DeliverMouseWheel(Point screenPoint, int delta);
bool IsPenDown();
void DeliverKeyDown(int virtualKey);
void DeliverKeyUp(int virtualKey);
void DeliverTypedText(const char16_t* text);
// The desktop window's close button: WM_CLOSE to the oldest top-level window.
// False when there is no window to close.
bool DeliverCloseRequest();

void ResetInputState();

}  // namespace wf
