// Keeping the handheld shell's task bar from pen and key input while a scan
// runs, by putting a filter in front of its window procedure. Where there is
// no task bar window the scan simply runs unblocked.
#pragma once

#include "platform/windows/handles.h"

namespace wf {

inline constexpr char16_t kTaskBarClass[] = u"HHTaskBar";

// 1 when the task bar was found and is now blocked; 0 otherwise, also when
// it was blocked already.
int BlockTaskBar();
// 1 when it was blocked and its own procedure is back; else 0.
int UnblockTaskBar();
// While a scan runs, swallows the task bar's key and pen messages.
LRESULT TaskBarFilterProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace wf
