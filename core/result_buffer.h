// The result buffer: everything the result list shows, as UTF-16 lines.
//
// Layout: a sequence of display lines, then one 0 unit. Each line is a line
// flag (4 + parity + 2 * side), its text and a line end (10). Inside a text,
// 7 toggles semi-bold, 8 is a break opportunity without a glyph, 13 a soft
// row break written by the layout in place of a blank.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/core_state.h"
#include "core/scan_sink.h"

namespace wf {

inline constexpr char16_t kMarkToggle = 7;
inline constexpr char16_t kBreakOpportunity = 8;
inline constexpr char16_t kLineEnd = 10;
inline constexpr char16_t kSoftBreak = 13;

inline constexpr char16_t kLineFlagBase = 4;
inline constexpr char16_t kLineFlagParity = 1;
inline constexpr char16_t kLineFlagSecondSide = 2;

// What ResultFillPos says the list holds when it is not a fill position.
inline constexpr std::int32_t kFillGettingStarted = -1;
inline constexpr std::int32_t kFillScratchpad = -2;

// kResultBufferUnits units long (core_state.h).
inline std::array<char16_t, kResultBufferUnits>& ResultBuffer = ProgramCore.resultBuffer;
inline std::int32_t& ResultFillPos = ProgramCore.resultFillPos;

// The offset from `start` of the first unit of ResultBuffer[start ..
// start + length - 1] that shows something: not a blank, a mark toggle, a
// line end or the line flag after a line end. `length` or more when there
// is none. A selection and the scratchpad's append both start there.
std::int32_t VisibleContentOffset(std::int32_t start, std::int32_t length);

// Formats the zero-terminated line in LineBuffer as one entry at
// ResultFillPos. Returns 1 when stored, 0 when the buffer is full.
int AppendResultEntry(int parity, bool keepSides);

// A sink's way to store a scan's hit: its entry, sides in the profile's
// order; StoreFull when the buffer is full.
ScanAnswer AppendHitEntry(const HitLine& hit);

}  // namespace wf
