// Brushes, pens, fonts and bitmaps, and the stock objects.
//
// Objects live in a fixed table; deleting a stock object or one that is
// still selected into a context is refused (false), as is a stale handle.
#pragma once

#include "platform/drawing/color.h"
#include "platform/drawing/gdi_handles.h"
#include "platform/fonts/font_description.h"

namespace wf {

// ---- Stock objects ----------------------------------------------------------------
inline constexpr int WHITE_BRUSH = 0;
inline constexpr int LTGRAY_BRUSH = 1;
inline constexpr int GRAY_BRUSH = 2;
inline constexpr int DKGRAY_BRUSH = 3;
inline constexpr int BLACK_BRUSH = 4;
inline constexpr int NULL_BRUSH = 5;
inline constexpr int WHITE_PEN = 6;
inline constexpr int BLACK_PEN = 7;
inline constexpr int NULL_PEN = 8;
inline constexpr int SYSTEM_FONT = 13;
inline constexpr int DEFAULT_GUI_FONT = 17;

// Null for an unknown index.
HGDIOBJ GetStockObject(int index);

// ---- Creation -----------------------------------------------------------------------
inline constexpr int PS_SOLID = 0;
inline constexpr int PS_NULL = 5;

HBRUSH CreateSolidBrush(COLORREF color);
HPEN CreatePen(int style, int width, COLORREF color);
// Null when no face can be loaded for the description.
HFONT CreateFontIndirect(const FontDescription& description);
// A 32-bit bitmap, white at first; each side at most kMaxBitmapSide.
inline constexpr int kMaxBitmapSide = 4096;
HBITMAP CreateBitmap(int width, int height);
bool DeleteObject(HGDIOBJ object);

// ---- Reading back -----------------------------------------------------------------
enum class GdiObjectKind { None, Brush, Pen, Font, Bitmap };
GdiObjectKind GetObjectKind(HGDIOBJ object);
// The description a font was created with (the stock system font reports
// height kSystemFontHeight). False for anything but a font.
bool GetFontDescription(HFONT font, FontDescription* description);
bool GetBrushColor(HBRUSH brush, COLORREF* color);  // false also for NULL_BRUSH
bool GetBitmapSize(HBITMAP bitmap, int* width, int* height);

}  // namespace wf
