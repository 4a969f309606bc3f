// Reaching a dialog's controls by id.
#pragma once

#include "platform/windows/handles.h"

namespace wf {

LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam);
bool SetDlgItemText(HWND dialog, int id, const char16_t* text);
// Copies at most size-1 units and a terminator; returns the units copied.
int GetDlgItemText(HWND dialog, int id, char16_t* buffer, int size);
bool SetDlgItemInt(HWND dialog, int id, int value);
// check: BST_CHECKED or BST_UNCHECKED.
bool CheckDlgButton(HWND dialog, int id, int check);
int IsDlgButtonChecked(HWND dialog, int id);

}  // namespace wf
