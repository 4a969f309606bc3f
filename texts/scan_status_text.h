// The status line's texts for a scan, formatted into StatusText in the
// interface language. The window and wordferret-search both show these.
#pragma once

#include "core/scan_sink.h"

namespace wf {

// "Searching: %d hits of %d".
void FormatScanProgress(int hits, int lines);

// "Search ended: %d hits of %d", "Search cancelled: ...", or the text for a
// scan that could not start.
void FormatScanOutcome(ScanOutcome outcome, int hits, int lines);

// "No hits. Press F3 to search with 1 error": an exact search that ended
// without a hit offers the tolerant one.
void FormatTolerantSearchOffer();

}  // namespace wf
