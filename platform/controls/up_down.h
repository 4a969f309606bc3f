// The up-down control: two arrows that step a position within a range.
//
// A tap on an arrow (repeated while held), or Up and Down with the focus
// under UDS_ARROWKEYS, steps the position by one, sends WM_VSCROLL to the
// parent with SB_THUMBPOSITION and the new position in the high word
// (lParam the control), and SB_ENDSCROLL when the pen is lifted. The upper
// arrow moves towards the range's upper end.
//
// Buddy: with UDS_AUTOBUDDY the control created just before this one is its
// buddy; UDM_SETBUDDY sets one from code. With UDS_SETBUDDYINT the position
// is written into the buddy as a decimal number whenever it changes (also
// by UDM_SETPOS), and a number typed into the buddy is where the next step
// starts from. Without a buddy the parent keeps any field in step itself.
#pragma once

#include "platform/windows/handles.h"

namespace wf {

inline constexpr unsigned UDS_WRAP = 0x0001;
inline constexpr unsigned UDS_SETBUDDYINT = 0x0002;
inline constexpr unsigned UDS_ALIGNRIGHT = 0x0004;
inline constexpr unsigned UDS_ALIGNLEFT = 0x0008;
inline constexpr unsigned UDS_AUTOBUDDY = 0x0010;
inline constexpr unsigned UDS_ARROWKEYS = 0x0020;
inline constexpr unsigned UDS_NOTHOUSANDS = 0x0080;

inline constexpr UINT UDM_SETRANGE = 0x0465;  // lParam MAKELPARAM(upper, lower)
inline constexpr UINT UDM_GETRANGE = 0x0466;  // result MAKELONG(upper, lower)
inline constexpr UINT UDM_SETPOS = 0x0467;    // lParam low word: position
inline constexpr UINT UDM_GETPOS = 0x0468;    // result low word: position
inline constexpr UINT UDM_SETBUDDY = 0x0469;  // wParam buddy handle; result: old buddy
inline constexpr UINT UDM_GETBUDDY = 0x046A;
inline constexpr UINT UDM_SETRANGE32 = 0x046F;  // wParam lower, lParam upper
inline constexpr UINT UDM_GETRANGE32 = 0x0470;  // wParam int* lower, lParam int* upper
inline constexpr UINT UDM_SETPOS32 = 0x0471;    // lParam position
inline constexpr UINT UDM_GETPOS32 = 0x0472;

LRESULT UpDownProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace wf
