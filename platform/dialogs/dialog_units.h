// Dialog units and the dialog font.
#pragma once

#include "platform/drawing/gdi_handles.h"
#include "platform/drawing/geometry.h"

namespace wf {

struct DialogBaseUnits {
    int cx = 1;  // average character width in pixels
    int cy = 1;  // character height in pixels
    // Horizontal dialog units are cx / cxDivisor pixels: a quarter of the
    // average width, unless the dialog was narrowed to fit the screen.
    int cxDivisor = 4;
};

// The font of a template's face and point size: 8 points is the interface
// font's size (see GetUiFont), other sizes in proportion. Null only when
// no face at all can be loaded. The caller deletes it.
HFONT CreateDialogFont(const char16_t* face, int points);
// Average width (over the Latin letters, rounded) and height of a font.
DialogBaseUnits MeasureDialogBaseUnits(HFONT font);
// The units for a dialog `dialogUnitsWide` wide: as measured when it fits
// into `pixelsAvailable`, else narrowed so that it fills them exactly. A
// font wider than the one a template was laid out for would otherwise push
// its right-hand controls off a narrow screen.
DialogBaseUnits FitDialogWidth(const DialogBaseUnits& units, int dialogUnitsWide,
                               int pixelsAvailable);
// Dialog units to pixels.
Rect DialogUnitsToPixels(const DialogBaseUnits& units, int x, int y, int cx, int cy);

}  // namespace wf
