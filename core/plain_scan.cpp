/*
 * Feeds the source to the line assembler byte by byte, refilling BlockBuffer whenever the position
 * reaches the block's end. The loop ends when ScanState leaves kScanRunning, or when the source is
 * exhausted and no stored line is left.
 */
#include "core/plain_scan.h"

#include "core/lingopad_framing.h"
#include "core/scan_byte_classes.h"
#include "core/scan_state.h"
#include "core/shared_buffers.h"

namespace wf {

void RunPlainByteLoop(DictionarySource& source, bool lingoPad, LineAssembler& assembler) {
    std::int32_t blockLength = 0;
    std::int32_t blockPosition = 0;
    std::int32_t carry = kLingoPadFirstCarry;
    while (ScanState == kScanRunning) {
        std::uint8_t c;
        if (blockPosition == blockLength) {
            bool ended = source.Ended();
            if (!ended) {
                blockLength =
                    static_cast<std::int32_t>(source.Read(BlockBuffer.data(), kBlockBufferSize));
                blockPosition = 0;
                ended = blockLength == 0;
            }
            if (ended) {
                // A last line without LF ends as if it had one.
                if (assembler.LineLength() == 0) {
                    break;
                }
                // The block stays used up, so the next round comes back here and breaks once the
                // line length is 0.
                c = kLineFeedByte;
            } else {
                if (lingoPad) {
                    // Framing comes before the block's first byte is taken, and carry must pass
                    // through every block in order.
                    carry = FrameLingoPadRecords(carry, blockLength);
                }
                c = BlockBuffer[0];
                blockPosition = 1;
            }
        } else {
            c = BlockBuffer[blockPosition];
            ++blockPosition;
        }
        assembler.TakeByte(c);
    }
}

}  // namespace wf
