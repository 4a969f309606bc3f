/*
 * Holds the state and behaviour that several controls have in common, so that their window
 * procedures stay short and look alike. Colours come from one fixed table, and the brushes and the
 * interface font are made from it and from the interface width on demand, then kept in static
 * storage and checked before each reuse. Two scoped objects pair getting a device context and
 * selecting a font with the matching restore and release. The message helpers mark a control for
 * repainting rather than draw, and the drawing helpers reduce to solid rectangle fills.
 */
#include "platform/controls/control_support.h"

#include <algorithm>
#include <array>

#include "platform/controls/scroll_bar.h"
#include "platform/drawing/gdi_objects.h"
#include "platform/windows/default_proc.h"
#include "platform/windows/message_queue.h"
#include "platform/windows/messages.h"
#include "platform/windows/paint.h"
#include "platform/windows/window.h"

namespace wf {

namespace {

// Bounds the brush cache and must stay above the highest COLOR_ index in the header, now 22.
inline constexpr int kSysColorCount = 32;

// A white, flat look like the handheld's, with a blue highlight.
COLORREF SysColorValue(int index) {
    switch (index) {
        case COLOR_WINDOW:
            return RGB(255, 255, 255);
        case COLOR_WINDOWFRAME:
        case COLOR_3DDKSHADOW:
            return RGB(64, 64, 64);
        case COLOR_WINDOWTEXT:
        case COLOR_BTNTEXT:
            return RGB(0, 0, 0);
        case COLOR_ACTIVECAPTION:
        case COLOR_HIGHLIGHT:
            return RGB(0, 70, 160);
        case COLOR_CAPTIONTEXT:
        case COLOR_HIGHLIGHTTEXT:
            return RGB(255, 255, 255);
        case COLOR_BTNFACE:
        case COLOR_SCROLLBAR:
            return RGB(224, 224, 224);
        case COLOR_BTNSHADOW:
            return RGB(128, 128, 128);
        case COLOR_GRAYTEXT:
            return RGB(150, 150, 150);
        case COLOR_3DLIGHT:
            return RGB(250, 250, 250);
        // An index without a case gets light grey, even one outside the brush cache, for which
        // GetSysColorBrush returns a null handle.
        default:
            return RGB(192, 192, 192);
    }
}

// One slot per colour index, null until that colour's brush is first asked for.
std::array<HBRUSH, kSysColorCount> SysBrushes{};

}  // namespace

COLORREF GetSysColor(int index) {
    return SysColorValue(index);
}

HBRUSH GetSysColorBrush(int index) {
    if (index < 0 || index >= kSysColorCount) {
        return HBRUSH{};
    }
    // Made on first use, and again after a test reset freed them (a handle
    // may then name another object).
    HBRUSH& brush = SysBrushes[index];
    COLORREF color = 0;
    // A live brush is not enough: its colour must match too, which catches a handle value that now
    // names a different brush.
    if (!GetBrushColor(brush, &color) || color != SysColorValue(index)) {
        brush = CreateSolidBrush(SysColorValue(index));
    }
    return brush;
}

void NotifyParent(HWND control, int code) {
    const HWND parent = GetParent(control);
    if (!parent) {
        return;
    }
    // SendMessage returns only after the parent has handled the notification, so a control should
    // bring its own state up to date before calling this.
    SendMessage(
        parent, WM_COMMAND,
        MAKEWPARAM(static_cast<unsigned>(GetDlgCtrlID(control)), static_cast<unsigned>(code)),
        control.ToParam());
}

HFONT ControlFont(HFONT assigned) {
    // Checking the kind covers a null handle as well as one that names no font.
    return GetObjectKind(assigned) == GdiObjectKind::Font ? assigned : GetStockObject(SYSTEM_FONT);
}

int UiFontPixelHeight() {
    // Multiplies before dividing to keep the fraction: 480 * 11 / 320 gives 16, while 240 would
    // give 8 and is raised to 11. The height first exceeds 11 at a width of 350.
    return std::max(11, GetInterfaceWidth() * 11 / 320);
}

HFONT GetUiFont() {
    // Made on first use, and again when the screen size changed or a test
    // reset freed it (a handle may then name another object).
    static HFONT font;
    FontDescription current;
    // Heights are negative because that asks for a character height instead of a cell height; both
    // sides of the comparison must keep the sign.
    if (!GetFontDescription(font, &current) || current.height != -UiFontPixelHeight() ||
        current.weight != FW_NORMAL || current.italic || current.face[0] != 0) {
        FontDescription d;
        d.height = -UiFontPixelHeight();
        font = CreateFontIndirect(d);
    }
    return ControlFont(font);
}

int LineHeightOf(HDC hdc) {
    TEXTMETRIC tm;
    GetTextMetrics(hdc, &tm);
    // At least 1, so a caller can divide by it to count rows.
    return std::max(tm.tmHeight, 1);
}

// Members initialise in declaration order, so hdc_ must stay declared before old_, which selects
// the font into it.
ControlFontContext::ControlFontContext(HWND control, HFONT font)
    : control_(control), hdc_(GetDC(control)), old_(SelectObject(hdc_, ControlFont(font))) {}

ControlFontContext::~ControlFontContext() {
    SelectObject(hdc_, old_);
    ReleaseDC(control_, hdc_);
}

ControlPaint::ControlPaint(HWND control, HFONT font) : control_(control) {
    // Must come first, since it fills in the ps_.hdc that the font is selected into.
    BeginPaint(control_, &ps_);
    oldFont_ = SelectObject(ps_.hdc, ControlFont(font));
    GetClientRect(control_, &client_);
}

ControlPaint::~ControlPaint() {
    SelectObject(ps_.hdc, oldFont_);
    EndPaint(control_, &ps_);
}

// The caller has to clamp: SB_LINEUP at row 0 gives -1, and SB_PAGEDOWN from row 10 with 8 rows in
// view gives 18.
bool TopRowForScrollCode(int code, int thumb, int top, int page, int last, int* newTop) {
    switch (code) {
        case SB_LINEUP:
            *newTop = top - 1;
            return true;
        case SB_LINEDOWN:
            *newTop = top + 1;
            return true;
        case SB_PAGEUP:
            *newTop = top - page;
            return true;
        case SB_PAGEDOWN:
            *newTop = top + page;
            return true;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
            *newTop = thumb;
            return true;
        case SB_TOP:
            *newTop = 0;
            return true;
        case SB_BOTTOM:
            *newTop = last;
            return true;
        // *newTop is left untouched here.
        default:
            return false;
    }
}

int ControlLineHeight(HWND control, HFONT font) {
    const ControlFontContext dc(control, font);
    return LineHeightOf(dc.Get());
}

void Repaint(HWND control) {
    // Passing false skips erasing the background, so the control's painting has to cover its whole
    // area.
    InvalidateRect(control, nullptr, false);
}

HFONT TakeFont(HWND control, WPARAM wParam, LPARAM lParam) {
    // This only marks the area, so the caller can still store the returned font before the next
    // WM_PAINT uses it.
    if (lParam) {
        Repaint(control);
    }
    return HFONT{static_cast<std::uint32_t>(wParam)};
}

void ShowFocusChange(HWND control, UINT message, bool& focused) {
    focused = message == WM_SETFOCUS;
    Repaint(control);
}

LRESULT RepaintAfterDefault(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    const LRESULT r = DefWindowProc(control, message, wParam, lParam);
    Repaint(control);
    return r;
}

LRESULT DefControlProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam, HFONT font,
                       bool& focused) {
    switch (message) {
        case WM_GETFONT:
            // Answers the font as assigned, without the system font fallback of ControlFont.
            return font.value;
        case WM_ENABLE:
            Repaint(control);
            return 0;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            ShowFocusChange(control, message, focused);
            return 0;
        default:
            return DefWindowProc(control, message, wParam, lParam);
    }
}

int WheelRows(WPARAM wParam) {
    constexpr int kRowsPerNotch = 3;
    const int delta = GET_WHEEL_DELTA_WPARAM(wParam);
    // A notch of 120 gives -3 rows and -240 gives 6. A delta smaller than 40 either way truncates
    // to 0 and is handled below.
    const int rows = -delta * kRowsPerNotch / WHEEL_DELTA;
    if (rows == 0 && delta != 0) {
        return delta > 0 ? -1 : 1;  // a fine-grained wheel still moves a row
    }
    return rows;
}

bool IsInputHeldByPopup(UINT message) {
    // WM_KEYDOWN, WM_LBUTTONDOWN and WM_LBUTTONUP are not in the list, so a modal loop has to
    // decide about them itself.
    switch (message) {
        case WM_KEYUP:
        case WM_CHAR:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP:
        case WM_MOUSEWHEEL:
            return true;
        default:
            return false;
    }
}

HBRUSH RequestControlColors(HWND control, HDC hdc, UINT ctlcolorMessage, int fallbackColor) {
    // The defaults go in before the parent is asked; set afterwards, they would overwrite the
    // parent's choices.
    SetTextColor(hdc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(hdc, GetSysColor(fallbackColor));
    SetBkMode(hdc, TRANSPARENT);
    const HWND parent = GetParent(control);
    if (parent) {
        const LRESULT answer =
            SendMessage(parent, ctlcolorMessage, static_cast<WPARAM>(hdc.value), control.ToParam());
        const HBRUSH brush{static_cast<std::uint32_t>(answer)};
        // The answer is a plain number, so it counts as a brush only if it names one.
        if (answer != 0 && GetObjectKind(brush) == GdiObjectKind::Brush) {
            return brush;
        }
    }
    return GetSysColorBrush(fallbackColor);
}

void FillColor(HDC hdc, const Rect& rect, COLORREF color) {
    FillSolidRect(hdc, &rect, color);
}

void DrawOutline(HDC hdc, const Rect& r, COLORREF color) {
    // An empty rectangle has no inside, and the strips below would land outside it.
    if (r.IsEmpty()) {
        return;
    }
    FillColor(hdc, {r.left, r.top, r.right, r.top + 1}, color);
    FillColor(hdc, {r.left, r.bottom - 1, r.right, r.bottom}, color);
    FillColor(hdc, {r.left, r.top, r.left + 1, r.bottom}, color);
    FillColor(hdc, {r.right - 1, r.top, r.right, r.bottom}, color);
}

void DrawArrow(HDC hdc, const Rect& r, ArrowDirection direction, COLORREF color) {
    // In a 16 by 16 rectangle size is 5 and the centre 8, so an Up arrow fills rows 6 to 10 with
    // widths 1, 3, 5, 7 and 9. Down and Right count back from the far side, which turns the tip
    // round.
    const int size = std::max(2, std::min(r.Width(), r.Height()) / 3);
    const int cx = r.left + r.Width() / 2;
    const int cy = r.top + r.Height() / 2;
    for (int i = 0; i < size; ++i) {
        // Row i of the triangle, from its tip outwards.
        const int half = i;
        switch (direction) {
            case ArrowDirection::Up:
                FillColor(hdc, {cx - half, cy - size / 2 + i, cx + half + 1, cy - size / 2 + i + 1},
                          color);
                break;
            case ArrowDirection::Down:
                FillColor(hdc, {cx - half, cy + size / 2 - i, cx + half + 1, cy + size / 2 - i + 1},
                          color);
                break;
            case ArrowDirection::Left:
                FillColor(hdc, {cx - size / 2 + i, cy - half, cx - size / 2 + i + 1, cy + half + 1},
                          color);
                break;
            case ArrowDirection::Right:
                FillColor(hdc, {cx + size / 2 - i, cy - half, cx + size / 2 - i + 1, cy + half + 1},
                          color);
                break;
        }
    }
}

void DrawButtonFace(HDC hdc, const Rect& r, bool pressed) {
    FillColor(hdc, r, pressed ? GetSysColor(COLOR_BTNSHADOW) : GetSysColor(COLOR_BTNFACE));
    DrawOutline(hdc, r, GetSysColor(COLOR_3DDKSHADOW));
    // The light and shadow lines sit just inside the outline; a face of 4 pixels or less either
    // way has no room for them.
    if (!pressed && r.Width() > 4 && r.Height() > 4) {
        FillColor(hdc, {r.left + 1, r.top + 1, r.right - 1, r.top + 2}, GetSysColor(COLOR_3DLIGHT));
        FillColor(hdc, {r.left + 1, r.bottom - 2, r.right - 1, r.bottom - 1},
                  GetSysColor(COLOR_BTNSHADOW));
    }
}

int ScrollBarWidth() {
    // Follows the interface width, as the dialog font does.
    return std::max(13, GetInterfaceWidth() / 24);
}

}  // namespace wf
