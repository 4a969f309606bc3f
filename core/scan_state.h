// Whether a dictionary scan is running.
//
// 0: no scan; 1: a scan is running; -1: a scan is running and has been asked
// to stop. Anyone may request a stop while the value is 1; the scanner reads
// it before every byte.
#pragma once

#include <cstdint>

#include "core/core_state.h"

namespace wf {

// kScanIdle, kScanRunning or kScanStopRequested (core_state.h).
inline std::int32_t& ScanState = ProgramCore.scanState;

}  // namespace wf
