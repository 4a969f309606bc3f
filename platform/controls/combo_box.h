// The drop-down list (combo box with CBS_DROPDOWNLIST): a box showing the
// selected entry and an arrow. A tap opens the list below the box (above
// it when the screen has no room) in a nested loop; a tap on an entry
// chooses it and sends CBN_SELCHANGE when the selection changed, a tap
// elsewhere or Escape closes the list unchanged. Up and Down change the
// selection of a closed box directly (and notify).
//
// The height given at creation is the height of box and open list
// together, as in a dialog template; the box itself takes the height of
// one line of its font.
#pragma once

#include "platform/windows/handles.h"

namespace wf {

inline constexpr unsigned CBS_SIMPLE = 0x0001;
inline constexpr unsigned CBS_DROPDOWN = 0x0002;
inline constexpr unsigned CBS_DROPDOWNLIST = 0x0003;
inline constexpr unsigned CBS_SORT = 0x0100;

inline constexpr UINT CB_ADDSTRING = 0x0143;
inline constexpr UINT CB_DELETESTRING = 0x0144;
inline constexpr UINT CB_GETCOUNT = 0x0146;
inline constexpr UINT CB_GETCURSEL = 0x0147;
inline constexpr UINT CB_GETLBTEXT = 0x0148;     // wParam index, lParam buffer
inline constexpr UINT CB_GETLBTEXTLEN = 0x0149;  // wParam index
inline constexpr UINT CB_INSERTSTRING = 0x014A;  // wParam index (-1: end), lParam text
inline constexpr UINT CB_RESETCONTENT = 0x014B;
inline constexpr UINT CB_FINDSTRINGEXACT = 0x0158;
inline constexpr UINT CB_SETCURSEL = 0x014E;     // wParam index, -1: none
inline constexpr UINT CB_SHOWDROPDOWN = 0x014F;  // wParam true opens the list
inline constexpr UINT CB_GETDROPPEDSTATE = 0x0157;

inline constexpr LRESULT CB_ERR = -1;

inline constexpr int CBN_SELCHANGE = 1;
inline constexpr int CBN_DROPDOWN = 7;
inline constexpr int CBN_CLOSEUP = 8;

LRESULT ComboBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// The pop-up window of an open list; registered with the controls.
void RegisterListPopupClass();

}  // namespace wf
