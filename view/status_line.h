// The status line at the top of the client area.
#pragma once

#include "platform/windows/handles.h"

namespace wf {

// Takes `text` into StatusText when it is shorter than the buffer; with null
// (or a text too long) keeps the old one. Then draws the status line.
void ShowStatusText(HWND window, const char16_t* text);

}  // namespace wf
