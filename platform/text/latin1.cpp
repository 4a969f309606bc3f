/*
 * Converts between Latin-1 bytes and UTF-16 units one for one; narrowing drops the high byte, so
 * U+0141 becomes 0x41, and FitsLatin1 tells beforehand whether that would happen.
 */
#include "platform/text/latin1.h"

namespace wf {

void WidenLatin1(const std::uint8_t* source, std::size_t count, char16_t* target) {
    for (std::size_t i = 0; i < count; ++i) {
        target[i] = source[i];
    }
}

void NarrowLatin1(const char16_t* source, std::size_t count, std::uint8_t* target) {
    for (std::size_t i = 0; i < count; ++i) {
        target[i] = static_cast<std::uint8_t>(source[i] & 0xFF);
    }
}

bool FitsLatin1(const char16_t* source, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        if (source[i] > 0xFF) {
            return false;
        }
    }
    return true;
}

}  // namespace wf
