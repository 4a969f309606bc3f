/*
 * Turns pen, wheel, key and text events into posted window messages, so a target's procedure
 * handles them once the message loop takes them. A pen-down picks its target and stores it in Pen;
 * moves and the release read it back unless a capture overrides it, and the release clears it. Key
 * events go through KeyTarget and also keep ShiftDown and ControlDown, which PenFlags merges into
 * pen and wheel messages.
 */
#include "platform/windows/input.h"

#include "platform/windows/message_queue.h"
#include "platform/windows/messages.h"
#include "platform/windows/window.h"
#include "platform/windows/window_table.h"

namespace wf {

namespace {

struct PenState {
    bool down = false;
    bool right = false;
    HWND owner;  // implicit capture of the current stroke
};

inline PenState Pen;
// Gets the pointer's moves while no button is down (SetHoverWindow).
inline HWND HoverWindow;
// Modifier state as the back end last reported it, for the pen flags.
inline bool ShiftDown = false;
inline bool ControlDown = false;

// The walk goes up only from WS_CHILD windows, because GetParent of a top-level window is its
// owner: a dialog whose owner is disabled still takes input. A null handle skips the loop and
// fails at IsWindow.
bool AcceptsInput(HWND hwnd) {
    for (HWND w = hwnd; w; w = GetWindowStyle(w) & WS_CHILD ? GetParent(w) : HWND{}) {
        if (!IsWindowEnabled(w)) {
            return false;
        }
    }
    return IsWindow(hwnd);
}

WPARAM PenFlags(bool down) {
    WPARAM flags = 0;
    if (down) {
        flags |= Pen.right ? (MK_LBUTTON | MK_RBUTTON) : MK_LBUTTON;
    }
    if (ShiftDown) {
        flags |= MK_SHIFT;
    }
    if (ControlDown) {
        flags |= MK_CONTROL;
    }
    return flags;
}

// Client coordinates can be negative while a window holds the pen: screen (50, 30) with a client
// origin of (60, 20) becomes (-10, 10), so a reader must sign-extend each 16-bit half.
void PostPen(HWND target, UINT message, Point screenPoint, bool down) {
    Point p = screenPoint;
    ScreenToClient(target, &p);
    PostMessage(target, message, PenFlags(down),
                MAKELPARAM(static_cast<unsigned>(p.x), static_cast<unsigned>(p.y)));
}

// The active window stands in only when there is no focus; a focus window that refuses input
// yields null.
HWND KeyTarget() {
    HWND target = GetFocus();
    if (!target) {
        target = GetActiveWindow();
    }
    return target && AcceptsInput(target) ? target : HWND{};
}

}  // namespace

void DeliverPenDown(Point screenPoint, bool rightButton) {
    HWND target = GetCapture();
    if (!target) {
        target = WindowFromPoint(screenPoint);
    }
    if (!target || !AcceptsInput(target)) {
        return;
    }
    // Recorded before SetActiveWindow, so procedures that get WM_ACTIVATE already see IsPenDown()
    // as true.
    Pen = {true, rightButton, target};
    if (!GetCapture()) {
        const HWND top = GetTopLevelWindow(target);
        if (GetActiveWindow() != top && (GetWindowExStyle(top) & WS_EX_NOACTIVATE) == 0) {
            SetActiveWindow(top);
        }
    }
    PostPen(target, WM_LBUTTONDOWN, screenPoint, true);
}

void DeliverPenMove(Point screenPoint) {
    if (!Pen.down) {
        if (IsWindow(HoverWindow)) {
            PostPen(HoverWindow, WM_MOUSEMOVE, screenPoint, false);
        }
        return;
    }
    const HWND target = GetCapture() ? GetCapture() : Pen.owner;
    if (IsWindow(target)) {
        PostPen(target, WM_MOUSEMOVE, screenPoint, true);
    }
}

void DeliverPenUp(Point screenPoint) {
    if (!Pen.down) {
        return;
    }
    // Read before Pen is cleared, since clearing wipes the owner.
    const HWND target = GetCapture() ? GetCapture() : Pen.owner;
    Pen = {};
    if (IsWindow(target)) {
        PostPen(target, WM_LBUTTONUP, screenPoint, false);
    }
}

void DeliverMouseWheel(Point screenPoint, int delta) {
    const HWND target = GetCapture() ? GetCapture() : WindowFromPoint(screenPoint);
    if (!target || !AcceptsInput(target) || delta == 0) {
        return;
    }
    // The delta travels in the high word as 16-bit two's complement: -120 becomes 0xFF88, which
    // GET_WHEEL_DELTA_WPARAM turns back into -120.
    PostMessage(
        target, WM_MOUSEWHEEL,
        MAKEWPARAM(static_cast<unsigned>(PenFlags(Pen.down)), static_cast<unsigned>(delta)),
        MAKELPARAM(static_cast<unsigned>(screenPoint.x), static_cast<unsigned>(screenPoint.y)));
}

bool IsPenDown() {
    return Pen.down;
}

void DeliverKeyDown(int virtualKey) {
    // Recorded before the target is looked up, so the pen flags stay right even when no window
    // takes the key.
    if (virtualKey == VK_SHIFT) {
        ShiftDown = true;
    } else if (virtualKey == VK_CONTROL) {
        ControlDown = true;
    }
    if (const HWND target = KeyTarget()) {
        PostMessage(target, WM_KEYDOWN, static_cast<WPARAM>(virtualKey & 0xFF), 1);
    }
}

void DeliverKeyUp(int virtualKey) {
    if (virtualKey == VK_SHIFT) {
        ShiftDown = false;
    } else if (virtualKey == VK_CONTROL) {
        ControlDown = false;
    }
    if (const HWND target = KeyTarget()) {
        PostMessage(target, WM_KEYUP, static_cast<WPARAM>(virtualKey & 0xFF),
                    static_cast<LPARAM>(0xC0000001u));
    }
}

void DeliverTypedText(const char16_t* text) {
    const HWND target = KeyTarget();
    if (!target || text == nullptr) {
        return;
    }
    for (const char16_t* p = text; *p != 0; ++p) {
        PostMessage(target, WM_CHAR, static_cast<WPARAM>(*p), 1);
    }
}

bool DeliverCloseRequest() {
    HWND oldest;
    std::uint64_t best = 0;
    for (HWND top : detail::Windows.zOrder) {
        const detail::WindowRecord* w = detail::Find(top);
        // best == 0 means nothing is chosen yet, so serials must start above 0. Serials 7, 3, 5
        // leave 3, whatever the z-order.
        if (w != nullptr && !w->destroying && (best == 0 || w->serial < best)) {
            best = w->serial;
            oldest = top;
        }
    }
    return oldest && PostMessage(oldest, WM_CLOSE, 0, 0);
}

void SetHoverWindow(HWND window) {
    HoverWindow = window;
}

void ResetInputState() {
    Pen = {};
    HoverWindow = HWND{};
    ShiftDown = false;
    ControlDown = false;
}

}  // namespace wf
