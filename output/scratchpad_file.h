// The scratchpad file itself: creating it empty, emptying it, and reading
// its lines into the result list. No window is involved here; the File
// menu's commands and wordferret-search both build on these.
//
// The file is text in the dictionary's encoding, one entry per line ended
// by CR LF: source text, " :: ", target text, sub-entries joined by " | ".
#pragma once

#include "platform/files/byte_stream.h"

namespace wf {

enum class ScratchpadCreation { Created, AlreadyExists, NoName, Failed };

// Creates the scratchpad empty (0 bytes) when it does not exist yet, and
// the data folder's scratchpad folder when it is to go there; an existing
// file is left as it is.
ScratchpadCreation CreateEmptyScratchpad();

// Truncates the file at `path` to 0 bytes; false when it does not open.
bool TruncateScratchpad(const char16_t* path);

// Opens the scratchpad for reading (its name is left in WideScratch) and
// skips a UTF-8 byte-order mark. False when there is no file, or when it is
// no regular file (a FIFO, a device: `state`, which may be null, says so);
// it is never waited on.
bool OpenScratchpadForReading(ByteStream& file, RegularFileState* state = nullptr);

// Longest line kept after blank runs are collapsed; a longer one ends the
// reading and is dropped.
inline constexpr std::size_t kMaxScratchpadLineBytes = 65532;

// Reads the open file in blocks of BlockBuffer and stores each line as one
// entry at ResultFillPos (which must be 0 or more), parity alternating from
// 0, sides as written: CR is dropped, tabs are blanks and runs of blanks
// one blank. Stops when ResultBuffer is full.
void ReadScratchpadLines(ByteStream& file);

}  // namespace wf
