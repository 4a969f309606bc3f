// Appending selected result text to the scratchpad as one line in the
// dictionary's own format: source text, " :: ", target text, CR LF, the
// sub-entries of each side joined by " | ".
//
// The selection is walked once for each side, in pieces of at most 1023
// units staged in WideScratch: first the source pieces go to the file, then
// " :: " and the target pieces. Both walks stop at the same place, once
// more than 63488 bytes of target text are collected, so the line written
// is the one a single walk describes and nothing has to be held back in
// memory. A selection that starts on a target line takes the search
// expression as its source text; one that ends on a source line takes it as
// its last target piece.
#pragma once

#include <cstdint>

namespace wf {

// Collected target text beyond which the walk stops.
inline constexpr std::int32_t kMaxAppendTargetBytes = 63488;

struct AppendOutcome {
    int result;               // 1 when the scratchpad was found to exist, else 0
    bool writeFailed;         // the file was opened but a write fell short
    bool openFailed = false;  // it exists but did not open for appending (or is no regular file)
    bool notRegular = false;  // it is a FIFO or a device: not opened, never waited on
    bool undone = false;      // after a failed write: the file is cut back to its old length
    int cause = 0;            // the system's error number of a failed write, when known
};

// Appends ResultBuffer[start .. start + length - 1], from `offset` on, to
// the scratchpad file. Nothing is done when offset is not less than length
// or the file does not exist; a file that exists but does not open for
// appending gives result 1 and changes nothing. When a write fails, the
// file is cut back to the length it had, so that it is as it was.
AppendOutcome AppendToScratchpad(std::int32_t start, std::int32_t length, std::int32_t offset);

}  // namespace wf
