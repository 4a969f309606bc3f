#include "platform/files/byte_order_mark.h"

#include <array>

namespace wf {

namespace {
constexpr std::array<std::uint8_t, 3> kByteOrderMark = {0xEF, 0xBB, 0xBF};
}

int SkipByteOrderMark(ByteStream& file, std::uint8_t* buffer) {
    const std::size_t read = file.Read(buffer, kByteOrderMark.size());
    if (read != kByteOrderMark.size()) {
        return 0;
    }
    if (buffer[0] == kByteOrderMark[0] && buffer[1] == kByteOrderMark[1] &&
        buffer[2] == kByteOrderMark[2]) {
        return 1;
    }
    // A stream that cannot seek (a pipe) gets the bytes back instead, so that
    // it reads exactly as a file of the same content.
    if (!file.SeekFromStart(0)) {
        file.PutBack(buffer, kByteOrderMark.size());
    }
    return 0;
}

}  // namespace wf
