// Byte classes of the dictionary scan.
//
// The word tests look at single bytes: the byte after a match as it came from
// the file (end of word) and the stored byte before it (begin of word).
#pragma once

#include <array>
#include <cstdint>

namespace wf {

inline constexpr std::uint8_t kMarkByte = 0x07;
inline constexpr std::uint8_t kTabByte = 0x09;
inline constexpr std::uint8_t kLineFeedByte = 0x0A;
inline constexpr std::uint8_t kCarriageReturnByte = 0x0D;
inline constexpr std::uint8_t kBlankByte = 0x20;
inline constexpr std::uint8_t kCommentByte = 0x23;  // '#'

namespace detail {

constexpr std::array<bool, 256> MakeByteSet(std::initializer_list<std::uint8_t> members) {
    std::array<bool, 256> set{};
    for (std::uint8_t b : members) {
        set[b] = true;
    }
    return set;
}

}  // namespace detail

// Bytes that may follow the end of a word.
inline constexpr std::array<bool, 256> kEndOfWordBytes = detail::MakeByteSet(
    {0x0A, 0x0D, ' ', '!', '"', '\'', ')', ',', '-', '.', '/', ';', '>', '?', '}'});

// Bytes that may stand before the beginning of a word. 0xA1 and 0xBF are the
// inverted exclamation and question marks in ISO-8859-1 and the last bytes
// of their UTF-8 forms.
inline constexpr std::array<bool, 256> kBeginOfWordBytes =
    detail::MakeByteSet({' ', '"', '(', '-', '/', '<', '{', 0xA1, 0xBF});

// Bytes the line assembly stores as they are, whatever stands before them:
// all but the mark, tab, LF, CR, blank and "#".
inline constexpr std::array<bool, 256> kStoredAsIsBytes = [] {
    std::array<bool, 256> set{};
    for (int b = 0; b < 256; ++b) {
        set[b] = b != kMarkByte && b != kTabByte && b != kLineFeedByte &&
                 b != kCarriageReturnByte && b != kBlankByte && b != kCommentByte;
    }
    return set;
}();

inline constexpr bool IsEndOfWordByte(std::uint8_t b) {
    return kEndOfWordBytes[b];
}
inline constexpr bool IsBeginOfWordByte(std::uint8_t b) {
    return kBeginOfWordBytes[b];
}

}  // namespace wf
