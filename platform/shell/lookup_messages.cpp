/*
 * Builds and parses the one-line messages of a look-up, keeping no state between calls. Requests
 * pass the same length and control-character rules on both sides, so a line that formats also
 * parses. Answers go through one table of words, which formatting searches by value and parsing by
 * text. Formatters report failure with an empty string; parsers return false and leave their
 * outputs untouched.
 */
#include "platform/shell/lookup_messages.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/text/utf_conversion.h"

namespace wf {

namespace {

constexpr std::string_view kSearchRequest = "search ";
constexpr std::string_view kSelectionRequest = "selection\n";

struct AnswerWord {
    LookupAnswer answer;
    std::string_view word;
    bool hasText;
};

// The size must match the rows: a missing row would leave a zeroed entry whose empty word makes a
// bare line end parse as Hits.
constexpr std::array<AnswerWord, 5> kAnswerWords{{
    {LookupAnswer::Hits, "hits", true},
    {LookupAnswer::NoHits, "none", true},
    {LookupAnswer::Failed, "failed", true},
    {LookupAnswer::Busy, "busy", false},
    {LookupAnswer::NothingSelected, "empty", false},
}};

bool IsControl(char32_t c) {
    return c < 0x20 || c == 0x7F;
}

// The text between the request's word and its line end: one line of valid
// UTF-8 without control characters.
bool HoldsOneLine(std::string_view text) {
    // Bytes suffice here, since every byte of a multi-byte UTF-8 character is 0x80 or above and so
    // never looks like a control character.
    for (const char c : text) {
        if (IsControl(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    return true;
}

std::string ToUtf8Line(std::u16string_view text, bool controlsAsQuestionMarks) {
    // One UTF-16 unit needs at most 3 bytes; a surrogate pair needs 4 for its two units.
    std::string utf8(text.size() * 3, '\0');
    ConversionError error = ConversionError::None;
    const std::size_t bytes =
        Utf16ToUtf8(text.data(), text.size(), reinterpret_cast<std::uint8_t*>(utf8.data()),
                    utf8.size(), &error);
    if (error != ConversionError::None) {
        return {};
    }
    utf8.resize(bytes);
    if (controlsAsQuestionMarks) {
        for (char& c : utf8) {
            c = IsControl(static_cast<unsigned char>(c)) ? '?' : c;
        }
    }
    return utf8;
}

}  // namespace

std::string FormatLookupRequest(const LookupRequest& request) {
    if (request.fromSelection) {
        return std::string(kSelectionRequest);
    }
    const std::u16string_view expression = request.expression;
    if (expression.empty() || expression.size() > kLookupExpressionUnits) {
        return {};
    }
    const std::string utf8 = ToUtf8Line(expression, false);
    if (utf8.empty() || !HoldsOneLine(utf8)) {
        return {};
    }
    return std::string(kSearchRequest) + utf8 + "\n";
}

bool ParseLookupRequest(std::string_view line, LookupRequest* request) {
    if (line.size() > kMaxLookupRequestBytes) {
        return false;
    }
    if (line == kSelectionRequest) {
        *request = LookupRequest{true, {}};
        return true;
    }
    if (!line.starts_with(kSearchRequest) || !line.ends_with('\n')) {
        return false;
    }
    // The prefix ends in a space and the line in a line end, so the length cannot underflow:
    // "search cat\n" has 11 bytes, and 11 - 7 - 1 leaves the 3 of "cat".
    const std::string_view text =
        line.substr(kSearchRequest.size(), line.size() - kSearchRequest.size() - 1);
    if (text.empty() || !HoldsOneLine(text)) {
        return false;
    }
    // UTF-8 never decodes to more units than it has bytes, so this room is enough; the 63-unit
    // limit can only be checked after decoding.
    std::u16string expression(text.size(), u'\0');
    ConversionError error = ConversionError::None;
    const std::size_t units =
        Utf8ToUtf16(reinterpret_cast<const std::uint8_t*>(text.data()), text.size(),
                    expression.data(), expression.size(), &error);
    if (error != ConversionError::None || units == 0 || units > kLookupExpressionUnits) {
        return false;
    }
    expression.resize(units);
    *request = LookupRequest{false, std::move(expression)};
    return true;
}

std::string FormatLookupAnswer(LookupAnswer answer, std::u16string_view statusText) {
    for (const AnswerWord& word : kAnswerWords) {
        if (word.answer == answer) {
            std::string line(word.word);
            if (word.hasText) {
                line += " " + ToUtf8Line(statusText, true);
            }
            // Keeps one byte for the line end. A status text of 1023 units stays below the cap:
            // "failed " and 3069 bytes make 3076.
            line.resize(std::min(line.size(), kMaxLookupAnswerBytes - 1));
            return line + "\n";
        }
    }
    return {};
}

bool ParseLookupAnswer(std::string_view line, LookupAnswer* answer, std::string* statusText) {
    if (line.size() > kMaxLookupAnswerBytes || !line.ends_with('\n')) {
        return false;
    }
    line.remove_suffix(1);
    for (const AnswerWord& word : kAnswerWords) {
        if (!word.hasText && line == word.word) {
            *answer = word.answer;
            statusText->clear();
            return true;
        }
        // The space must follow the word directly, even when the text is empty: "hits \n" parses
        // with an empty text, "hits\n" does not.
        if (word.hasText && line.starts_with(word.word) && line.size() > word.word.size() &&
            line[word.word.size()] == ' ' && HoldsOneLine(line)) {
            *answer = word.answer;
            *statusText = std::string(line.substr(word.word.size() + 1));
            return true;
        }
    }
    return false;
}

}  // namespace wf
