// What the controls share: the colour scheme, notifying the parent, the
// control font, the parent's colour request, the answers to common messages
// and a few drawing helpers.
#pragma once

#include <cstdint>

#include "platform/drawing/color.h"
#include "platform/drawing/device_context.h"
#include "platform/drawing/gdi_handles.h"
#include "platform/windows/handles.h"
#include "platform/windows/paint.h"

namespace wf {

// ---- System colours ------------------------------------------------------------
inline constexpr int COLOR_SCROLLBAR = 0;
inline constexpr int COLOR_WINDOW = 5;
inline constexpr int COLOR_WINDOWFRAME = 6;
inline constexpr int COLOR_WINDOWTEXT = 8;
inline constexpr int COLOR_ACTIVECAPTION = 2;
inline constexpr int COLOR_CAPTIONTEXT = 9;
inline constexpr int COLOR_HIGHLIGHT = 13;
inline constexpr int COLOR_HIGHLIGHTTEXT = 14;
inline constexpr int COLOR_BTNFACE = 15;
inline constexpr int COLOR_BTNSHADOW = 16;
inline constexpr int COLOR_GRAYTEXT = 17;
inline constexpr int COLOR_BTNTEXT = 18;
inline constexpr int COLOR_3DDKSHADOW = 21;
inline constexpr int COLOR_3DLIGHT = 22;

COLORREF GetSysColor(int index);
// A shared brush of the colour; never to be deleted by the caller.
HBRUSH GetSysColorBrush(int index);

// ---- Notifications --------------------------------------------------------------
// What WM_NOTIFY's lParam points to (wParam is the id); code is negative.
struct NMHDR {
    HWND hwndFrom;
    std::uintptr_t idFrom = 0;
    int code = 0;
};

// WM_COMMAND to the parent: MAKEWPARAM(id, code), lParam the control.
void NotifyParent(HWND control, int code);

// ---- Fonts ------------------------------------------------------------------------
// The font a control draws with: the one WM_SETFONT gave it, else the
// system font.
HFONT ControlFont(HFONT assigned);
int LineHeightOf(HDC hdc);
// The line height of `font` (as ControlFont picks it) on the control's screen.
int ControlLineHeight(HWND control, HFONT font);
// A window context of the control with its font selected, for measuring
// outside WM_PAINT; released when it goes out of scope.
class ControlFontContext {
  public:
    ControlFontContext(HWND control, HFONT font);
    ~ControlFontContext();
    ControlFontContext(const ControlFontContext&) = delete;
    ControlFontContext& operator=(const ControlFontContext&) = delete;
    HDC Get() const { return hdc_; }

  private:
    HWND control_;
    HDC hdc_;
    HGDIOBJ old_;
};
// The interface font of dialogs, menus and the menu bar: DejaVu Sans (or
// the test font) at a pixel height that follows the interface width
// (GetInterfaceWidth), 11 on a 240-pixel handheld screen, 16 at 480. Shared; never to be deleted by
// the caller.
int UiFontPixelHeight();
HFONT GetUiFont();

// ---- Painting ---------------------------------------------------------------------
// A control's WM_PAINT from opening to closing: begins painting and selects
// the control's font (as ControlFont picks it); restores the font and ends
// painting when it goes out of scope.
class ControlPaint {
  public:
    ControlPaint(HWND control, HFONT font);
    ~ControlPaint();
    ControlPaint(const ControlPaint&) = delete;
    ControlPaint& operator=(const ControlPaint&) = delete;
    HDC Dc() const { return ps_.hdc; }
    // The control's client rectangle.
    const Rect& Client() const { return client_; }
    // The damaged part of the client area.
    const Rect& Damage() const { return ps_.rcPaint; }

  private:
    HWND control_;
    PAINTSTRUCT ps_;
    HGDIOBJ oldFont_;
    Rect client_;
};

// ---- Scrolling --------------------------------------------------------------------
// The top row a scroll code (SB_LINEUP ... SB_BOTTOM) asks for, from the top
// row `top` with `page` rows in view; SB_BOTTOM asks for `last` and the
// thumb codes for `thumb`. Unclamped; false for a code that does not scroll.
bool TopRowForScrollCode(int code, int thumb, int top, int page, int last, int* newTop);

// ---- Colour request ------------------------------------------------------------
// Sets the context's default colours for a control, asks the parent with
// `ctlcolorMessage` (WM_CTLCOLORSTATIC, WM_CTLCOLOREDIT, ...) and returns
// the brush to erase with: the parent's when it answered one, else `fallback`.
// The parent may have changed the text and background colours.
HBRUSH RequestControlColors(HWND control, HDC hdc, UINT ctlcolorMessage, int fallbackColor);

// ---- Common messages --------------------------------------------------------------
// Marks the whole control for painting on the next WM_PAINT.
void Repaint(HWND control);
// WM_SETFONT: the font handed over; repaints when lParam asks for it.
HFONT TakeFont(HWND control, WPARAM wParam, LPARAM lParam);
// WM_SETFOCUS and WM_KILLFOCUS: notes which it was in `focused` and repaints.
void ShowFocusChange(HWND control, UINT message, bool& focused);
// WM_SETTEXT and WM_ENABLE for a control whose face shows its text: the
// default answer, then a repaint.
LRESULT RepaintAfterDefault(HWND control, UINT message, WPARAM wParam, LPARAM lParam);
// The default of a control with a font and a focus mark, after its own
// answers: WM_GETFONT gives `font`, WM_ENABLE repaints, WM_SETFOCUS and
// WM_KILLFOCUS note the focus in `focused` and repaint; the rest goes to
// DefWindowProc.
LRESULT DefControlProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam, HFONT font,
                       bool& focused);
// Rows that a WM_MOUSEWHEEL asks a control to scroll: three a notch,
// positive downwards (towards the end of the text).
int WheelRows(WPARAM wParam);
// Input that a pop-up's modal loop (a drop-down list, a menu) keeps from the
// windows below while it is open, and does not use itself.
bool IsInputHeldByPopup(UINT message);

// ---- Drawing helpers --------------------------------------------------------------
void FillColor(HDC hdc, const Rect& rect, COLORREF color);
// One-pixel outline inside the rectangle.
void DrawOutline(HDC hdc, const Rect& rect, COLORREF color);
enum class ArrowDirection { Up, Down, Left, Right };
// A filled triangle centred in the rectangle.
void DrawArrow(HDC hdc, const Rect& rect, ArrowDirection direction, COLORREF color);
// A raised button face: face colour, light top-left, shadow bottom-right.
void DrawButtonFace(HDC hdc, const Rect& rect, bool pressed);

// Width of a control's vertical scroll bar (WS_VSCROLL) and of an up-down.
int ScrollBarWidth();

}  // namespace wf
