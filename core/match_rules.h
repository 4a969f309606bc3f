// The rules a found stretch of a stored line must pass to count as a match.
//
// Every search path asks these, so that an option means the same wherever a
// line is judged: the line assembly, the fast judgement of plain lines and
// the error-tolerant check. The line is the stored form the assembly builds
// (one blank per run, no CR, "#" or tab).
#pragma once

#include <cstdint>

#include "core/scan_byte_classes.h"
#include "core/search_options.h"

namespace wf {

// Whether storing c after line[0 .. length - 1] completes a "::".
inline bool CompletesSideSeparator(const std::uint8_t* line, int length, std::uint8_t c) {
    return c == ':' && length > 0 && line[length - 1] == ':';
}

// The index of the first ':' of the first "::" that begins in
// line[from .. length - 2], or length when there is none.
int FindSideSeparator(const std::uint8_t* line, int from, int length);

// The beginning-of-word and beginning-of-line tests for a stretch starting
// at start > 0 of the stored line.
bool PassesBeginTests(const std::uint8_t* line, int start, const ScanOptions& options);

// Whether the stretch that starts at line[start] passes the options.
// afterSeparator: the line's first "::" is complete at or before the
// stretch's last byte. next: the byte that followed that last byte in the
// file (a line's end counts as its LF).
inline bool AcceptsMatch(const std::uint8_t* line, int start, bool afterSeparator,
                         std::uint8_t next, const ScanOptions& options) {
    if ((options.lineBegin || options.wordBegin) && start > 0 &&
        !PassesBeginTests(line, start, options)) {
        return false;
    }
    if (options.direction != kDirectionBothSides &&
        !PassesDirectionTest(options.direction, afterSeparator == options.reverseOutput)) {
        return false;
    }
    return !options.wordEnd || IsEndOfWordByte(next);
}

}  // namespace wf
