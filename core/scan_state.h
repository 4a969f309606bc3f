// Whether a dictionary scan is running.
//
// 0: no scan; 1: a scan is running; -1: a scan is running and has been asked
// to stop. Anyone may request a stop while the value is 1; the scanner reads
// it before every byte.
#pragma once

#include <cstdint>

namespace wf {

inline constexpr std::int32_t kScanIdle = 0;
inline constexpr std::int32_t kScanRunning = 1;
inline constexpr std::int32_t kScanStopRequested = -1;

inline std::int32_t ScanState = kScanIdle;

}  // namespace wf
