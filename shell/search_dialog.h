// The search dialog: the expression, the direction, the four options and
// the maximum number of hits. Confirmed, it stores the options in AppFlags
// and MaxHits, puts the expression at the front of SearchHistory and
// prepares the pattern; the Search command then scans. Cancelled, it
// changes nothing.
#pragma once

#include "platform/dialogs/dialog.h"

namespace wf {

// Run as a modal dialog from template 1002; ends with 1 when the user
// starts a search, 0 when the user cancels.
INT_PTR SearchDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Ends the open search dialog as Cancel does; false when none is open.
bool CancelOpenSearchDialog();

}  // namespace wf
