/*
 * Finds the "::" in a stored line and checks what stands before a match, reading only the line and
 * the options.
 */
#include "core/match_rules.h"

#include <cstring>

namespace wf {

int FindSideSeparator(const std::uint8_t* line, int from, int length) {
    const std::uint8_t* const end = line + length;
    const std::uint8_t* colon = line + from;
    while (colon + 1 < end) {
        // The search leaves out the last byte, so colon[1] can be read; a lone ':' at the end is
        // no separator.
        colon = static_cast<const std::uint8_t*>(
            std::memchr(colon, ':', static_cast<std::size_t>(end - 1 - colon)));
        if (colon == nullptr) {
            break;
        }
        if (colon[1] == ':') {
            return static_cast<int>(colon - line);
        }
        ++colon;
    }
    return length;
}

bool PassesBeginTests(const std::uint8_t* line, int start, const ScanOptions& options) {
    if (!IsBeginOfWordByte(line[start - 1])) {
        return false;
    }
    if (!options.lineBegin) {
        return true;
    }
    // Only blanks may stand between the stretch and the "::", "|" or ";"
    // that begins its entry, sub-entry or synonym.
    int j = start - 1;
    while (j >= 0 && line[j] == kBlankByte) {
        --j;
    }
    // Only blanks came before, so the stretch begins the line.
    if (j < 0) {
        return true;
    }
    switch (line[j]) {
        case ':':
            return j > 0 && line[j - 1] == ':';
        case '|':
            return true;
        // After ";" the stretch passes only when wordBegin is set along with lineBegin.
        case ';':
            return options.wordBegin;
        default:
            return false;
    }
}

}  // namespace wf
