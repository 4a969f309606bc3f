// Drawing contexts and the drawing calls.
//
// A window context draws into the window's part of its top-level window's
// surface: origin at the client's top-left corner, clipped to the client
// area, to every ancestor and away from visible children. It can be taken at
// any time, not only while painting; what it draws shows on the screen at
// the next presentation. A memory context draws into the bitmap selected
// into it. A fresh context has black text on a white, opaque background,
// the system font, the black pen and the white brush.
//
// Extents are in pixels of the selected font. Glyphs advance by whole
// pixels and do not kern, so the extent of a string is the sum of the
// extents of its characters.
#pragma once

#include <cstdint>

#include "platform/drawing/color.h"
#include "platform/drawing/gdi_handles.h"
#include "platform/drawing/geometry.h"
#include "platform/windows/handles.h"

namespace wf {

// ---- Contexts -----------------------------------------------------------------------
HDC GetDC(HWND hwnd);  // null for a stale handle or a full context table
bool ReleaseDC(HWND hwnd, HDC hdc);
// A memory context with a 1x1 bitmap selected (compatible with anything).
HDC CreateCompatibleDC(HDC hdc);
bool DeleteDC(HDC hdc);
HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height);

// Selects a brush, pen, font or bitmap (bitmaps into memory contexts only);
// returns the object of the same kind selected before, null on failure.
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object);
HGDIOBJ GetCurrentObject(HDC hdc, int kindIndex);  // OBJ_* below
inline constexpr int OBJ_PEN = 1;
inline constexpr int OBJ_BRUSH = 2;
inline constexpr int OBJ_FONT = 6;
inline constexpr int OBJ_BITMAP = 7;

// ---- State ---------------------------------------------------------------------------
inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;
inline constexpr COLORREF CLR_INVALID = 0xFFFFFFFFu;

COLORREF SetTextColor(HDC hdc, COLORREF color);  // returns the previous one
COLORREF SetBkColor(HDC hdc, COLORREF color);
int SetBkMode(HDC hdc, int mode);  // returns the previous mode, 0 on failure
COLORREF GetTextColor(HDC hdc);
COLORREF GetBkColor(HDC hdc);
int GetBkMode(HDC hdc);

// ---- Text ---------------------------------------------------------------------------
inline constexpr UINT ETO_OPAQUE = 0x0002;   // fill the rectangle with the background colour
inline constexpr UINT ETO_CLIPPED = 0x0004;  // clip the text to the rectangle

// (x, y) is the top-left corner of the text cell. count -1: zero-terminated.
// In OPAQUE mode the cell behind the text is filled with the background
// colour as well.
bool ExtTextOut(HDC hdc, int x, int y, UINT options, const Rect* rect, const char16_t* text,
                int count);
bool TextOut(HDC hdc, int x, int y, const char16_t* text, int count);
bool GetTextExtentPoint32(HDC hdc, const char16_t* text, int count, Size* size);
// How many of the count characters fit in maxWidth; *fitCount gets it,
// and widths (when not null) the running extent after each fitting character.
bool GetTextExtentExPoint(HDC hdc, const char16_t* text, int count, int maxWidth, int* fitCount,
                          int* widths, Size* size);

struct TEXTMETRIC {
    int tmHeight = 0;  // ascent + descent
    int tmAscent = 0;
    int tmDescent = 0;
    int tmInternalLeading = 0;
    int tmAveCharWidth = 0;
    int tmMaxCharWidth = 0;
    int tmWeight = 0;
    bool tmItalic = false;
};
bool GetTextMetrics(HDC hdc, TEXTMETRIC* metrics);

// A simple block layout for controls: one line unless DT_WORDBREAK.
inline constexpr UINT DT_LEFT = 0x0000;
inline constexpr UINT DT_CENTER = 0x0001;
inline constexpr UINT DT_RIGHT = 0x0002;
inline constexpr UINT DT_VCENTER = 0x0004;
inline constexpr UINT DT_BOTTOM = 0x0008;
inline constexpr UINT DT_WORDBREAK = 0x0010;
inline constexpr UINT DT_SINGLELINE = 0x0020;
inline constexpr UINT DT_NOCLIP = 0x0100;
inline constexpr UINT DT_CALCRECT = 0x0400;
// A single line wider than the rectangle is drawn from its start, as much as
// fits with an ellipsis after it, instead of being cut at both sides.
inline constexpr UINT DT_END_ELLIPSIS = 0x8000;
// Returns the height of the text drawn (or measured with DT_CALCRECT, which
// also sets rect->right and rect->bottom).
int DrawText(HDC hdc, const char16_t* text, int count, Rect* rect, UINT format);

// ---- Shapes and pixels ------------------------------------------------------------
bool FillRect(HDC hdc, const Rect* rect, HBRUSH brush);
bool FillSolidRect(HDC hdc, const Rect* rect, COLORREF color);
bool InvertRect(HDC hdc, const Rect* rect);
// Outline with the pen, inside with the brush (NULL_BRUSH leaves it).
bool Rectangle(HDC hdc, int left, int top, int right, int bottom);
// Outline of a rectangle in a colour, one pixel wide, inside the rectangle.
bool FrameRect(HDC hdc, const Rect* rect, HBRUSH brush);
// Lines with the selected pen; LineTo leaves out the end point.
bool MoveToEx(HDC hdc, int x, int y, Point* previous);
bool LineTo(HDC hdc, int x, int y);
COLORREF GetPixel(HDC hdc, int x, int y);  // CLR_INVALID outside the surface
bool SetPixel(HDC hdc, int x, int y, COLORREF color);

// Raster operations for block copies.
inline constexpr std::uint32_t SRCCOPY = 0x00CC0020;
inline constexpr std::uint32_t SRCINVERT = 0x00660046;
inline constexpr std::uint32_t DSTINVERT = 0x00550009;
inline constexpr std::uint32_t PATCOPY = 0x00F00021;
inline constexpr std::uint32_t BLACKNESS = 0x00000042;
inline constexpr std::uint32_t WHITENESS = 0x00FF0062;

bool BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
            std::uint32_t rop);
// DSTINVERT, PATCOPY (the selected brush), BLACKNESS, WHITENESS.
bool PatBlt(HDC hdc, int x, int y, int width, int height, std::uint32_t rop);

}  // namespace wf
