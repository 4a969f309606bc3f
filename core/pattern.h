// The prepared search pattern.
//
// PreparePattern cleans entry 0 of SearchHistory and encodes it in the
// dictionary's encoding twice, once upper-cased and once lower-cased, so
// that the scanner compares each byte against two alternatives and case
// folding costs nothing during a scan.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/core_state.h"

namespace wf {

inline constexpr std::size_t kPatternCutLength = 120;  // cut the expression once n reaches this

inline std::array<std::uint8_t, kPatternBufferSize>& PatternUpper = ProgramCore.patternUpper;
inline std::array<std::uint8_t, kPatternBufferSize>& PatternLower = ProgramCore.patternLower;

void PreparePattern(bool caseSensitive);

// Byte length of the prepared pattern (the length of PatternLower).
int PatternLength();

}  // namespace wf
