// Static text: left-aligned, centred or right-aligned, wrapped at words.
//
// Before drawing it sends WM_CTLCOLORSTATIC (wParam the context, lParam the
// control) to its parent: a brush returned there erases the background and
// the text colour the parent set is used. With SS_NOTIFY a tap sends
// STN_CLICKED.
#pragma once

#include "platform/windows/handles.h"

namespace wf {

inline constexpr unsigned SS_LEFT = 0x0000;
inline constexpr unsigned SS_CENTER = 0x0001;
inline constexpr unsigned SS_RIGHT = 0x0002;
inline constexpr unsigned SS_TYPEMASK = 0x001F;
inline constexpr unsigned SS_NOTIFY = 0x0100;

inline constexpr int STN_CLICKED = 0;

LRESULT StaticProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace wf
