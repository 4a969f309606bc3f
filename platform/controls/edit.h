// The edit control: single-line (scrolling sideways with ES_AUTOHSCROLL,
// else taking only as much typed text as it can show) or
// multi-line (wrapped at words, with a vertical scroll bar for WS_VSCROLL),
// read-only or digits only.
//
// Pen: a tap places the caret, a drag selects. Keys: Left, Right, Home,
// End (and Up, Down in a multi-line control), with Shift extending the
// selection and Ctrl+Left, Ctrl+Right stepping by words; Delete, Backspace
// and typed characters edit, Ctrl+Delete and Ctrl+Backspace a word at a
// time; Ctrl+C, Ctrl+X, Ctrl+V and Ctrl+A copy, cut, paste and select all. WM_CUT, WM_COPY,
// WM_PASTE and WM_CLEAR work through the clipboard. Every change of the
// text sends EN_CHANGE to the parent, a change from code included.
#pragma once

#include <cstdint>

#include "platform/windows/handles.h"

namespace wf {

inline constexpr unsigned ES_LEFT = 0x0000;
inline constexpr unsigned ES_CENTER = 0x0001;
inline constexpr unsigned ES_MULTILINE = 0x0004;
inline constexpr unsigned ES_AUTOVSCROLL = 0x0040;
inline constexpr unsigned ES_AUTOHSCROLL = 0x0080;
inline constexpr unsigned ES_READONLY = 0x0800;
inline constexpr unsigned ES_WANTRETURN = 0x1000;
inline constexpr unsigned ES_NUMBER = 0x2000;

// wParam and lParam, when not 0, point to a DWORD (std::uint32_t) that
// receives the start and the end; the result is MAKELONG(start, end).
inline constexpr UINT EM_GETSEL = 0x00B0;
// wParam start, lParam end; start 0 and end -1 select all, start -1 only
// drops the selection.
inline constexpr UINT EM_SETSEL = 0x00B1;
inline constexpr UINT EM_SCROLLCARET = 0x00B7;
inline constexpr UINT EM_GETLINECOUNT = 0x00BA;
// lParam: zero-terminated text put in place of the selection (at the caret).
inline constexpr UINT EM_REPLACESEL = 0x00C2;
inline constexpr UINT EM_LIMITTEXT = 0x00C5;  // wParam: maximum units, 0 = none
inline constexpr UINT EM_SETREADONLY = 0x00CF;

inline constexpr int EN_SETFOCUS = 0x0100;
inline constexpr int EN_KILLFOCUS = 0x0200;
inline constexpr int EN_CHANGE = 0x0300;

LRESULT EditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace wf
