// WM_PAINT of the main window: separator, rows and status line.
#pragma once

#include "platform/windows/handles.h"

namespace wf {

void HandleResultListPaint(HWND window);

}  // namespace wf
