/*
 * Draws and runs push buttons and check boxes with one window procedure, telling them apart at
 * each message by the type bits of the window style. Pen messages drive the tracking and pressed
 * flags; a completed press, Space or BM_CLICK ends in Click, which flips an automatic check box
 * and notifies the parent. Handlers change ButtonState and ask for a repaint, and Paint later
 * draws from that state and the window text. RunControlProc frees the state on WM_DESTROY, so
 * nothing may use it after a notification.
 */
#include "platform/controls/button.h"

#include <algorithm>

#include "platform/controls/control_state.h"
#include "platform/controls/control_support.h"
#include "platform/dialogs/dialog_codes.h"
#include "platform/drawing/gdi_objects.h"
#include "platform/windows/default_proc.h"
#include "platform/windows/message_queue.h"
#include "platform/windows/messages.h"
#include "platform/windows/paint.h"
#include "platform/windows/window.h"

namespace wf {

namespace {

struct ButtonState {
    HFONT font;
    int check = BST_UNCHECKED;
    bool pressed = false;  // pen down inside, shown sunken
    // Stays set from pen-down to lift even while the pen is outside; pressed follows the pen in
    // and out meanwhile.
    bool tracking = false;
    bool focused = false;
};

// The types are numbers, not flags: BS_AUTOCHECKBOX (3) contains the bits of BS_DEFPUSHBUTTON (1)
// and BS_CHECKBOX (2), so callers compare the masked value for equality.
unsigned TypeOf(HWND hwnd) {
    return GetWindowStyle(hwnd) & BS_TYPEMASK;
}

bool IsCheckBox(HWND hwnd) {
    const unsigned type = TypeOf(hwnd);
    return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX;
}

// The check state flips before the parent is told, so a parent that asks with BM_GETCHECK gets the
// new value. The notification comes last because its handler may destroy the button, and s with
// it. A plain BS_CHECKBOX only notifies.
void Click(HWND hwnd, ButtonState& s) {
    if (TypeOf(hwnd) == BS_AUTOCHECKBOX) {
        s.check = s.check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
        Repaint(hwnd);
    }
    NotifyParent(hwnd, BN_CLICKED);
}

void PaintCheckBox(HWND hwnd, HDC hdc, const ButtonState& s, const Rect& client,
                   const char16_t* text) {
    const HBRUSH background = RequestControlColors(hwnd, hdc, WM_CTLCOLORSTATIC, COLOR_WINDOW);
    FillRect(hdc, &client, background);
    const int line = LineHeightOf(hdc);
    // Three quarters of a line, at least 9 pixels but no taller than the control. A line of 16 in
    // a client height of 20 gives a box of 12, set 4 pixels down.
    const int box = std::min(client.Height(), std::max(9, line * 3 / 4));
    const int top = client.top + (client.Height() - box) / 2;
    const Rect square{client.left, top, client.left + box, top + box};
    FillColor(hdc, square, GetSysColor(COLOR_WINDOW));
    DrawOutline(hdc, square, GetSysColor(COLOR_3DDKSHADOW));
    if (s.check == BST_CHECKED) {
        // A tick of two strokes, a few pixels thick.
        const int w = std::max(1, box / 8);
        // In a box of 12 this stroke takes 4 steps down from (2, 5) to (5, 8), and the next takes
        // 6 steps up from (6, 8) to (11, 3), so they join at the same height.
        for (int i = 0; i < box / 3; ++i) {
            const int x = square.left + box / 5 + i;
            const int y = square.top + box / 2 + i - 1;
            FillColor(hdc, {x, y, x + w, y + w + 1}, GetSysColor(COLOR_WINDOWTEXT));
        }
        for (int i = 0; i < box / 2; ++i) {
            const int x = square.left + box / 5 + box / 3 + i;
            const int y = square.top + box / 2 + box / 3 - 2 - i;
            FillColor(hdc, {x, y, x + w, y + w + 1}, GetSysColor(COLOR_WINDOWTEXT));
        }
    }
    Rect label{client.left + box + box / 2, client.top, client.right, client.bottom};
    if (!IsWindowEnabled(hwnd)) {
        SetTextColor(hdc, GetSysColor(COLOR_GRAYTEXT));
    }
    DrawText(hdc, text, -1, &label, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    if (s.focused) {
        const Rect focus{label.left - 2, client.top, label.right, client.bottom};
        DrawOutline(hdc, focus, GetSysColor(COLOR_BTNSHADOW));
    }
}

void PaintPushButton(HWND hwnd, HDC hdc, const ButtonState& s, const Rect& client,
                     const char16_t* text) {
    RequestControlColors(hwnd, hdc, WM_CTLCOLORBTN, COLOR_BTNFACE);
    DrawButtonFace(hdc, client, s.pressed);
    if (TypeOf(hwnd) == BS_DEFPUSHBUTTON) {
        DrawOutline(hdc, {client.left + 1, client.top + 1, client.right - 1, client.bottom - 1},
                    GetSysColor(COLOR_3DDKSHADOW));
    }
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc,
                 IsWindowEnabled(hwnd) ? GetSysColor(COLOR_BTNTEXT) : GetSysColor(COLOR_GRAYTEXT));
    Rect label = client.Offset(s.pressed ? 1 : 0, s.pressed ? 1 : 0);
    DrawText(hdc, text, -1, &label, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    // The frame's inset takes 6 pixels in each direction, so small buttons go without it; at 9
    // pixels a frame 3 wide is left.
    if (s.focused && client.Width() > 8 && client.Height() > 8) {
        DrawOutline(hdc, {client.left + 3, client.top + 3, client.right - 3, client.bottom - 3},
                    GetSysColor(COLOR_BTNSHADOW));
    }
}

void Paint(HWND hwnd, ButtonState& s) {
    const ControlPaint paint(hwnd, s.font);
    const HDC hdc = paint.Dc();
    Rect client = paint.Client();
    char16_t text[256];
    GetWindowText(hwnd, text, 256);
    if (IsCheckBox(hwnd)) {
        PaintCheckBox(hwnd, hdc, s, client, text);
    } else {
        PaintPushButton(hwnd, hdc, s, client, text);
    }
}

bool Inside(HWND hwnd, LPARAM lParam) {
    Rect client;
    GetClientRect(hwnd, &client);
    return client.Contains({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
}

// Repaints only on a real change, so pen moves that stay inside or outside cause no redraw.
void SetPressed(HWND hwnd, ButtonState& s, bool pressed) {
    if (s.pressed != pressed) {
        s.pressed = pressed;
        Repaint(hwnd);
    }
}

LRESULT HandleMessage(HWND hwnd, ButtonState& s, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SETFONT:
            s.font = TakeFont(hwnd, wParam, lParam);
            return 0;
        case WM_PAINT:
            Paint(hwnd, s);
            return 0;
        case WM_SETTEXT:
            return RepaintAfterDefault(hwnd, message, wParam, lParam);
        case WM_GETDLGCODE: {
            const unsigned type = TypeOf(hwnd);
            if (type == BS_DEFPUSHBUTTON) {
                return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
            }
            return DLGC_BUTTON | (type == BS_PUSHBUTTON ? DLGC_UNDEFPUSHBUTTON : 0);
        }
        case WM_LBUTTONDOWN:
            SetFocus(hwnd);
            s.tracking = true;
            SetPressed(hwnd, s, !IsCheckBox(hwnd));
            return 0;
        case WM_MOUSEMOVE:
            if (s.tracking && !IsCheckBox(hwnd)) {
                SetPressed(hwnd, s, Inside(hwnd, lParam));
            }
            return 0;
        case WM_LBUTTONUP:
            if (s.tracking) {
                // Both flags are cleared before Click, because the notification can run parent
                // code that destroys the button. A lift outside ends the press without a click.
                s.tracking = false;
                SetPressed(hwnd, s, false);
                if (Inside(hwnd, lParam)) {
                    Click(hwnd, s);
                }
            }
            return 0;
        // Acting on the release keeps the repeated key-downs of a held Space from clicking again.
        case WM_KEYUP:
            if (static_cast<int>(wParam) == VK_SPACE) {
                Click(hwnd, s);
            }
            return 0;
        case BM_CLICK:
            Click(hwnd, s);
            return 0;
        case BM_GETCHECK:
            return s.check;
        case BM_SETCHECK:
            s.check = static_cast<int>(wParam) == BST_CHECKED ? BST_CHECKED : BST_UNCHECKED;
            Repaint(hwnd);
            return 0;
        case BM_GETSTATE:
            // The constants use separate bits: a checked box with the focus answers 1 | 8 = 9.
            return s.check | (s.pressed ? BST_PUSHED : 0) | (s.focused ? BST_FOCUS : 0);
        case BM_SETSTATE:
            SetPressed(hwnd, s, wParam != 0);
            return 0;
        case BM_SETSTYLE:
            // Only the low four bits are replaced, so going from type 1 to type 0 keeps the rest
            // of the style. With lParam 0 the old look stays until the next paint.
            SetWindowStyle(hwnd, (GetWindowStyle(hwnd) & ~BS_TYPEMASK) |
                                     (static_cast<unsigned>(wParam) & BS_TYPEMASK));
            if (lParam) {
                Repaint(hwnd);
            }
            return 0;
        default:
            return DefControlProc(hwnd, message, wParam, lParam, s.font, s.focused);
    }
}

}  // namespace

LRESULT ButtonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunControlProc<ButtonState>(hwnd, message, wParam, lParam, HandleMessage);
}

}  // namespace wf
