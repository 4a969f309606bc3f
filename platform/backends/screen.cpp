// Composing the top-level windows into the screen surface.
#include "platform/backends/screen.h"

#include <algorithm>

#include "platform/windows/message_queue.h"
#include "platform/windows/messages.h"
#include "platform/windows/window.h"
#include "platform/windows/window_table.h"

namespace wf {

namespace {

struct ScreenState {
    Surface surface;
    // Starts true, so the first ComposeScreen paints even if nobody has marked the screen.
    bool dirty = true;
};

inline ScreenState Screen;

}  // namespace

void MarkScreenDirty() {
    Screen.dirty = true;
}
bool IsScreenDirty() {
    return Screen.dirty;
}

// Paints back to front: later windows in zOrder overwrite earlier ones, so no clipping between
// windows is needed.
const Surface& ComposeScreen() {
    const Size size = detail::Windows.screen;
    if (Screen.surface.Width() != size.cx || Screen.surface.Height() != size.cy) {
        Screen.surface.Resize(size.cx, size.cy, kDesktopPixel);
        Screen.dirty = true;
    }
    if (!Screen.dirty) {
        return Screen.surface;
    }
    Screen.dirty = false;
    // The desktop shows only where no window covers it; a full-screen main
    // window, the usual case, saves the fill.
    bool covered = false;
    // A window counts as covering only if it is visible, spans the whole screen and its own
    // surface is as large as its rectangle.
    for (HWND top : detail::Windows.zOrder) {
        const detail::WindowRecord* w = detail::Find(top);
        if (w != nullptr && detail::IsStyleVisible(*w) &&
            Intersect(w->rect, Screen.surface.Bounds()) == Screen.surface.Bounds() &&
            w->surface.Width() >= w->rect.Width() && w->surface.Height() >= w->rect.Height()) {
            covered = true;
        }
    }
    if (!covered) {
        Screen.surface.Fill(kDesktopPixel);
    }
    for (HWND top : detail::Windows.zOrder) {
        const detail::WindowRecord* w = detail::Find(top);
        if (w == nullptr || !detail::IsStyleVisible(*w)) {
            continue;
        }
        const Rect onScreen = Intersect(w->rect, Screen.surface.Bounds());
        for (int y = onScreen.top; y < onScreen.bottom; ++y) {
            // Skips the part cut off at the left or top. A window at x = -10 and 100 wide starts
            // at its column 10 and gives 90 pixels to screen column 0 onwards.
            const Pixel* in = w->surface.Row(y - w->rect.top) + (onScreen.left - w->rect.left);
            std::copy_n(in, onScreen.Width(), Screen.surface.Row(y) + onScreen.left);
        }
    }
    return Screen.surface;
}

void ResizeScreen(Size size) {
    size.cx = std::max(size.cx, 1);
    size.cy = std::max(size.cy, 1);
    const Size old = detail::Windows.screen;
    if (size == old) {
        return;
    }
    // Stored before any message goes out, so handlers that ask for the screen size get the new
    // one.
    detail::Windows.screen = size;
    MarkScreenDirty();
    // A copy, because the handlers called below may create, destroy or reorder windows. For the
    // same reason each handle is looked up again before use.
    const std::vector<HWND> tops = detail::Windows.zOrder;
    for (HWND top : tops) {
        const detail::WindowRecord* w = detail::Find(top);
        if (w != nullptr && w->followsScreen) {
            // Keep the distance to the bottom edge (a window fitted above the
            // menu bar stays above it) and fill the width.
            const Rect r = w->rect;
            // With the screen going from 640 to 480 high, a window of height 614 at the top
            // becomes 614 + 480 - 640 = 454 high and still ends 26 above the bottom. The max keeps
            // the height from going negative.
            MoveWindow(top, r.left, r.top, size.cx - r.left,
                       std::max(r.Height() + size.cy - old.cy, 0), true);
        }
    }
    // A second pass, so the windows that follow the screen have been moved before the first
    // WM_DISPLAYCHANGE. The 32 is the colour depth in bits, as Windows passes it.
    for (HWND top : tops) {
        if (IsWindow(top)) {
            SendMessage(top, WM_DISPLAYCHANGE, 32,
                        MAKELPARAM(static_cast<unsigned>(size.cx), static_cast<unsigned>(size.cy)));
        }
    }
}

namespace detail {

void ResetScreenState() {
    Screen = ScreenState{};
}

}  // namespace detail

}  // namespace wf
