/*
 * Reads a signed decimal number through one template, whether the text ends at a 0 unit or at a
 * given length.
 */
#include "platform/text/number_reading.h"

#include <limits>

namespace wf {

namespace {

constexpr bool IsWhiteSpace(char32_t c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
constexpr bool IsDigit(char32_t c) {
    return c >= '0' && c <= '9';
}

// Reads at most `length` units; a 0 unit ends the text as well.
template <typename Unit>
bool ReadDecimalText(const Unit* text, std::size_t length, std::int32_t* value) {
    // Past the end this gives 0, which is no space, sign or digit, so each loop below stops
    // without a bounds check of its own.
    const auto at = [text, length](std::size_t i) {
        return i < length ? static_cast<char32_t>(text[i]) : char32_t{0};
    };
    std::size_t i = 0;
    while (IsWhiteSpace(at(i))) {
        ++i;
    }
    bool negative = false;
    if (at(i) == '+' || at(i) == '-') {
        negative = at(i) == '-';
        ++i;
    }
    if (!IsDigit(at(i))) {
        return false;
    }
    // 2147483648, the magnitude of the smallest 32-bit value and one more than the largest.
    constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t magnitude = 0;
    for (; IsDigit(at(i)); ++i) {
        // Growth stops once the limit is passed, so 64 bits suffice for any number of digits.
        if (magnitude <= kLimit) {
            magnitude = magnitude * 10 + (at(i) - '0');
        }
    }
    if (negative) {
        magnitude = magnitude > kLimit ? kLimit : magnitude;
        *value = static_cast<std::int32_t>(-magnitude);
    } else {
        // "2147483648" gives 2147483647, while "-2147483648" is kept exactly.
        magnitude = magnitude >= kLimit ? kLimit - 1 : magnitude;
        *value = static_cast<std::int32_t>(magnitude);
    }
    return true;
}

constexpr std::size_t kUpToTerminator = static_cast<std::size_t>(-1);

}  // namespace

bool ReadDecimal(const char16_t* text, std::int32_t* value) {
    return ReadDecimalText(text, kUpToTerminator, value);
}

bool ReadDecimal(const char* text, std::int32_t* value) {
    // Plain char may be signed; going through unsigned char keeps bytes from 0x80 up from turning
    // into huge code points.
    return ReadDecimalText(reinterpret_cast<const unsigned char*>(text), kUpToTerminator, value);
}

bool ReadDecimal(std::u16string_view text, std::int32_t* value) {
    return ReadDecimalText(text.data(), text.size(), value);
}

}  // namespace wf
