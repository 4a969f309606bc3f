// Error-tolerant matching of one stored line against the prepared pattern.
//
// A stretch of the line matches with d errors when d edits (a character
// inserted, deleted or replaced) turn it into the expression. Characters,
// not bytes, are compared: a UTF-8 sequence is one character, a byte that
// starts no valid sequence is one, a byte of an ISO-8859-1 dictionary is
// one; a raw 0x07 is none, as the exact test skips it. A character of the
// line equals one of the pattern when each of its bytes is one of the two
// case forms the pattern holds there, as the exact test compares bytes.
//
// The distances come from Myers' bit-vector algorithm, one 64-bit word for
// the whole expression (at most 63 characters): bit i of a column stands for
// the pattern's character i.
#pragma once

#include <array>
#include <cstdint>

#include "core/search_options.h"

namespace wf {

inline constexpr int kMaxTolerantCharacters = 64;

// The prepared pattern as characters, with the table of which pattern
// characters each text character equals.
struct TolerantPattern {
    int characters = 0;
    // Byte offset of each character in the prepared pattern, and its end.
    std::array<std::uint8_t, kMaxTolerantCharacters + 1> characterStart{};
    // For a one-byte text character: the pattern characters it equals.
    std::array<std::uint64_t, 256> singleByte{};
    // The pattern's characters of more than one byte.
    struct WideCharacter {
        std::uint64_t bit;
        int offset;  // in the prepared pattern
        int length;
    };
    std::array<WideCharacter, kMaxTolerantCharacters> wide{};
    int wideCount = 0;
    bool iso8859 = false;
    const std::uint8_t* upper = nullptr;
    const std::uint8_t* lower = nullptr;
};

// Builds the character form of options' pattern (its bytes in the
// dictionary's encoding).
void PrepareTolerantPattern(const ScanOptions& options, TolerantPattern& pattern);

// The byte length of the character at line[i] (i < length).
int TolerantCharacterLength(const std::uint8_t* line, int i, int length, bool iso8859);

struct TolerantVerdict {
    bool hit = false;
    // The stretch to mark, [markStart, markEnd); markStart < 0: none.
    int markStart = -1;
    int markEnd = -1;
};

// Judges the stored line[0 .. length - 1] (no marks of its own) with
// options.allowedErrors errors under the options. nextBytes[i] is the byte
// that followed line[i] in the file; null when that is line[i + 1] and an
// LF after the last byte. With wantMarks the verdict names the stretch to
// mark: of those that pass the options and lie within one sub-entry (no "|",
// neither colon of the first "::"), the one with the fewest errors, then the
// leftmost, then the shortest.
TolerantVerdict JudgeTolerantLine(const std::uint8_t* line, int length,
                                  const std::uint8_t* nextBytes, const TolerantPattern& pattern,
                                  const ScanOptions& options, bool wantMarks);

}  // namespace wf
