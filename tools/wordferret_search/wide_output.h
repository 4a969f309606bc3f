// Printing the program's UTF-16 texts to a terminal as UTF-8.
#pragma once

#include <cstdio>
#include <string>

namespace wf::cli {

// Prints a zero-terminated text; an unpaired surrogate becomes U+FFFD.
void PrintWide(std::FILE* out, const char16_t* text);

// The UTF-16 form of a UTF-8 argument; false when it is not valid UTF-8.
bool WidenArgument(const std::string& utf8, std::u16string* wide);

}  // namespace wf::cli
