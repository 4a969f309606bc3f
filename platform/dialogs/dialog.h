// Modal dialogs from templates.
//
// DialogBoxParam creates the dialog and its controls (hidden until they
// all exist), sends WM_INITDIALOG (wParam the first tab stop, lParam the
// caller's parameter; a true answer puts the focus there), disables the
// owner and runs a nested message loop with the dialog manager until the
// dialog procedure calls EndDialog. It returns the value given to
// EndDialog, -1 when the dialog could not be created.
//
// The dialog procedure answers true for a message it handled. For
// WM_CTLCOLOR* messages it answers the brush itself (its value), for
// WM_INITDIALOG whether to set the focus. Unhandled, the dialog draws
// its caption strip and background, keeps the focus on its controls and
// turns WM_CLOSE into IDCANCEL.
//
// The controls are created in template order, which is the tab order; the
// first lies on top where controls overlap (a tab control, last in its
// template, lies under its pages).
#pragma once

#include <cstdint>

#include "platform/dialogs/dialog_template.h"
#include "platform/windows/handles.h"

namespace wf {

using INT_PTR = std::intptr_t;
using DLGPROC = INT_PTR (*)(HWND, UINT, WPARAM, LPARAM);

inline constexpr char16_t kDialogClass[] = u"#32770";

// The default button: DM_GETDEFID answers MAKELONG(id, DC_HASDEFID) or 0;
// DM_SETDEFID makes the button with id wParam the default one.
inline constexpr UINT DM_GETDEFID = 0x0400;  // WM_USER
inline constexpr UINT DM_SETDEFID = 0x0401;
inline constexpr unsigned DC_HASDEFID = 0x534B;

INT_PTR DialogBoxIndirectParam(const DialogTemplate& dialogTemplate, HWND owner, DLGPROC procedure,
                               LPARAM param);
// By registered resource id; -1 when there is no such template.
INT_PTR DialogBoxParam(int resourceId, HWND owner, DLGPROC procedure, LPARAM param);
bool EndDialog(HWND dialog, INT_PTR result);

// The caption strip's height (0 without WS_CAPTION) and the one-pixel frame
// around the controls.
int DialogCaptionHeight(HWND dialog);
inline constexpr int kDialogFrame = 1;

}  // namespace wf
