/*
 * Converts between UTF-8 and UTF-16 one code point at a time, checking the input as it goes. Each
 * direction decodes a character, makes sure its whole encoded form fits, writes it and only then
 * moves on. A failure ends the conversion with 0, though the target may already hold the
 * characters before it.
 */
#include "platform/text/utf_conversion.h"

namespace wf {

namespace {

void Report(ConversionError* error, ConversionError value) {
    if (error != nullptr) {
        *error = value;
    }
}

bool IsContinuation(std::uint8_t byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

std::size_t WideLength(const char16_t* text) {
    std::size_t length = 0;
    while (text[length] != 0) {
        ++length;
    }
    return length;
}

// The lead byte fixes the length, the first payload bits and the smallest value that length may
// carry. On failure `codePoint` is left untouched.
std::size_t DecodeUtf8Sequence(const std::uint8_t* source, std::size_t available,
                               char32_t* codePoint) {
    if (available == 0) {
        return 0;
    }
    const std::uint8_t lead = source[0];
    std::size_t length = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        *codePoint = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
        minimum = 0x10000;
    } else {
        return 0;  // continuation byte, overlong lead C0/C1, or F5-FF
    }
    // Checked before the loop, so a sequence cut off at the end is refused without reading past
    // `available`.
    if (length > available) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (!IsContinuation(source[i])) {
            return 0;
        }
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 through 0x82 to 0x20AC.
        value = (value << 6) | (source[i] & 0x3F);
    }
    // Catches what the lead byte alone cannot: E0 80 80 is overlong, ED A0 80 would be the
    // surrogate D800, and F4 90 80 80 would be 0x110000.
    if (value < minimum || value > 0x10FFFF || IsSurrogate(value)) {
        return 0;
    }
    *codePoint = value;
    return length;
}

std::size_t EncodeUtf8(char32_t codePoint, std::uint8_t* target, std::size_t targetBytes) {
    if (codePoint > 0x10FFFF || IsSurrogate(codePoint)) {
        return 0;
    }
    const std::size_t length = Utf8Length(codePoint);
    if (length > targetBytes) {
        return 0;
    }
    // The reverse of decoding, with the top bits in the lead byte and six in each that follows:
    // U+20AC becomes E2 82 AC.
    switch (length) {
        case 1:
            target[0] = static_cast<std::uint8_t>(codePoint);
            break;
        case 2:
            target[0] = static_cast<std::uint8_t>(0xC0 | (codePoint >> 6));
            target[1] = static_cast<std::uint8_t>(0x80 | (codePoint & 0x3F));
            break;
        case 3:
            target[0] = static_cast<std::uint8_t>(0xE0 | (codePoint >> 12));
            target[1] = static_cast<std::uint8_t>(0x80 | ((codePoint >> 6) & 0x3F));
            target[2] = static_cast<std::uint8_t>(0x80 | (codePoint & 0x3F));
            break;
        default:
            target[0] = static_cast<std::uint8_t>(0xF0 | (codePoint >> 18));
            target[1] = static_cast<std::uint8_t>(0x80 | ((codePoint >> 12) & 0x3F));
            target[2] = static_cast<std::uint8_t>(0x80 | ((codePoint >> 6) & 0x3F));
            target[3] = static_cast<std::uint8_t>(0x80 | (codePoint & 0x3F));
            break;
    }
    return length;
}

std::size_t Utf8ToUtf16(const std::uint8_t* source, std::size_t sourceBytes, char16_t* target,
                        std::size_t targetUnits, ConversionError* error) {
    std::size_t read = 0;
    std::size_t written = 0;
    while (read < sourceBytes) {
        char32_t codePoint = 0;
        const std::size_t length =
            DecodeUtf8Sequence(source + read, sourceBytes - read, &codePoint);
        // A valid sequence has at least one byte, so 0 can only mean failure, and `read` advances
        // on every turn that goes on.
        if (length == 0) {
            Report(error, ConversionError::InvalidInput);
            return 0;
        }
        const std::size_t units = codePoint >= 0x10000 ? 2 : 1;
        // Both halves of a pair must fit before either is written.
        if (written + units > targetUnits) {
            Report(error, ConversionError::NoRoom);
            return 0;
        }
        if (units == 2) {
            target[written++] = HighSurrogateOf(codePoint);
            target[written++] = LowSurrogateOf(codePoint);
        } else {
            target[written++] = static_cast<char16_t>(codePoint);
        }
        read += length;
    }
    // Reported on success too, since a return of 0 alone does not tell an empty input from a
    // failure.
    Report(error, ConversionError::None);
    return written;
}

std::size_t Utf16ToUtf8(const char16_t* source, std::size_t sourceUnits, std::uint8_t* target,
                        std::size_t targetBytes, ConversionError* error) {
    std::size_t read = 0;
    std::size_t written = 0;
    while (read < sourceUnits) {
        char32_t codePoint = source[read];
        std::size_t units = 1;
        // A high surrogate counts only together with the low one after it; either half alone falls
        // through to the error below.
        if (IsHighSurrogate(codePoint) && read + 1 < sourceUnits &&
            IsLowSurrogate(source[read + 1])) {
            codePoint = CombineSurrogates(source[read], source[read + 1]);
            units = 2;
        } else if (IsSurrogate(codePoint)) {
            Report(error, ConversionError::InvalidInput);
            return 0;
        }
        const std::size_t length = EncodeUtf8(codePoint, target + written, targetBytes - written);
        // Lone surrogates are already ruled out and a pair combines to at most U+10FFFF, so a 0
        // here can only mean too little room.
        if (length == 0) {
            Report(error, ConversionError::NoRoom);
            return 0;
        }
        written += length;
        read += units;
    }
    Report(error, ConversionError::None);
    return written;
}

}  // namespace wf
