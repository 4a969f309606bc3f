// The default window procedure.
//
// WM_CLOSE destroys the window; WM_ERASEBKGND fills the damage with the class
// brush; WM_PAINT validates; WM_SETTEXT / WM_GETTEXT / WM_GETTEXTLENGTH keep
// the window text. Everything else answers 0.
#pragma once

#include "platform/windows/handles.h"

namespace wf {

LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace wf
