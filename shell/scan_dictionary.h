// A dictionary scan shown in the main window: the scan engine with a sink
// that stores each hit, lays it out and draws it at once, keeps the scroll
// range and the status line up to date, lets messages through between lines
// and puts the menu bar and the task bar into their scan state and back.
#pragma once

#include "core/scan_sink.h"
#include "platform/windows/handles.h"
#include "shell/shell_state.h"

namespace wf {

// How a scan in the window ended, as its status line says.
struct ScanSummary {
    ScanOutcome outcome = ScanOutcome::DictionaryMissing;
    int hits = 0;
    int lines = 0;
};

// Whether the status line offers the tolerant search: the last scan was an
// exact one and ended without a hit.
inline bool& TolerantSearchOffered = ProgramShell.tolerantSearchOffered;

// One complete scan of the active dictionary for the prepared pattern.
// Preconditions: PreparePattern has run, the list was cleared with
// ClearResultList(window, 0), ScanState is 0.
ScanSummary ScanDictionary(HWND window);

}  // namespace wf
