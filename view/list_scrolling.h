// Scrolling the result list by rows, pages and the thumb.
//
// The list is walked over its row ends (13, 10 and 8 in ResultBuffer): a
// scroll never measures text. Scrolling drops the selection.
#pragma once

#include <cstdint>

#include "platform/windows/handles.h"

namespace wf {

// WM_VSCROLL of the main window: `code` is SB_LINEUP ... SB_BOTTOM (others
// do nothing), `thumb` the thumb position for SB_THUMBPOSITION and
// SB_THUMBTRACK, `scrollBar` the bar that sent it, whose range and position
// follow the new top row.
void HandleListScroll(HWND window, HWND scrollBar, int code, std::uint16_t thumb);

}  // namespace wf
