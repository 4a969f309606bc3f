// A loaded font face: metrics and glyph coverage bitmaps.
//
// Glossary: the cell of a line of text is `height` pixels high; the
// baseline lies `ascent` pixels below the cell's top, `descent` pixels above
// its bottom. A glyph's `advance` is how far the pen moves after it, in
// whole pixels. Coverage is 0 (no ink) to 255 (full ink).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/fonts/font_description.h"

namespace wf {

struct GlyphBitmap {
    int advance = 0;
    int left = 0;  // ink offset from the pen position
    int top = 0;   // ink offset from the cell's top
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;  // width * height
};

struct FontMetrics {
    int height = 0;
    int ascent = 0;
    int descent = 0;
    int internalLeading = 0;
    int averageCharWidth = 0;
    int maxCharWidth = 0;
};

class FontFace {
  public:
    virtual ~FontFace() = default;
    virtual const FontMetrics& Metrics() const = 0;
    // Never null: a unit the face lacks gets a substitute glyph.
    virtual const GlyphBitmap& Glyph(char16_t unit) = 0;
    int Advance(char16_t unit) { return Glyph(unit).advance; }
};

enum class FontSourceKind { Test, System };

// Which source CreateFontIndirect uses from now on. The back end picks one at
// start (headless: Test, SDL2: System) unless WF_FONTS says "test" or
// "system".
void SetFontSource(FontSourceKind kind);
FontSourceKind GetFontSource();
// Null when the source cannot provide a face for the description. Faces are
// shared between equal descriptions.
std::shared_ptr<FontFace> OpenFontFace(const FontDescription& description);

}  // namespace wf
