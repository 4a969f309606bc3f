// A search handed to the main window from outside the search dialog (a
// second start's look-up): the expression goes into the history and the
// search field as a confirmed search does, and the window scans.
#pragma once

#include <string_view>

#include "platform/windows/handles.h"
#include "shell/scan_dictionary.h"

namespace wf {

// Puts `expression` at the front of SearchHistory (so the search field
// shows it), prepares the pattern with the window's current options,
// empties the list and scans, under the modal guard as a search from the
// dialog does. Precondition: no scan runs and no dialog is open.
ScanSummary RunHandedSearch(HWND window, std::u16string_view expression);

}  // namespace wf
