// The static buffers that several subsystems share by turns.
//
// Nothing in the program allocates on its hot paths; these areas are lent
// out in turn: BlockBuffer holds dictionary blocks during a scan and the
// settings image while settings are loaded or edited, LineBuffer the line
// being assembled, WideScratch short-lived formatted texts. No caller keeps
// text in WideScratch across a call into another subsystem.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/core_state.h"

namespace wf {

inline std::array<std::uint8_t, kBlockBufferSize>& BlockBuffer = ProgramCore.blockBuffer;
inline std::array<std::uint8_t, kLineBufferSize>& LineBuffer = ProgramCore.lineBuffer;
inline std::array<char16_t, kWideScratchUnits>& WideScratch = ProgramCore.wideScratch;

// The status line's text, zero-terminated.
inline std::array<char16_t, kStatusTextUnits>& StatusText = ProgramCore.statusText;

}  // namespace wf
