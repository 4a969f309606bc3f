// libFuzzer target: LingoPad framing of arbitrary bytes in arbitrary block
// sizes must turn exactly the length prefixes into CR LF and leave every
// record byte alone, wherever the blocks split a prefix.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/lingopad_framing.h"
#include "core/shared_buffers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    const std::size_t block = 1 + data[0];
    const std::uint8_t* text = data + 1;
    const std::size_t length = size - 1;

    // The expected framing, record by record over the whole input.
    std::vector<std::uint8_t> expected(text, text + length);
    for (std::size_t pos = 0; pos < length;) {
        expected[pos] = 0x0D;
        if (pos + 1 >= length) {
            break;
        }
        const std::size_t record = text[pos] + 256u * text[pos + 1];
        expected[pos + 1] = 0x0A;
        pos += 2 + record;
    }

    std::int32_t carry = wf::kLingoPadFirstCarry;
    for (std::size_t start = 0; start < length; start += block) {
        const std::size_t n = length - start < block ? length - start : block;
        std::memcpy(wf::BlockBuffer.data(), text + start, n);
        carry = wf::FrameLingoPadRecords(carry, static_cast<std::int32_t>(n));
        if (std::memcmp(wf::BlockBuffer.data(), expected.data() + start, n) != 0) {
            std::abort();
        }
    }
    return 0;
}
