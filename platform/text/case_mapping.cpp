/*
 * Maps case with ICU's one-to-one functions, by single unit, by code point or over a whole text in
 * place. The text functions join surrogate pairs first, since half a pair has no case of its own.
 */
#include "platform/text/case_mapping.h"

#include <unicode/uchar.h>

#include "platform/text/utf_conversion.h"

namespace wf {

namespace {

// A mapping that would leave the unit's plane is not applied, so that a
// text keeps its length in units.
char16_t MapUnit(char16_t unit, UChar32 (*map)(UChar32)) {
    if (IsSurrogate(unit)) {
        return unit;
    }
    const UChar32 mapped = map(unit);
    return mapped <= 0xFFFF && !IsSurrogate(static_cast<char32_t>(mapped))
               ? static_cast<char16_t>(mapped)
               : unit;
}

}  // namespace

char16_t ToUpperUnit(char16_t unit) {
    return MapUnit(unit, u_toupper);
}
char16_t ToLowerUnit(char16_t unit) {
    return MapUnit(unit, u_tolower);
}

char32_t ToUpperCodePoint(char32_t codePoint) {
    return static_cast<char32_t>(u_toupper(static_cast<UChar32>(codePoint)));
}
char32_t ToLowerCodePoint(char32_t codePoint) {
    return static_cast<char32_t>(u_tolower(static_cast<UChar32>(codePoint)));
}

void UpperCaseText(char16_t* text, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        // The pair D801 DC28 (U+10428) becomes D801 DC00 (U+10400). A high surrogate without its
        // partner takes the other branch and stays as it is.
        if (IsHighSurrogate(text[i]) && i + 1 < count && IsLowSurrogate(text[i + 1])) {
            const char32_t upper = ToUpperCodePoint(CombineSurrogates(text[i], text[i + 1]));
            // A result below 0x10000 would need one unit instead of two, so the pair is then left
            // alone.
            if (upper >= 0x10000) {
                text[i] = HighSurrogateOf(upper);
                text[i + 1] = LowSurrogateOf(upper);
            }
            ++i;
        } else {
            text[i] = ToUpperUnit(text[i]);
        }
    }
}

void UpperCaseString(char16_t* text) {
    UpperCaseText(text, WideLength(text));
}

}  // namespace wf
