#include "core/dictionary_source.h"

#include <algorithm>
#include <cstring>

#include "core/lingopad_framing.h"
#include "core/shared_buffers.h"
#include "platform/files/byte_order_mark.h"

namespace wf {

namespace {
constexpr std::uint8_t kByteOrderMark[3] = {0xEF, 0xBB, 0xBF};
}

void FileDictionarySource::SkipByteOrderMark() {
    // The scan needs the buffer only afterwards; the probe may overwrite it.
    wf::SkipByteOrderMark(file_, BlockBuffer.data());
}

void FileDictionarySource::SkipLingoPadHeader() {
    if (file_.SeekFromStart(kLingoPadHeaderBytes)) {
        return;
    }
    // A pipe cannot seek: read the header and forget it.
    std::size_t left = kLingoPadHeaderBytes;
    while (left > 0) {
        const std::size_t got = file_.Read(BlockBuffer.data(), left);
        if (got == 0) {
            break;
        }
        left -= got;
    }
}

std::size_t FileDictionarySource::Read(std::uint8_t* buffer, std::size_t count) {
    return file_.Read(buffer, count);
}

// Mirrors the file probe: three bytes are read; a mark stays skipped, other
// bytes are read again, and a shorter input is consumed and reads as empty.
void MemoryDictionarySource::SkipByteOrderMark() {
    if (size_ - position_ < 3) {
        position_ = size_;
        ended_ = true;
        return;
    }
    if (std::memcmp(data_ + position_, kByteOrderMark, 3) == 0) {
        position_ += 3;
    }
}

void MemoryDictionarySource::SkipLingoPadHeader() {
    position_ = std::min<std::size_t>(size_, kLingoPadHeaderBytes);
    ended_ = false;
}

std::size_t MemoryDictionarySource::Read(std::uint8_t* buffer, std::size_t count) {
    const std::size_t wanted = std::min(count, maxRead_);
    const std::size_t available = size_ - position_;
    const std::size_t taken = std::min(wanted, available);
    if (taken > 0) {
        std::memcpy(buffer, data_ + position_, taken);
        position_ += taken;
    }
    // Like a file: only a read that runs into the end reports it.
    if (wanted > available) {
        ended_ = true;
    }
    return taken;
}

}  // namespace wf
