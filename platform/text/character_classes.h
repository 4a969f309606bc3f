// Unicode character classes the program asks about, from ICU.
#pragma once

namespace wf {

// White space (blanks, tabs, line breaks, no-break spaces) or punctuation
// (full stops, commas, quotation marks, dashes, brackets of every script).
bool IsBlankOrPunctuation(char32_t codePoint);

}  // namespace wf
