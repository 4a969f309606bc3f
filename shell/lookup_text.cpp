/*
 * Makes search expressions that fit the search field. ExpressionFromSelection walks the text by
 * code points, finds the part worth keeping and replaces control characters, then leaves the
 * length to CutToSearchField, which command line text can go through directly.
 */
#include "shell/lookup_text.h"

#include "core/search_options.h"
#include "platform/text/character_classes.h"
#include "platform/text/utf_conversion.h"

namespace wf {

namespace {

constexpr std::size_t kFieldUnits = kHistoryEntryUnits - 1;

bool IsLineEnd(char32_t c) {
    return c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == 0x85 || c == 0x2028 ||
           c == 0x2029;
}

// The code point at `at` and how many units it takes; a lone surrogate
// stands for itself.
char32_t CodePointAt(std::u16string_view text, std::size_t at, std::size_t* units) {
    const char16_t unit = text[at];
    // The bounds test comes before the look at the next unit, so a high surrogate at the very end
    // counts as one unit.
    if (IsHighSurrogate(unit) && at + 1 < text.size() && IsLowSurrogate(text[at + 1])) {
        *units = 2;
        return CombineSurrogates(unit, text[at + 1]);
    }
    *units = 1;
    return unit;
}

}  // namespace

std::u16string ExpressionFromSelection(std::u16string_view text) {
    std::size_t start = 0;
    std::size_t units = 1;
    while (start < text.size() && IsBlankOrPunctuation(CodePointAt(text, start, &units))) {
        start += units;
    }
    std::size_t end = start;
    // Where the kept text ends: after its last character that is neither a
    // blank nor punctuation.
    std::size_t keptEnd = start;
    // For "cat, dog." the loop runs to the end, but keptEnd stays after the "g": the inner comma
    // and blank are kept and the full stop is dropped.
    while (end < text.size()) {
        const char32_t c = CodePointAt(text, end, &units);
        if (IsLineEnd(c)) {
            break;
        }
        end += units;
        if (!IsBlankOrPunctuation(c)) {
            keptEnd = end;
        }
    }
    std::u16string expression(text.substr(start, keptEnd - start));
    for (char16_t& unit : expression) {
        if (unit < 0x20 || unit == 0x7F) {
            unit = u' ';
        }
    }
    return CutToSearchField(expression);
}

std::u16string CutToSearchField(std::u16string_view text) {
    if (text.size() <= kFieldUnits) {
        return std::u16string(text);
    }
    std::size_t length = kFieldUnits;
    // With 63 units allowed, a pair at units 62 and 63 would be split, so the cut moves back to
    // 62.
    if (IsHighSurrogate(text[length - 1]) && IsLowSurrogate(text[length])) {
        --length;
    }
    return std::u16string(text.substr(0, length));
}

}  // namespace wf
