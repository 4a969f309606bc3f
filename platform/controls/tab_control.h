// The tab control, with its tabs along the bottom edge (TCS_BOTTOM) or the
// top. It draws only the tabs and a frame; the pages are the parent's
// controls, which it shows and hides itself on TCN_SELCHANGE.
//
// Tabs are as wide as their labels. When they do not all fit, the narrow
// ones keep their width and the wide ones share the rest; a label too long
// for its tab shows its start and an ellipsis.
//
// Notifications come as WM_NOTIFY (wParam the id, lParam an NMHDR*):
// a tap on another tab sends TCN_SELCHANGING, selects it and sends
// TCN_SELCHANGE; Left and Right with the focus do the same for the
// neighbouring tab, and every key pressed with the focus first sends
// TCN_KEYDOWN (an NMTCKEYDOWN*).
//
// Selecting from code: TCM_SETCURSEL selects quietly, as a program that
// switches its pages itself expects; TCM_SETCURFOCUS selects and notifies
// exactly as a tap does, so a parent that switches pages on TCN_SELCHANGE
// follows.
#pragma once

#include <cstdint>

#include "platform/controls/control_support.h"
#include "platform/windows/handles.h"

namespace wf {

inline constexpr unsigned TCS_BOTTOM = 0x0002;

inline constexpr UINT TCM_GETITEMCOUNT = 0x1304;
inline constexpr UINT TCM_DELETEALLITEMS = 0x1309;
inline constexpr UINT TCM_GETCURSEL = 0x130B;
inline constexpr UINT TCM_SETCURSEL = 0x130C;  // wParam index; result: previous or -1
inline constexpr UINT TCM_GETCURFOCUS = 0x132F;
inline constexpr UINT TCM_SETCURFOCUS = 0x1330;  // wParam index; notifies
inline constexpr UINT TCM_GETITEM = 0x133C;      // wParam index, lParam TCITEM*
inline constexpr UINT TCM_SETITEM = 0x133D;
inline constexpr UINT TCM_INSERTITEM = 0x133E;  // wParam index, lParam const TCITEM*

inline constexpr UINT TCIF_TEXT = 0x0001;

struct TCITEM {
    UINT mask = 0;
    DWORD dwState = 0;
    DWORD dwStateMask = 0;
    char16_t* pszText = nullptr;  // read as const when inserting or setting
    int cchTextMax = 0;
    int iImage = -1;
    LPARAM lParam = 0;
};

inline constexpr int TCN_FIRST = -550;
inline constexpr int TCN_KEYDOWN = TCN_FIRST - 0;
inline constexpr int TCN_SELCHANGE = TCN_FIRST - 1;
inline constexpr int TCN_SELCHANGING = TCN_FIRST - 2;

struct NMTCKEYDOWN {
    NMHDR hdr;
    std::uint16_t wVKey = 0;
    UINT flags = 0;
};

LRESULT TabControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace wf
