// The screen: one surface on which the visible top-level windows are
// composed, bottom of the z-order first.
#pragma once

#include "platform/drawing/geometry.h"
#include "platform/drawing/surface.h"

namespace wf {

// Anything that changes what the screen shows calls this.
void MarkScreenDirty();
bool IsScreenDirty();
// Composes if dirty and returns the screen; clears the dirty mark.
const Surface& ComposeScreen();
// Sets the screen size; top-level windows created with the default size
// follow it (WM_SIZE), and every top-level window gets WM_DISPLAYCHANGE
// with the new size in lParam.
void ResizeScreen(Size size);

// Colour of screen areas no window covers.
inline constexpr Pixel kDesktopPixel = 0xFF404040u;

}  // namespace wf
