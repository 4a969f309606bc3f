// The core's share of the program state: the flag words, the hit limit, the
// search history and the prepared pattern, the result text, the scan's state
// and the buffers the subsystems share by turns.
//
// The program reads and writes these through the names their own headers
// give them (AppFlags, ResultBuffer, ScanState, ...), each a reference to its
// member here; the sizes below live here so that the group can be declared
// before those headers bind their names.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace wf {

inline constexpr std::int32_t kDefaultMaxHits = 99;

inline constexpr int kHistoryEntries = 5;
inline constexpr int kHistoryEntryUnits = 64;  // 63 units plus the terminator
using HistoryEntry = std::array<char16_t, kHistoryEntryUnits>;

inline constexpr std::size_t kPatternBufferSize = 128;

inline constexpr std::size_t kResultBufferUnits = 524288;

inline constexpr std::int32_t kScanIdle = 0;
inline constexpr std::int32_t kScanRunning = 1;
inline constexpr std::int32_t kScanStopRequested = -1;

inline constexpr std::size_t kBlockBufferSize = 65536;
inline constexpr std::size_t kLineBufferSize = 65536;
inline constexpr std::size_t kWideScratchUnits = 1024;
inline constexpr std::size_t kStatusTextUnits = 1024;

// Stored bytes above this stop the scan: the line is neither finished nor counted.
inline constexpr int kMaxStoredLineLength = 65532;
// A plain line judged without assembly must not be able to reach the stored
// length limit even when every byte is marked: marks add at most two bytes
// per stored byte.
inline constexpr int kMaxJudgedLineLength = kMaxStoredLineLength / 3;

// The blocks the reading-ahead thread fills, besides BlockBuffer.
inline constexpr int kReadAheadBlocks = 4;

struct CoreState {
    std::uint32_t appFlags = 0;
    std::uint32_t profileFlags = 0;
    std::int32_t maxHits = kDefaultMaxHits;
    std::int32_t allowedErrors = 0;
    std::array<HistoryEntry, kHistoryEntries> searchHistory{};
    std::array<std::uint8_t, kPatternBufferSize> patternUpper{};
    std::array<std::uint8_t, kPatternBufferSize> patternLower{};
    std::array<char16_t, kResultBufferUnits> resultBuffer{};
    std::int32_t resultFillPos = 0;
    std::int32_t scanState = kScanIdle;
    std::array<std::uint8_t, kBlockBufferSize> blockBuffer{};
    std::array<std::uint8_t, kLineBufferSize> lineBuffer{};
    std::array<char16_t, kWideScratchUnits> wideScratch{};
    std::array<char16_t, kStatusTextUnits> statusText{};
    // The fast scan's start of a line that runs on into the next block, and
    // a judged line with its blank runs shortened.
    std::array<std::uint8_t, kMaxJudgedLineLength + 1> carriedLine{};
    std::array<std::uint8_t, kMaxJudgedLineLength> storedLine{};
    std::array<std::array<std::uint8_t, kBlockBufferSize>, kReadAheadBlocks> readAheadRing{};
};

extern CoreState ProgramCore;

}  // namespace wf
