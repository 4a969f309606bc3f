/*
 * Writes starting values in place through the names bound to ProgramCore's members, so pointers
 * into its buffers stay valid.
 */
#include "core/core_state_reset.h"

#include "core/pattern.h"
#include "core/result_buffer.h"
#include "core/scan_state.h"
#include "core/search_options.h"
#include "core/shared_buffers.h"

namespace wf {

void ResetCoreStateForTests() {
    AppFlags = 0;
    ProfileFlags = 0;
    MaxHits = kDefaultMaxHits;
    AllowedErrors = 0;
    // Taken by reference; filling a copy would leave the stored history unchanged.
    for (HistoryEntry& entry : SearchHistory) {
        entry.fill(0);
    }
    PatternUpper.fill(0);
    PatternLower.fill(0);
    ResultBuffer.fill(0);
    ResultFillPos = 0;
    ScanState = kScanIdle;
    BlockBuffer.fill(0);
    LineBuffer.fill(0);
    WideScratch.fill(0);
    StatusText.fill(0);
}

}  // namespace wf
