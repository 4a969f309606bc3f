// Decimal number reading: optional white space, an optional sign, decimal
// digits; whatever follows the digits is ignored. Values beyond the 32-bit
// range saturate.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace wf {

// Reads a number from the start of a zero-terminated text. Returns false
// (and leaves `value` alone) when the text does not begin with a number.
bool ReadDecimal(const char16_t* text, std::int32_t* value);
bool ReadDecimal(const char* text, std::int32_t* value);
// The same for a text that ends with the view rather than with a 0 unit.
bool ReadDecimal(std::u16string_view text, std::int32_t* value);

}  // namespace wf
