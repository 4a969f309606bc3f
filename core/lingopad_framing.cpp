/*
 * Hops from prefix to prefix by the length just read, so the record text itself is never looked
 * at.
 */
#include "core/lingopad_framing.h"

#include "core/scan_byte_classes.h"
#include "core/shared_buffers.h"

namespace wf {

std::int32_t FrameLingoPadRecords(std::int32_t carry, std::int32_t blockLength) {
    return FrameLingoPadRecordsIn(BlockBuffer.data(), carry, blockLength);
}

std::int32_t FrameLingoPadRecordsIn(std::uint8_t* block, std::int32_t carry,
                                    std::int32_t blockLength) {
    const std::int64_t n = blockLength;
    // 64-bit: a record length near 65,535 must not overflow the position.
    std::int64_t pos = carry;
    std::int64_t lo = 0;
    while (pos <= n) {
        if (pos > 0) {
            lo = block[pos - 1];
            block[pos - 1] = kCarriageReturnByte;
        } else {
            lo = -pos;
            pos = 0;
        }
        if (pos >= n) {
            break;
        }
        const std::int64_t length = lo + 256 * static_cast<std::int64_t>(block[pos]);
        block[pos] = kLineFeedByte;
        // With pos 1 and length 5, the text fills bytes 2 to 6 and the next prefix's second byte
        // is 8.
        pos = pos + length + 2;
    }
    // A low byte of 0 gives carry 0, so zero must count as a split prefix too.
    if (pos == n) {
        return static_cast<std::int32_t>(-lo);
    }
    return static_cast<std::int32_t>(pos - n);
}

}  // namespace wf
