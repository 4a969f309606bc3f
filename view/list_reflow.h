// The result list follows the window's width: after a resize its text is
// broken into rows again at the new width, at once, with the line that held
// the first visible row still first and the selection on the same text.
#pragma once

#include "platform/windows/handles.h"

namespace wf {

// Lays the list out again when the window's client width is no longer the
// one its text was laid out at; damages the window when it did.
void FollowListWidth(HWND window);

}  // namespace wf
