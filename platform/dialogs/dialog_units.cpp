/*
 * Makes a dialog's font, measures its letters into base units, narrows those units when a dialog
 * would be too wide, and scales rectangles by them.
 */
#include "platform/dialogs/dialog_units.h"

#include <algorithm>

#include "platform/controls/control_support.h"
#include "platform/drawing/device_context.h"
#include "platform/drawing/gdi_objects.h"

namespace wf {

HFONT CreateDialogFont(const char16_t* face, int points) {
    FontDescription d;
    // Negative, because GDI then takes the value as character height, not cell height. With a 16
    // pixel interface font, 12 points give -(16 * 12 / 8) = -24.
    d.height = -std::max(1, UiFontPixelHeight() * std::max(points, 1) / 8);
    if (face != nullptr) {
        for (int i = 0; i < kFaceNameSize - 1 && face[i] != 0; ++i) {
            d.face[static_cast<std::size_t>(i)] = face[i];
        }
    }
    HFONT font = CreateFontIndirect(d);
    if (!font) {
        d.face.fill(0);  // an unknown face: the default one
        font = CreateFontIndirect(d);
    }
    return font;
}

DialogBaseUnits MeasureDialogBaseUnits(HFONT font) {
    static constexpr char16_t kLetters[] = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    const HDC hdc = CreateCompatibleDC(HDC{});
    const HGDIOBJ old = SelectObject(hdc, ControlFont(font));
    Size size;
    GetTextExtentPoint32(hdc, kLetters, 52, &size);
    TEXTMETRIC tm;
    GetTextMetrics(hdc, &tm);
    SelectObject(hdc, old);
    DeleteDC(hdc);
    // Rounds the average of 52 letters: a width of 400 gives 400 / 26 = 15, then (15 + 1) / 2 = 8.
    return {std::max(1, (size.cx / 26 + 1) / 2), std::max(1, tm.tmHeight)};
}

DialogBaseUnits FitDialogWidth(const DialogBaseUnits& units, int dialogUnitsWide,
                               int pixelsAvailable) {
    if (dialogUnitsWide <= 0 || pixelsAvailable <= 0 ||
        dialogUnitsWide * units.cx / units.cxDivisor <= pixelsAvailable) {
        return units;
    }
    // With cx 6, 200 units need 300 pixels; if 240 are available, the result scales by 240 / 200
    // and the dialog is 240 wide.
    return {pixelsAvailable, units.cy, dialogUnitsWide};
}

Rect DialogUnitsToPixels(const DialogBaseUnits& units, int x, int y, int cx, int cy) {
    const int left = x * units.cx / units.cxDivisor;
    const int top = y * units.cy / 8;
    return {left, top, left + cx * units.cx / units.cxDivisor, top + cy * units.cy / 8};
}

}  // namespace wf
