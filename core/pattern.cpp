#include "core/pattern.h"

#include "core/search_options.h"
#include "platform/text/case_mapping.h"
#include "platform/text/utf_conversion.h"

namespace wf {

namespace {

constexpr std::size_t kEncoderRoom = 8;

bool IsRemovedCharacter(char16_t unit) {
    return unit == u'|' || unit == u':';
}

// Removes "|" and ":" and the blanks at both ends; returns the new length.
std::size_t CleanExpression(HistoryEntry& expression) {
    expression.back() = 0;
    std::size_t length = 0;
    for (std::size_t i = 0; expression[i] != 0; ++i) {
        if (!IsRemovedCharacter(expression[i])) {
            expression[length++] = expression[i];
        }
    }
    while (length > 0 && expression[length - 1] == u' ') {
        --length;
    }
    std::size_t start = 0;
    while (start < length && expression[start] == u' ') {
        ++start;
    }
    for (std::size_t i = start; i < length; ++i) {
        expression[i - start] = expression[i];
    }
    length -= start;
    expression[length] = 0;
    return length;
}

// One character of the expression: a single unit, or a valid surrogate pair.
struct PatternCharacter {
    char32_t upper;
    char32_t lower;
    std::size_t units;
};

PatternCharacter ReadCharacter(const HistoryEntry& expression, std::size_t index,
                               std::size_t length, bool caseSensitive, bool iso8859) {
    const char16_t unit = expression[index];
    if (!iso8859 && IsHighSurrogate(unit) && index + 1 < length &&
        IsLowSurrogate(expression[index + 1])) {
        const char32_t codePoint = CombineSurrogates(unit, expression[index + 1]);
        if (caseSensitive) {
            return {codePoint, codePoint, 2};
        }
        const char32_t upper = ToUpperCodePoint(codePoint);
        return {upper, ToLowerCodePoint(upper), 2};
    }
    if (caseSensitive) {
        return {unit, unit, 1};
    }
    const char16_t upper = ToUpperUnit(unit);
    return {upper, ToLowerUnit(upper), 1};
}

// The UTF-8 form of one character; a lone surrogate cannot be encoded and
// stands for the replacement character, which no valid text contains.
std::size_t EncodeCharacter(char32_t character, std::uint8_t* target) {
    if (IsSurrogate(character)) {
        character = kReplacementCharacter;
    }
    return EncodeUtf8(character, target, kEncoderRoom);
}

}  // namespace

void PreparePattern(bool caseSensitive) {
    HistoryEntry& expression = SearchHistory[0];
    const std::size_t length = CleanExpression(expression);
    const bool iso8859 = (ProfileFlags & kIso8859Dictionary) != 0;

    std::size_t n = 0;
    for (std::size_t i = 0; i < length;) {
        PatternCharacter c = ReadCharacter(expression, i, length, caseSensitive, iso8859);
        if (iso8859) {
            // A case form outside ISO-8859-1 ("ÿ" has "Ÿ", "µ" has a Greek
            // capital) would stand for an unrelated byte.
            const char16_t typed = expression[i];
            if (typed <= 0xFF && (c.upper > 0xFF || c.lower > 0xFF)) {
                c.upper = typed;
                c.lower = typed;
            }
            PatternUpper[n] = static_cast<std::uint8_t>(c.upper & 0xFF);
            PatternLower[n] = static_cast<std::uint8_t>(c.lower & 0xFF);
            n += 1;
        } else if (c.upper < 0x80 && c.lower < 0x80) {
            PatternUpper[n] = static_cast<std::uint8_t>(c.upper & 0xFF);
            PatternLower[n] = static_cast<std::uint8_t>(c.lower & 0xFF);
            n += 1;
        } else {
            // The scanner compares byte i against both arrays, so both forms
            // must be equally long; otherwise only the typed form is sought.
            if (Utf8Length(c.upper) != Utf8Length(c.lower)) {
                const char32_t typed = c.units == 2
                                           ? CombineSurrogates(expression[i], expression[i + 1])
                                           : expression[i];
                c.upper = typed;
                c.lower = typed;
            }
            EncodeCharacter(c.upper, &PatternUpper[n]);
            n += EncodeCharacter(c.lower, &PatternLower[n]);
        }
        i += c.units;
        if (n >= kPatternCutLength) {
            expression[i] = 0;
            break;
        }
    }
    PatternUpper[n] = 0;
    PatternLower[n] = 0;
}

int PatternLength() {
    int length = 0;
    while (static_cast<std::size_t>(length) < kPatternBufferSize && PatternLower[length] != 0) {
        ++length;
    }
    return length;
}

}  // namespace wf
