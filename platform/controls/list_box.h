// The list box: one selectable entry at a time, a vertical scroll bar for
// WS_VSCROLL. With LBS_NOTIFY a tap that changes the selection sends
// LBN_SELCHANGE and a second tap on the same entry soon after sends
// LBN_DBLCLK; Up and Down move the selection (and notify) as well.
#pragma once

#include "platform/windows/handles.h"

namespace wf {

inline constexpr unsigned LBS_NOTIFY = 0x0001;
inline constexpr unsigned LBS_SORT = 0x0002;
inline constexpr unsigned LBS_NOINTEGRALHEIGHT = 0x0100;

inline constexpr UINT LB_ADDSTRING = 0x0180;     // lParam text; result: index
inline constexpr UINT LB_INSERTSTRING = 0x0181;  // wParam index (-1: end), lParam text
inline constexpr UINT LB_DELETESTRING = 0x0182;  // wParam index; result: entries left
inline constexpr UINT LB_RESETCONTENT = 0x0184;
inline constexpr UINT LB_SETCURSEL = 0x0186;  // wParam index, -1: none
inline constexpr UINT LB_GETCURSEL = 0x0188;
inline constexpr UINT LB_GETTEXT = 0x0189;     // wParam index, lParam buffer; result: length
inline constexpr UINT LB_GETTEXTLEN = 0x018A;  // wParam index
inline constexpr UINT LB_GETCOUNT = 0x018B;
inline constexpr UINT LB_GETTOPINDEX = 0x018E;
inline constexpr UINT LB_SETTOPINDEX = 0x0197;
inline constexpr UINT LB_GETITEMHEIGHT = 0x01A1;
inline constexpr UINT LB_FINDSTRINGEXACT = 0x01A2;  // wParam start (-1: all), lParam text

inline constexpr LRESULT LB_ERR = -1;

inline constexpr int LBN_SELCHANGE = 1;
inline constexpr int LBN_DBLCLK = 2;

// Two taps on one entry at most this far apart make a double tap.
inline constexpr unsigned kDoubleTapMs = 500;
inline constexpr int kDoubleTapSlop = 4;

LRESULT ListBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace wf
