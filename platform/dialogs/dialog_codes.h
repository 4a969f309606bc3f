// The answers a control gives to WM_GETDLGCODE: which keys it keeps for
// itself and what kind of control it is. The dialog manager reads them to
// decide whether Tab, Enter, Escape and the arrows move the focus or go to
// the control.
#pragma once

#include "platform/windows/handles.h"

namespace wf {

inline constexpr LRESULT DLGC_WANTARROWS = 0x0001;
inline constexpr LRESULT DLGC_WANTTAB = 0x0002;
inline constexpr LRESULT DLGC_WANTALLKEYS = 0x0004;
// Same bit: the answer to a WM_GETDLGCODE whose lParam (the MSG* about to
// be handled) the control wants for itself.
inline constexpr LRESULT DLGC_WANTMESSAGE = 0x0004;
inline constexpr LRESULT DLGC_HASSETSEL = 0x0008;
inline constexpr LRESULT DLGC_DEFPUSHBUTTON = 0x0010;
inline constexpr LRESULT DLGC_UNDEFPUSHBUTTON = 0x0020;
inline constexpr LRESULT DLGC_WANTCHARS = 0x0080;
inline constexpr LRESULT DLGC_STATIC = 0x0100;
inline constexpr LRESULT DLGC_BUTTON = 0x2000;

}  // namespace wf
