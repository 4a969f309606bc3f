/*
 * Gathers a byte stream in BlockBuffer piece by piece, converting each piece where it lies unless
 * the text is already UTF-8. The first piece settles the encoding for all later ones. WideScratch
 * holds the wide copy of the piece at hand, so whatever it held before is lost.
 */
#include "settings/text_loading.h"

#include <array>

#include "core/search_options.h"
#include "core/shared_buffers.h"
#include "platform/text/case_mapping.h"
#include "platform/text/latin1.h"
#include "platform/text/utf_conversion.h"

namespace wf {

namespace {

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
    // The caller passes no empty piece, so 0 can only mean failure; the wide copy restores bytes
    // the attempt may have overwritten.
    if (converted == 0) {
        NarrowLatin1(WideScratch.data(), count, piece);
        return count;
    }
    return converted;
}

}  // namespace

std::size_t LoadTextFile(ByteStream& file, std::uint32_t& flags) {
    static_assert(kLoadPieceBytes <= kWideScratchUnits, "a piece is widened in WideScratch");
    // 0xFC00 + 1024 = 65536, so a full piece read at the highest permitted offset still fits.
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
        // Counts converted bytes, as ISO-8859-1 text can grow: 0xE9 becomes C3 A9, and the next
        // piece must start behind both.
        total += count;
        if (total > kLoadContinueLimit || count == 0 || file.AtEnd() || file.HasError()) {
            break;
        }
    }
    return total;
}

}  // namespace wf
