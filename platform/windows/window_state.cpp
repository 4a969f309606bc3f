// Visibility, enabling, z-order, activation, focus and capture.
#include "platform/backends/backend.h"
#include "platform/backends/screen.h"
#include "platform/windows/message_queue.h"
#include "platform/windows/messages.h"
#include "platform/windows/remote_windows.h"
#include "platform/windows/window.h"
#include "platform/windows/window_table.h"

namespace wf {

using detail::Find;
using detail::WindowRecord;
using detail::Windows;

// The topmost visible window other than `leaving` takes over the
// activation: an enabled one first, else a disabled one (an owner whose
// dialog is just closing, and which is enabled again right after); none
// when there is none.
void detail::ActivateTopmostOther(HWND leaving) {
    // zOrder is kept bottom first, so the backward walk meets the topmost window first. With {A
    // disabled, B disabled, C leaving}, the first pass finds nothing and the second picks B.
    for (const bool needEnabled : {true, false}) {
        for (auto it = Windows.zOrder.rbegin(); it != Windows.zOrder.rend(); ++it) {
            const WindowRecord* w = Find(*it);
            if (*it != leaving && w != nullptr && !w->destroying && detail::IsStyleVisible(*w) &&
                (w->exStyle & WS_EX_NOACTIVATE) == 0 &&
                (!needEnabled || (w->style & WS_DISABLED) == 0)) {
                SetActiveWindow(*it);
                return;
            }
        }
    }
    SetActiveWindow({});
}

// Returns whether the window's own visible bit was set before the call, not whether the call
// worked; an unknown handle also gives false. Showing a visible window again sends no
// WM_SHOWWINDOW, but can still activate it.
bool ShowWindow(HWND hwnd, int showCommand) {
    WindowRecord* w = Find(hwnd);
    if (w == nullptr) {
        return false;
    }
    const bool wasVisible = detail::IsStyleVisible(*w);
    const bool show = showCommand != SW_HIDE;
    const bool activate = show && showCommand != SW_SHOWNA && showCommand != SW_SHOWNOACTIVATE;
    if (show != wasVisible) {
        SendMessage(hwnd, WM_SHOWWINDOW, show ? 1 : 0, 0);
        // The WM_SHOWWINDOW handler may have destroyed the window, so the record is looked up
        // again before it is changed.
        w = Find(hwnd);
        if (w == nullptr) {
            return wasVisible;
        }
        if (show) {
            // The bit has to be set before the damage is recorded, because DamageWithDescendants
            // skips a window that is not marked visible.
            w->style |= WS_VISIBLE;
            // Its children were not drawn while it was hidden either.
            detail::DamageWithDescendants(hwnd, {0, 0, w->rect.Width(), w->rect.Height()});
        } else {
            w->style &= ~WS_VISIBLE;
            // The focus must not stay inside a hidden window: hiding a child hands it to the
            // parent, hiding a top-level window clears it.
            if (Windows.focus && (Windows.focus == hwnd || IsChild(hwnd, Windows.focus))) {
                SetFocus(detail::IsTopLevel(*w) ? HWND{} : w->parent);
            }
            // A hidden child uncovers its parent and earlier siblings, which must repaint. A
            // top-level window draws into its own surface, so only its activation has to move on.
            if (!detail::IsTopLevel(*w)) {
                detail::DamageUnder(hwnd, w->rect);
            } else if (Windows.active == hwnd) {
                detail::ActivateTopmostOther(hwnd);
            }
        }
        MarkScreenDirty();
    }
    w = Find(hwnd);
    if (w != nullptr && activate && detail::IsTopLevel(*w) &&
        (w->exStyle & WS_EX_NOACTIVATE) == 0) {
        SetActiveWindow(hwnd);
    }
    return wasVisible;
}

// Unlike the bit ShowWindow returns, this needs WS_VISIBLE on each window up to the top-level one;
// a missing parent counts as hidden.
bool IsWindowVisible(HWND hwnd) {
    const WindowRecord* w = Find(hwnd);
    while (w != nullptr) {
        if (!detail::IsStyleVisible(*w)) {
            return false;
        }
        if (detail::IsTopLevel(*w)) {
            return true;
        }
        w = Find(w->parent);
    }
    return false;
}

bool EnableWindow(HWND hwnd, bool enable) {
    WindowRecord* w = Find(hwnd);
    if (w == nullptr) {
        return false;
    }
    const bool wasDisabled = (w->style & WS_DISABLED) != 0;
    // Already in the wanted state: with wasDisabled true and enable false both sides are true, and
    // no message is sent.
    if (wasDisabled == !enable) {
        return wasDisabled;
    }
    if (enable) {
        w->style &= ~WS_DISABLED;
    } else {
        w->style |= WS_DISABLED;
        // Focus and capture leave the window and its descendants before WM_ENABLE is sent, so its
        // handler already finds them gone.
        if (Windows.focus && (Windows.focus == hwnd || IsChild(hwnd, Windows.focus))) {
            SetFocus({});
        }
        if (Windows.capture && (Windows.capture == hwnd || IsChild(hwnd, Windows.capture))) {
            ReleaseCapture();
        }
    }
    SendMessage(hwnd, WM_ENABLE, enable ? 1 : 0, 0);
    return wasDisabled;
}

// Looks at the window's own bit only: a child of a disabled parent still counts as enabled.
bool IsWindowEnabled(HWND hwnd) {
    const WindowRecord* w = Find(hwnd);
    return w != nullptr && (w->style & WS_DISABLED) == 0;
}

bool BringWindowToTop(HWND hwnd) {
    const HWND top = detail::SurfaceOwner(HWND{hwnd.value & ~1u});
    if (!top) {
        return false;
    }
    return SetWindowPos(top, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

bool SetForegroundWindow(HWND hwnd) {
    if (IsRemoteWindow(hwnd)) {
        return true;  // the other process raises itself when it takes the request
    }
    const bool withOwned = (hwnd.value & 1u) != 0;
    const HWND top = detail::SurfaceOwner(HWND{hwnd.value & ~1u});
    if (!top) {
        return false;
    }
    BringWindowToTop(top);
    if (withOwned) {
        // Walks a copy, since BringWindowToTop can reorder zOrder during the loop. Going bottom
        // first keeps the owned windows in order among themselves.
        const std::vector<HWND> tops = Windows.zOrder;
        for (HWND t : tops) {
            const WindowRecord* w = Find(t);
            if (w != nullptr && w->owner == top) {
                BringWindowToTop(t);
            }
        }
    }
    // With a modal pop-up open the owner is disabled: the pop-up keeps the
    // activation, as a tap on the owner would give it.
    HWND target = top;
    // Copied afresh to see the order after the raises; the backward walk then finds the topmost
    // enabled pop-up. An enabled owner stays the target.
    const std::vector<HWND> tops = Windows.zOrder;
    for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
        const WindowRecord* w = Find(*it);
        if (!IsWindowEnabled(top) && w != nullptr && w->owner == top && IsWindowEnabled(*it)) {
            target = *it;
            break;
        }
    }
    SetActiveWindow(target);
    ActiveBackend().RaiseDesktopWindow();
    return true;
}

HWND GetForegroundWindow() {
    return Windows.active;
}

// Null clears the focus, while a stale handle changes nothing and returns null.
HWND SetFocus(HWND hwnd) {
    const HWND previous = Windows.focus;
    if (hwnd && Find(hwnd) == nullptr) {
        return {};
    }
    if (hwnd == previous) {
        return previous;
    }
    // Stored before either message goes out, so a handler that calls GetFocus sees the new window.
    Windows.focus = hwnd;
    if (previous) {
        SendMessage(previous, WM_KILLFOCUS, static_cast<WPARAM>(hwnd.value), 0);
    }
    // A WM_KILLFOCUS handler may have moved the focus elsewhere; this window must then not be told
    // that it has it.
    if (hwnd && Windows.focus == hwnd) {
        SendMessage(hwnd, WM_SETFOCUS, static_cast<WPARAM>(previous.value), 0);
    }
    return previous;
}

HWND GetFocus() {
    return Find(Windows.focus) != nullptr ? Windows.focus : HWND{};
}

HWND SetActiveWindow(HWND hwnd) {
    const HWND previous = Windows.active;
    const HWND top = detail::SurfaceOwner(hwnd);
    if (hwnd && !top) {
        return {};
    }
    if (top == previous) {
        return previous;
    }
    Windows.active = top;
    if (Find(previous) != nullptr) {
        SendMessage(previous, WM_ACTIVATE, WA_INACTIVE, static_cast<LPARAM>(top.value));
    }
    // A WM_ACTIVATE handler may activate another window, so Windows.active is compared again
    // before each further step.
    if (top && Windows.active == top) {
        SendMessage(top, WM_ACTIVATE, WA_ACTIVE, static_cast<LPARAM>(previous.value));
        // The focus follows the activation unless the window placed it inside.
        const HWND focus = GetFocus();
        if (Windows.active == top && (!focus || (focus != top && !IsChild(top, focus)))) {
            SetFocus(top);
        }
    }
    return previous;
}

HWND GetActiveWindow() {
    return Find(Windows.active) != nullptr ? Windows.active : HWND{};
}

HWND SetCapture(HWND hwnd) {
    const HWND previous = Windows.capture;
    Windows.capture = Find(hwnd) != nullptr ? hwnd : HWND{};
    if (previous && previous != Windows.capture) {
        SendMessage(previous, WM_CAPTURECHANGED, 0, Windows.capture.ToParam());
    }
    return previous;
}

bool ReleaseCapture() {
    const HWND previous = Windows.capture;
    // Cleared first, so a WM_CAPTURECHANGED handler that calls this again finds no holder and
    // sends nothing.
    Windows.capture = {};
    if (previous) {
        SendMessage(previous, WM_CAPTURECHANGED, 0, 0);
    }
    return true;
}

HWND GetCapture() {
    return Find(Windows.capture) != nullptr ? Windows.capture : HWND{};
}

}  // namespace wf
