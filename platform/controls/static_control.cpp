/*
 * Draws a label's text in colours its parent can choose and answers the few messages a label
 * needs. StaticProc dispatches everything: painting goes to Paint, the font messages use FontOf
 * and SetFontOf, and what it does not name falls through to DefWindowProc. There is no state
 * object; text, style and enabled state are read from the window afresh at each paint.
 */
#include "platform/controls/static_control.h"

#include <string>

#include "platform/controls/control_support.h"
#include "platform/dialogs/dialog_codes.h"
#include "platform/drawing/gdi_objects.h"
#include "platform/windows/default_proc.h"
#include "platform/windows/messages.h"
#include "platform/windows/paint.h"
#include "platform/windows/window.h"

namespace wf {

namespace {

// The only state is the font, kept in the window data slot as its value.
HFONT FontOf(HWND hwnd) {
    // The slot holds the font's number itself, not a pointer to it, so it must never be
    // dereferenced.
    return HFONT{static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(GetWindowData(hwnd)))};
}

void SetFontOf(HWND hwnd, HFONT font) {
    SetWindowData(hwnd, reinterpret_cast<void*>(static_cast<std::uintptr_t>(font.value)));
}

void Paint(HWND hwnd) {
    const ControlPaint paint(hwnd, FontOf(hwnd));
    const HDC hdc = paint.Dc();
    Rect client = paint.Client();
    const HBRUSH background = RequestControlColors(hwnd, hdc, WM_CTLCOLORSTATIC, COLOR_WINDOW);
    FillRect(hdc, &client, background);
    // Comes after the parent has been asked for colours, so grey wins over a text colour the
    // parent set.
    if (!IsWindowEnabled(hwnd)) {
        SetTextColor(hdc, GetSysColor(COLOR_GRAYTEXT));
    }
    // Types other than SS_CENTER and SS_RIGHT are drawn left-aligned.
    const unsigned type = GetWindowStyle(hwnd) & SS_TYPEMASK;
    const UINT align = type == SS_CENTER ? DT_CENTER : type == SS_RIGHT ? DT_RIGHT : DT_LEFT;
    std::u16string text(static_cast<std::size_t>(GetWindowTextLength(hwnd)) + 1, u'\0');
    GetWindowText(hwnd, text.data(), static_cast<int>(text.size()));
    SetBkMode(hdc, TRANSPARENT);
    DrawText(hdc, text.c_str(), -1, &client, align | DT_WORDBREAK);
}

}  // namespace

LRESULT StaticProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SETFONT:
            SetFontOf(hwnd, TakeFont(hwnd, wParam, lParam));
            return 0;
        case WM_GETFONT:
            return FontOf(hwnd).value;
        case WM_PAINT:
            Paint(hwnd);
            return 0;
        case WM_SETTEXT:
        case WM_ENABLE:
            return RepaintAfterDefault(hwnd, message, wParam, lParam);
        case WM_GETDLGCODE:
            return DLGC_STATIC;
        case WM_LBUTTONUP:
            if (GetWindowStyle(hwnd) & SS_NOTIFY) {
                NotifyParent(hwnd, STN_CLICKED);
            }
            return 0;
        default:
            return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

}  // namespace wf
