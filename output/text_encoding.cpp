/*
 * Encodes UTF-16 text character by character through EncodeCharacter, either into a buffer or
 * merely to count the bytes, so both results agree for the same input.
 */
#include "output/text_encoding.h"

#include "core/search_options.h"

namespace wf {

// out is not checked for room: allow kMaxCharacterBytes for each unit.
std::size_t EncodeText(const char16_t* text, std::size_t count, TextEncoding encoding,
                       std::uint8_t* out) {
    std::size_t bytes = 0;
    for (std::size_t i = 0; i < count; ++i) {
        bytes += EncodeCharacter(text, i, count, encoding, out + bytes);
    }
    return bytes;
}

std::size_t EncodedLength(const char16_t* text, std::size_t count, TextEncoding encoding) {
    std::uint8_t scratch[kMaxCharacterBytes];
    std::size_t bytes = 0;
    for (std::size_t i = 0; i < count; ++i) {
        bytes += EncodeCharacter(text, i, count, encoding, scratch);
    }
    return bytes;
}

TextEncoding DictionaryEncoding() {
    return (ProfileFlags & kIso8859Dictionary) != 0 ? TextEncoding::Iso8859 : TextEncoding::Utf8;
}

}  // namespace wf
