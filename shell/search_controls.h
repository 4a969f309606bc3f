// The search controls that the search dialog and the desktop layout's search
// bar both hold, under the same control ids: the expression field, the
// direction list, the four option boxes and the maximum field with its
// up-down control. The rules for showing and reading them live here once,
// so that a search started from either place stores the same options, the
// same corrected maximum and the same history.
#pragma once

#include "platform/windows/handles.h"

namespace wf {

// Fills the controls of `holder` (a dialog or the search bar): the option
// texts in the interface language, the maximum from MaxHits, the direction
// entries with AppFlags' direction selected, the up-down control's range
// and position, and the option boxes from AppFlags. The expression field is
// left to the caller.
void ShowSearchControls(HWND holder);

// Writes the maximum as a decimal number into the maximum field.
void ShowMaxHits(HWND holder, int value);

// Reads the controls back: the options and the direction into AppFlags
// bits 0-5, the maximum field into MaxHits (an empty field keeps it, no
// number gives the default, the result kept within 1-9999 with 0 giving the
// default), the expression (up to 63 units) to the front of SearchHistory,
// and prepares the pattern from it.
void ReadSearchControls(HWND holder);

}  // namespace wf
