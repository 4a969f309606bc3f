// ISO-8859-1 widening and narrowing: one byte per character, byte value ==
// code point.
#pragma once

#include <cstddef>
#include <cstdint>

namespace wf {

// Writes `count` units, one per byte.
void WidenLatin1(const std::uint8_t* source, std::size_t count, char16_t* target);

// Writes `count` bytes, the low eight bits of each unit.
void NarrowLatin1(const char16_t* source, std::size_t count, std::uint8_t* target);

// True when every unit is at most U+00FF, so narrowing loses nothing.
bool FitsLatin1(const char16_t* source, std::size_t count);

}  // namespace wf
