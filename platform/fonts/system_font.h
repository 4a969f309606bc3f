// Real fonts: found with fontconfig, rasterised with FreeType.
//
// DejaVu Sans is the default face; the handheld's face names ("MS Sans
// Serif", "Tahoma", "System", ...) map to it, "Courier New" to DejaVu Sans
// Mono. Weight 600 takes a semi-bold face when the family has one, else the
// bold face; a family without bold or italic faces gets them synthesised.
// Glyphs are rendered with whole-pixel advances and no kerning, and cached
// per face: the Latin-1 range when the face opens, other units on first use.
#pragma once

#include <memory>

#include "platform/fonts/font_face.h"

namespace wf {

// Null when fontconfig finds no file or FreeType cannot load it.
std::shared_ptr<FontFace> OpenSystemFontFace(const FontDescription& description);

}  // namespace wf
