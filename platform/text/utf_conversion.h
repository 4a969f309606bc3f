// UTF-8 <-> UTF-16 conversion.
//
// Both directions return the count of units or bytes written (no terminator is
// added) and 0 when the input is invalid or the room is too small; `error`
// then says which. An empty input gives 0 with ConversionError::None.
// Invalid means: a malformed, truncated or overlong UTF-8 sequence, an
// encoded surrogate, a code point above U+10FFFF, or a lone surrogate unit.
#pragma once

#include <cstddef>
#include <cstdint>

namespace wf {

enum class ConversionError { None, InvalidInput, NoRoom };

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

std::size_t Utf8ToUtf16(const std::uint8_t* source, std::size_t sourceBytes, char16_t* target,
                        std::size_t targetUnits, ConversionError* error = nullptr);

std::size_t Utf16ToUtf8(const char16_t* source, std::size_t sourceUnits, std::uint8_t* target,
                        std::size_t targetBytes, ConversionError* error = nullptr);

// Decodes the one sequence at `source`, reading at most `available` bytes.
// Returns its length (1-4) and stores the code point, or 0 when the bytes do
// not start a valid sequence.
std::size_t DecodeUtf8Sequence(const std::uint8_t* source, std::size_t available,
                               char32_t* codePoint);

// Encodes one code point (not a surrogate, at most U+10FFFF). Returns the
// bytes written (1-4), or 0 when it is invalid or does not fit.
std::size_t EncodeUtf8(char32_t codePoint, std::uint8_t* target, std::size_t targetBytes);

// Length of the UTF-8 form of a valid code point.
constexpr std::size_t Utf8Length(char32_t codePoint) {
    return codePoint < 0x80 ? 1 : codePoint < 0x800 ? 2 : codePoint < 0x10000 ? 3 : 4;
}

constexpr bool IsHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
constexpr bool IsLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}
constexpr bool IsSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDFFF;
}

constexpr char32_t CombineSurrogates(char16_t high, char16_t low) {
    return 0x10000 + ((static_cast<char32_t>(high) - 0xD800) << 10) +
           (static_cast<char32_t>(low) - 0xDC00);
}
constexpr char16_t HighSurrogateOf(char32_t codePoint) {
    return static_cast<char16_t>(0xD800 + ((codePoint - 0x10000) >> 10));
}
constexpr char16_t LowSurrogateOf(char32_t codePoint) {
    return static_cast<char16_t>(0xDC00 + ((codePoint - 0x10000) & 0x3FF));
}

// Length of a zero-terminated UTF-16 string.
std::size_t WideLength(const char16_t* text);

}  // namespace wf
