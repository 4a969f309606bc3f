// Buttons: push, default push and automatic check box.
//
// A push button sends BN_CLICKED when the pen is lifted over it (or on
// Space while it has the focus, or BM_CLICK). An automatic check box also
// flips its check state first. The default push button is drawn with a
// heavier frame; the dialog manager moves that style with DM_SETDEFID.
#pragma once

#include "platform/windows/handles.h"

namespace wf {

inline constexpr unsigned BS_PUSHBUTTON = 0x0000;
inline constexpr unsigned BS_DEFPUSHBUTTON = 0x0001;
inline constexpr unsigned BS_CHECKBOX = 0x0002;
inline constexpr unsigned BS_AUTOCHECKBOX = 0x0003;
inline constexpr unsigned BS_TYPEMASK = 0x000F;

inline constexpr UINT BM_GETCHECK = 0x00F0;
inline constexpr UINT BM_SETCHECK = 0x00F1;
inline constexpr UINT BM_GETSTATE = 0x00F2;
inline constexpr UINT BM_SETSTATE = 0x00F3;
inline constexpr UINT BM_SETSTYLE = 0x00F4;  // wParam: new type bits, lParam: redraw
inline constexpr UINT BM_CLICK = 0x00F5;

inline constexpr int BST_UNCHECKED = 0;
inline constexpr int BST_CHECKED = 1;
inline constexpr int BST_PUSHED = 4;
inline constexpr int BST_FOCUS = 8;

inline constexpr int BN_CLICKED = 0;

LRESULT ButtonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace wf
