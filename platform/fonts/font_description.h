// What a font is asked for with.
//
// height < 0: character height of -height pixels (the em size);
// height > 0: cell height (ascent + descent) of height pixels;
// height = 0: the system font's size.
// weight: 400 regular, 600 semi-bold, 700 bold (0 means 400).
#pragma once

#include <array>
#include <cstdint>

namespace wf {

inline constexpr int FW_DONTCARE = 0;
inline constexpr int FW_NORMAL = 400;
inline constexpr int FW_SEMIBOLD = 600;
inline constexpr int FW_BOLD = 700;

inline constexpr std::uint8_t DEFAULT_QUALITY = 0;
inline constexpr std::uint8_t DRAFT_QUALITY = 1;
inline constexpr std::uint8_t PROOF_QUALITY = 2;
inline constexpr std::uint8_t NONANTIALIASED_QUALITY = 3;
inline constexpr std::uint8_t ANTIALIASED_QUALITY = 4;
inline constexpr std::uint8_t CLEARTYPE_QUALITY = 5;

inline constexpr int kFaceNameSize = 32;

struct FontDescription {
    int height = 0;
    int width = 0;  // ignored: widths follow the face
    int weight = FW_NORMAL;
    bool italic = false;
    bool underline = false;
    std::uint8_t charSet = 0;
    std::uint8_t quality = DEFAULT_QUALITY;
    std::array<char16_t, kFaceNameSize> face{};  // zero-terminated; empty: default face
};

// The system font's description in either font source.
inline constexpr int kSystemFontHeight = -12;
// Larger sizes are clamped: a font is never more than this many pixels.
inline constexpr int kMaxFontPixelSize = 400;

}  // namespace wf
