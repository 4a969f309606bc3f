// The mouse wheel over the result list: three rows a notch, scrolled as
// the Up and Down keys do.
#pragma once

#include "platform/windows/handles.h"
#include "view/view_state.h"

namespace wf {

inline constexpr int kWheelRowsPerNotch = 3;

// Rotation not yet worth a notch (wheels with finer steps than a notch).
inline int& WheelRemainder = ProgramView.wheelRemainder;

// WM_MOUSEWHEEL of the main window; `delta` as the message carries it.
void HandleListWheel(HWND window, int delta);

}  // namespace wf
