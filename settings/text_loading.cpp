#include "settings/text_loading.h"

#include <array>

#include "core/search_options.h"
#include "core/shared_buffers.h"
#include "platform/text/case_mapping.h"
#include "platform/text/latin1.h"
#include "platform/text/utf_conversion.h"

namespace wf {

namespace {

constexpr std::array<std::uint8_t, 3> kByteOrderMark = {0xEF, 0xBB, 0xBF};

bool BeginsWithMarker(const std::uint8_t* bytes) {
    std::array<char16_t, kMarkerLength> start{};
    WidenLatin1(bytes, kMarkerLength, start.data());
    UpperCaseText(start.data(), start.size());
    for (std::size_t i = 0; i < kMarkerLength; ++i) {
        if (start[i] != kUtf8Marker[i]) {
            return false;
        }
    }
    return true;
}

// Turns the ISO-8859-1 piece at `offset` into UTF-8 in place; returns its new
// length. A piece whose UTF-8 form does not fit stays as it was read.
std::size_t ConvertPiece(std::size_t offset, std::size_t count) {
    std::uint8_t* piece = &BlockBuffer[offset];
    WidenLatin1(piece, count, WideScratch.data());
    const std::size_t converted =
        Utf16ToUtf8(WideScratch.data(), count, piece, kBlockBufferSize - offset);
    if (converted == 0) {
        NarrowLatin1(WideScratch.data(), count, piece);
        return count;
    }
    return converted;
}

}  // namespace

int SkipByteOrderMark(ByteStream& file, std::uint8_t* buffer) {
    const std::size_t read = file.Read(buffer, kByteOrderMark.size());
    if (read != kByteOrderMark.size()) {
        return 0;
    }
    if (buffer[0] == kByteOrderMark[0] && buffer[1] == kByteOrderMark[1] &&
        buffer[2] == kByteOrderMark[2]) {
        return 1;
    }
    file.SeekFromStart(0);
    return 0;
}

std::size_t LoadTextFile(ByteStream& file, std::uint32_t& flags) {
    static_assert(kLoadPieceBytes <= kWideScratchUnits, "a piece is widened in WideScratch");
    static_assert(kLoadContinueLimit + kLoadPieceBytes <= kBlockBufferSize);

    SkipByteOrderMark(file, BlockBuffer.data());
    std::size_t total = 0;
    for (;;) {
        std::size_t count = file.Read(&BlockBuffer[total], kLoadPieceBytes);
        if (total == 0 && count >= kMarkerLength) {
            if (BeginsWithMarker(&BlockBuffer[0])) {
                flags |= kSettingsUtf8;
            } else {
                flags &= ~kSettingsUtf8;
            }
        }
        if ((flags & kSettingsUtf8) == 0 && count > 0) {
            count = ConvertPiece(total, count);
        }
        total += count;
        if (total > kLoadContinueLimit || count == 0 || file.AtEnd() || file.HasError()) {
            break;
        }
    }
    return total;
}

}  // namespace wf
