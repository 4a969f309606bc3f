// The handheld shell's activation and setting-change handlers.
//
// On the handheld they keep the soft input panel's state per window. This
// system has no input panel: both accept the call and do nothing. The
// panel's windows and the task bar are looked up by class name by the
// program itself; no such classes exist here, so FindWindow answers null
// and the callers skip their work.
#pragma once

#include <cstdint>

#include "platform/windows/handles.h"

namespace wf {

struct SHACTIVATEINFO {
    std::uint32_t cbSize = 12;
    HWND hwndLastFocus;
    std::uint32_t state = 0;
};

bool HandleShellActivate(HWND hwnd, WPARAM wParam, LPARAM lParam, SHACTIVATEINFO* info, UINT flags);
bool HandleShellSettingChange(HWND hwnd, WPARAM wParam, LPARAM lParam, SHACTIVATEINFO* info);

}  // namespace wf
