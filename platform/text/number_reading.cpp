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

template <typename Unit>
bool ReadDecimalText(const Unit* text, std::int32_t* value) {
    std::size_t i = 0;
    while (IsWhiteSpace(static_cast<char32_t>(text[i]))) {
        ++i;
    }
    bool negative = false;
    if (text[i] == '+' || text[i] == '-') {
        negative = text[i] == '-';
        ++i;
    }
    if (!IsDigit(static_cast<char32_t>(text[i]))) {
        return false;
    }
    constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t magnitude = 0;
    for (; IsDigit(static_cast<char32_t>(text[i])); ++i) {
        if (magnitude <= kLimit) {
            magnitude = magnitude * 10 + (static_cast<char32_t>(text[i]) - '0');
        }
    }
    if (negative) {
        magnitude = magnitude > kLimit ? kLimit : magnitude;
        *value = static_cast<std::int32_t>(-magnitude);
    } else {
        magnitude = magnitude >= kLimit ? kLimit - 1 : magnitude;
        *value = static_cast<std::int32_t>(magnitude);
    }
    return true;
}

}  // namespace

bool ReadDecimal(const char16_t* text, std::int32_t* value) {
    return ReadDecimalText(text, value);
}

bool ReadDecimal(const char* text, std::int32_t* value) {
    return ReadDecimalText(reinterpret_cast<const unsigned char*>(text), value);
}

}  // namespace wf
