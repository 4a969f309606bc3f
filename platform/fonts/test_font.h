// The built-in test font: fixed metrics that a test can work out by hand.
//
// P is the pixel size: -height for a negative height, height for a positive
// one, 12 for 0 (the system font, height -12, has P = 12); P is kept within
// 1 .. kMaxFontPixelSize.
//
//   cell height        P            ascent  P - P/4     descent  P/4
//   advance of every UTF-16 unit, the blank included:
//       P/2  (+1 with weight >= 600)  (+2 when italic)
//   so at P = 12: regular 6, semi-bold 7, italic 8, semi-bold italic 9.
//
// Glyphs: a unit above the blank (32) that is not the no-break space (160)
// draws one solid box of full coverage, columns 0 .. advance-2 and rows
// 1 .. P-2 of its cell. Blanks and control units draw nothing.
#pragma once

#include <memory>

#include "platform/fonts/font_face.h"

namespace wf {

int TestFontPixelSize(const FontDescription& description);
int TestFontAdvance(const FontDescription& description);

std::shared_ptr<FontFace> OpenTestFontFace(const FontDescription& description);

}  // namespace wf
