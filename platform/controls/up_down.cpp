/*
 * Turns taps, held arrows and arrow keys into single steps of a bounded number, shown in a buddy
 * window and reported to the parent. Each of these inputs ends in Step, which first takes over a
 * number typed into the buddy, then moves the position by one, writes it back and notifies the
 * parent. A press runs from PenDown through WM_TIMER repeats to PenUp. The buddy's text is read
 * and written only with UDS_SETBUDDYINT, and positions set by message are not reported to the
 * parent.
 */
#include "platform/controls/up_down.h"

#include <algorithm>
#include <string>

#include "platform/controls/control_state.h"
#include "platform/controls/control_support.h"
#include "platform/dialogs/dialog_codes.h"
#include "platform/windows/default_proc.h"
#include "platform/windows/message_queue.h"
#include "platform/windows/messages.h"
#include "platform/windows/paint.h"
#include "platform/windows/window.h"

namespace wf {

namespace {

inline constexpr UINT kRepeatTimer = 1;
inline constexpr UINT kFirstRepeatMs = 400;
inline constexpr UINT kRepeatMs = 100;

struct UpDownState {
    // lower may be the larger number, so code that needs bounds takes the min and max of the two.
    // pos is kept between them.
    int lower = 0;
    int upper = 100;
    int pos = 0;
    HWND buddy;
    int pressed = 0;  // +1 upper arrow, -1 lower arrow, 0 none
};

bool HasStyle(HWND hwnd, unsigned style) {
    return (GetWindowStyle(hwnd) & style) != 0;
}

int Clamp(const UpDownState& s, int v) {
    return std::clamp(v, std::min(s.lower, s.upper), std::max(s.lower, s.upper));
}

void WriteBuddy(HWND hwnd, const UpDownState& s) {
    if (!HasStyle(hwnd, UDS_SETBUDDYINT) || !IsWindow(s.buddy)) {
        return;
    }
    const std::string digits = std::to_string(s.pos);
    const std::u16string text(digits.begin(), digits.end());
    char16_t current[32];
    GetWindowText(s.buddy, current, 32);
    // Only a real change: the buddy's change notification may set us again.
    if (text != current) {
        SetWindowText(s.buddy, text.c_str());
    }
}

// A number typed into the buddy is where the next step starts.
void ReadBuddy(HWND hwnd, UpDownState& s) {
    if (!HasStyle(hwnd, UDS_SETBUDDYINT) || !IsWindow(s.buddy)) {
        return;
    }
    char16_t text[32];
    const int n = GetWindowText(s.buddy, text, 32);
    if (n == 0) {
        return;
    }
    long value = 0;
    for (int i = 0; i < n; ++i) {
        // One character that is no digit, a minus sign included, discards the whole text and
        // leaves the position alone, as an empty buddy does.
        if (text[i] < u'0' || text[i] > u'9') {
            return;
        }
        value = std::min(value * 10 + (text[i] - u'0'), 1L << 30);
    }
    // A typed number outside the range counts as its nearest end: 250 in a range of 0 to 100
    // becomes 100.
    s.pos = Clamp(s, static_cast<int>(value));
}

void Notify(HWND hwnd, int code, int pos) {
    // The high word carries only the low 16 bits: -1 arrives as 65535 and 70000 as 4464.
    // UDM_GETPOS32 gives the full value.
    SendMessage(GetParent(hwnd), WM_VSCROLL,
                MAKEWPARAM(static_cast<unsigned>(code), static_cast<unsigned>(pos) & 0xFFFF),
                hwnd.ToParam());
}

void Step(HWND hwnd, UpDownState& s, int direction) {
    ReadBuddy(hwnd, s);
    // The upper arrow moves towards `upper`, whichever way the range runs.
    const int delta = s.upper >= s.lower ? direction : -direction;
    // With lower 100 and upper 0, the upper arrow gives a delta of -1.
    int next = s.pos + delta;
    const int lo = std::min(s.lower, s.upper);
    const int hi = std::max(s.lower, s.upper);
    // At an end without UDS_WRAP nothing is written or sent. With it, 101 in a range of 0 to 100
    // becomes 0, and -1 becomes 100.
    if (next < lo || next > hi) {
        if (!HasStyle(hwnd, UDS_WRAP)) {
            return;
        }
        next = next < lo ? hi : lo;
    }
    s.pos = next;
    // Written before the notification, so the parent finds the new number in the buddy when it
    // looks there.
    WriteBuddy(hwnd, s);
    Notify(hwnd, SB_THUMBPOSITION, s.pos);
}

void Paint(HWND hwnd, const UpDownState& s) {
    const ControlPaint paint(hwnd, HFONT{});
    const HDC hdc = paint.Dc();
    Rect c = paint.Client();
    const Rect up{c.left, c.top, c.right, c.top + c.Height() / 2};
    const Rect down{c.left, up.bottom, c.right, c.bottom};
    const COLORREF arrow =
        IsWindowEnabled(hwnd) ? GetSysColor(COLOR_BTNTEXT) : GetSysColor(COLOR_GRAYTEXT);
    DrawButtonFace(hdc, up, s.pressed > 0);
    DrawArrow(hdc, up, ArrowDirection::Up, arrow);
    DrawButtonFace(hdc, down, s.pressed < 0);
    DrawArrow(hdc, down, ArrowDirection::Down, arrow);
}

void PenDown(HWND hwnd, UpDownState& s, Point p) {
    Rect c;
    GetClientRect(hwnd, &c);
    // Splits the height where Paint does: at 21 pixels the upper arrow has rows 0 to 9 and the
    // lower one 10 to 20.
    s.pressed = p.y < c.top + c.Height() / 2 ? 1 : -1;
    Repaint(hwnd);
    Step(hwnd, s, s.pressed);
    SetTimer(hwnd, kRepeatTimer, kFirstRepeatMs);
}

void PenUp(HWND hwnd, UpDownState& s) {
    if (s.pressed == 0) {
        return;
    }
    // Cleared before the parent is told, so a WM_CAPTURECHANGED that follows WM_LBUTTONUP for the
    // same press returns above and SB_ENDSCROLL goes out once.
    s.pressed = 0;
    KillTimer(hwnd, kRepeatTimer);
    Repaint(hwnd);
    Notify(hwnd, SB_ENDSCROLL, s.pos);
}

LRESULT HandleMessage(HWND hwnd, UpDownState& s, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE:
            if (HasStyle(hwnd, UDS_AUTOBUDDY) && (GetWindowStyle(hwnd) & WS_CHILD)) {
                // Created just before us: the previous sibling at this moment.
                s.buddy = GetWindow(hwnd, GW_HWNDPREV);
            }
            return 0;
        case WM_PAINT:
            Paint(hwnd, s);
            return 0;
        case WM_ENABLE:
            Repaint(hwnd);
            return 0;
        case WM_GETDLGCODE:
            return DLGC_WANTARROWS;
        case WM_LBUTTONDOWN:
            PenDown(hwnd, s, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
            return 0;
        case WM_LBUTTONUP:
        case WM_CAPTURECHANGED:
            PenUp(hwnd, s);
            return 0;
        case WM_TIMER:
            if (wParam == kRepeatTimer && s.pressed != 0) {
                // Replaces the longer first wait with the 100 ms interval under the same timer id.
                SetTimer(hwnd, kRepeatTimer, kRepeatMs);
                Step(hwnd, s, s.pressed);
            }
            return 0;
        case WM_KEYDOWN:
            if (HasStyle(hwnd, UDS_ARROWKEYS) && (wParam == VK_UP || wParam == VK_DOWN)) {
                Step(hwnd, s, wParam == VK_UP ? 1 : -1);
                Notify(hwnd, SB_ENDSCROLL, s.pos);
            }
            return 0;
        case UDM_SETRANGE:
            // The low word is upper and the high word lower, both signed: 0xFFF6000A means -10 to
            // 10. Neither range message writes to the buddy or tells the parent when clamping
            // moves the position.
            s.upper = static_cast<std::int16_t>(LOWORD(static_cast<std::uintptr_t>(lParam)));
            s.lower = static_cast<std::int16_t>(HIWORD(static_cast<std::uintptr_t>(lParam)));
            s.pos = Clamp(s, s.pos);
            return 0;
        case UDM_SETRANGE32:
            s.lower = static_cast<int>(wParam);
            s.upper = static_cast<int>(lParam);
            s.pos = Clamp(s, s.pos);
            return 0;
        case UDM_GETRANGE:
            return MAKELPARAM(static_cast<unsigned>(s.upper), static_cast<unsigned>(s.lower));
        case UDM_GETRANGE32:
            if (wParam) {
                *reinterpret_cast<int*>(wParam) = s.lower;
            }
            if (lParam) {
                *reinterpret_cast<int*>(lParam) = s.upper;
            }
            return 0;
        case UDM_SETPOS:
        case UDM_SETPOS32: {
            const int old = s.pos;
            const int wanted =
                message == UDM_SETPOS
                    ? static_cast<std::int16_t>(LOWORD(static_cast<std::uintptr_t>(lParam)))
                    : static_cast<int>(lParam);
            s.pos = Clamp(s, wanted);
            WriteBuddy(hwnd, s);
            return old;
        }
        case UDM_GETPOS:
            return s.pos & 0xFFFF;
        case UDM_GETPOS32:
            return s.pos;
        case UDM_SETBUDDY: {
            const HWND old = s.buddy;
            // The position is not written to the new buddy here; that waits for a step or a set
            // position.
            s.buddy = HWND::FromParam(static_cast<std::intptr_t>(wParam));
            return old.ToParam();
        }
        case UDM_GETBUDDY:
            return s.buddy.ToParam();
        default:
            return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

}  // namespace

LRESULT UpDownProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunControlProc<UpDownState>(hwnd, message, wParam, lParam, HandleMessage);
}

}  // namespace wf
