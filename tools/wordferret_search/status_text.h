// The status line's texts for a scan, formatted into StatusText in the
// interface language, exactly as the status line shows them.
#pragma once

#include "core/scan_sink.h"

namespace wf::cli {

// "Search ended: %d hits of %d" and the other outcomes.
void FormatScanOutcome(ScanOutcome outcome, int hits, int lines);
// "Searching: %d hits of %d".
void FormatScanProgress(int hits, int lines);

}  // namespace wf::cli
