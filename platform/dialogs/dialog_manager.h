// The dialog manager: keyboard navigation of a dialog.
//
// Tab and Shift+Tab move the focus through the visible, enabled controls
// with WS_TABSTOP in tab order (an edit control then selects all its
// text); Enter clicks the focused push button, else the default button,
// else sends IDOK; Escape sends IDCANCEL. Before that the control with the
// key is asked WM_GETDLGCODE with lParam the MSG*: an answer with
// DLGC_WANTALLKEYS (DLGC_WANTMESSAGE) keeps this message for the control,
// DLGC_WANTTAB keeps Tab. A replaced edit procedure that claims only the
// Escape key-down and its character thus gets Escape (and its key-up)
// while Escape still cancels from every other control. The modal loop asks
// IsDialogMessage first for every message.
#pragma once

#include "platform/windows/messages.h"

namespace wf {

// True when the message was a dialog key for this dialog and was handled.
bool IsDialogMessage(HWND dialog, const MSG* msg);
// The next (or previous) tab stop after `control`; null when there is none.
HWND GetNextDlgTabItem(HWND dialog, HWND control, bool previous);

}  // namespace wf
