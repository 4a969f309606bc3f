// The vertical scroll bar.
//
// Parts: the up arrow, the page area above the thumb, the thumb, the page
// area below it and the down arrow. A tap on an arrow or page area sends
// WM_VSCROLL to the parent with SB_LINEUP / SB_PAGEUP / SB_PAGEDOWN /
// SB_LINEDOWN (repeated while the pen is held), dragging the thumb sends
// SB_THUMBTRACK with each move and SB_THUMBPOSITION at the release, and
// every gesture ends with SB_ENDSCROLL. With the focus, Up, Down, Page Up,
// Page Down, Home and End send the line, page, SB_TOP and SB_BOTTOM codes.
// The thumb position travels in the high word of wParam as an unsigned
// 16-bit value, the bar's handle in lParam. The bar never moves its thumb
// on its own: the parent answers with SetScrollPos.
#pragma once

#include "platform/windows/handles.h"

namespace wf {

inline constexpr unsigned SBS_HORZ = 0x0000;
inline constexpr unsigned SBS_VERT = 0x0001;

// Which bar the scroll calls mean: the control itself, or the bar a control
// created for its WS_VSCROLL style.
inline constexpr int SB_HORZ = 0;
inline constexpr int SB_VERT = 1;
inline constexpr int SB_CTL = 2;

inline constexpr UINT SBM_SETPOS = 0x00E0;  // wParam pos, lParam redraw
inline constexpr UINT SBM_GETPOS = 0x00E1;
inline constexpr UINT SBM_SETRANGE = 0x00E2;  // wParam min, lParam max
inline constexpr UINT SBM_GETRANGE = 0x00E3;  // wParam int* min, lParam int* max
inline constexpr UINT SBM_SETRANGEREDRAW = 0x00E6;
inline constexpr UINT SBM_SETSCROLLINFO = 0x00E9;  // wParam redraw, lParam SCROLLINFO*
inline constexpr UINT SBM_GETSCROLLINFO = 0x00EA;  // lParam SCROLLINFO*

inline constexpr UINT SIF_RANGE = 0x0001;
inline constexpr UINT SIF_PAGE = 0x0002;
inline constexpr UINT SIF_POS = 0x0004;
inline constexpr UINT SIF_DISABLENOSCROLL = 0x0008;
inline constexpr UINT SIF_TRACKPOS = 0x0010;
inline constexpr UINT SIF_ALL = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS;

struct SCROLLINFO {
    UINT cbSize = sizeof(SCROLLINFO);
    UINT fMask = 0;
    int nMin = 0;
    int nMax = 0;
    UINT nPage = 0;
    int nPos = 0;
    int nTrackPos = 0;
};

// The id of the bar a control makes for its own WS_VSCROLL style.
inline constexpr int kOwnScrollBarId = 0x7FF0;
// Makes that bar, a vertical scroll bar child of `control`.
HWND CreateOwnScrollBar(HWND control);
// Moves it along the control's right edge, inside its border.
void PlaceOwnScrollBar(HWND control, HWND bar);

// Return the previous position (SetScrollPos) or success.
int SetScrollPos(HWND hwnd, int bar, int position, bool redraw);
int GetScrollPos(HWND hwnd, int bar);
bool SetScrollRange(HWND hwnd, int bar, int min, int max, bool redraw);
bool GetScrollRange(HWND hwnd, int bar, int* min, int* max);
int SetScrollInfo(HWND hwnd, int bar, const SCROLLINFO* info, bool redraw);
bool GetScrollInfo(HWND hwnd, int bar, SCROLLINFO* info);

LRESULT ScrollBarProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace wf
