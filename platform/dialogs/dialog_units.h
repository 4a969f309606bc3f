// Dialog units and the dialog font.
#pragma once

#include "platform/drawing/gdi_handles.h"
#include "platform/drawing/geometry.h"

namespace wf {

struct DialogBaseUnits {
    int cx = 1;  // average character width in pixels
    int cy = 1;  // character height in pixels
};

// The font of a template's face and point size: 8 points is the interface
// font's size (see GetUiFont), other sizes in proportion. Null only when
// no face at all can be loaded. The caller deletes it.
HFONT CreateDialogFont(const char16_t* face, int points);
// Average width (over the Latin letters, rounded) and height of a font.
DialogBaseUnits MeasureDialogBaseUnits(HFONT font);
// Dialog units to pixels.
Rect DialogUnitsToPixels(const DialogBaseUnits& units, int x, int y, int cx, int cy);

}  // namespace wf
