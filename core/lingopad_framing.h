// LingoPad database records as text lines.
//
// A LingoPad file is a 432-byte header and then records, each a 16-bit
// little-endian length and that many bytes of text. Each length prefix in a
// block is overwritten with CR LF, so the line assembly ends the previous
// line at the LF and drops the CR: every record becomes one line.
#pragma once

#include <cstdint>

namespace wf {

inline constexpr long kLingoPadHeaderBytes = 432;
// The carry at the first block: the first prefix starts at byte 0.
inline constexpr std::int32_t kLingoPadFirstCarry = 1;

// Rewrites the prefixes in BlockBuffer[0 .. blockLength - 1].
// carry > 0: the next prefix's second byte is at index carry.
// carry <= 0: the prefix's first byte, of value -carry, was the last byte of
// the previous block; its second byte is this block's byte 0.
// Returns the carry for the next block.
std::int32_t FrameLingoPadRecords(std::int32_t carry, std::int32_t blockLength);
// The same for a block held elsewhere than in BlockBuffer.
std::int32_t FrameLingoPadRecordsIn(std::uint8_t* block, std::int32_t carry,
                                    std::int32_t blockLength);

}  // namespace wf
