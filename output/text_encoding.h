// Encoding the list's UTF-16 text into the bytes of an export or of the
// scratchpad file: ISO-8859-1 (the low byte of each unit) or UTF-8.
//
// In UTF-8 a surrogate pair is one character and becomes one four-byte
// sequence; a surrogate without its partner (a cut search expression can
// leave one) becomes U+FFFD.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/text/utf_conversion.h"

namespace wf {

enum class TextEncoding { Iso8859, Utf8 };

// Bytes one character can take.
inline constexpr std::size_t kMaxCharacterBytes = 4;

// Encodes the character at text[i] (i < end) into `out` and returns its byte
// count. A valid pair before `end` is taken whole: i then moves to its low
// surrogate, so that the caller's ++i steps past the character.
inline std::size_t EncodeCharacter(const char16_t* text, std::size_t& i, std::size_t end,
                                   TextEncoding encoding, std::uint8_t* out) {
    const char16_t unit = text[i];
    if (unit < 0x80) {
        out[0] = static_cast<std::uint8_t>(unit);
        return 1;
    }
    if (encoding == TextEncoding::Iso8859) {
        out[0] = static_cast<std::uint8_t>(unit & 0xFF);
        return 1;
    }
    // The two common lengths inline; the rest through the converter.
    if (unit < 0x800) {
        out[0] = static_cast<std::uint8_t>(0xC0 | (unit >> 6));
        out[1] = static_cast<std::uint8_t>(0x80 | (unit & 0x3F));
        return 2;
    }
    if (!IsSurrogate(unit)) {
        out[0] = static_cast<std::uint8_t>(0xE0 | (unit >> 12));
        out[1] = static_cast<std::uint8_t>(0x80 | ((unit >> 6) & 0x3F));
        out[2] = static_cast<std::uint8_t>(0x80 | (unit & 0x3F));
        return 3;
    }
    char32_t codePoint = unit;
    if (IsHighSurrogate(unit) && i + 1 < end && IsLowSurrogate(text[i + 1])) {
        codePoint = CombineSurrogates(unit, text[i + 1]);
        ++i;
    } else if (IsSurrogate(unit)) {
        codePoint = kReplacementCharacter;
    }
    return EncodeUtf8(codePoint, out, kMaxCharacterBytes);
}

// Encodes text[0 .. count - 1] into `out`, which must hold
// count * 3 bytes (no unit takes more; a pair takes four for two units).
// Returns the byte count.
std::size_t EncodeText(const char16_t* text, std::size_t count, TextEncoding encoding,
                       std::uint8_t* out);

// The byte count EncodeText would give.
std::size_t EncodedLength(const char16_t* text, std::size_t count, TextEncoding encoding);

// The encoding of the active dictionary (and so of its scratchpad).
TextEncoding DictionaryEncoding();

}  // namespace wf
