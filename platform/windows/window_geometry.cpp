// Window rectangles, moving and sizing, coordinate mapping, hit tests.
#include <algorithm>

#include "platform/backends/backend.h"
#include "platform/backends/screen.h"
#include "platform/windows/message_queue.h"
#include "platform/windows/messages.h"
#include "platform/windows/window.h"
#include "platform/windows/window_table.h"

namespace wf {

using detail::Find;
using detail::WindowRecord;
using detail::Windows;

namespace {

// Adds up the offsets from hwnd to its top-level window: a grandchild at (2, 3) in a child at (5,
// 30) of a window at (10, 20) gives (17, 53).
Point ScreenOrigin(HWND hwnd) {
    Point origin;
    const WindowRecord* w = Find(hwnd);
    while (w != nullptr) {
        origin.x += w->rect.left;
        origin.y += w->rect.top;
        // A top-level rectangle is already in screen coordinates, so the sum must end here.
        if (detail::IsTopLevel(*w)) {
            break;
        }
        w = Find(w->parent);
    }
    return origin;
}

void MoveInSiblings(HWND hwnd, HWND insertAfter) {
    WindowRecord* w = Find(hwnd);
    std::vector<HWND>* list = nullptr;
    bool topLevel = detail::IsTopLevel(*w);
    if (topLevel) {
        list = &Windows.zOrder;
    } else if (WindowRecord* parent = Find(w->parent)) {
        list = &parent->children;
    }
    if (list == nullptr) {
        return;
    }
    std::erase(*list, hwnd);
    // For children, "top" is the end of the list (drawn last); the same for
    // the z-order, which is kept bottom first.
    if (insertAfter == HWND_BOTTOM) {
        list->insert(list->begin(), hwnd);
    } else if (insertAfter == HWND_TOP) {
        list->push_back(hwnd);
    } else {
        // The list runs bottom to top, so inserting before insertAfter puts hwnd just below it:
        // moving A after C in [A, B, C] gives [B, A, C]. An insertAfter that is not a sibling puts
        // hwnd on top.
        auto it = std::find(list->begin(), list->end(), insertAfter);
        // "After" in z terms means just below insertAfter.
        list->insert(it == list->end() ? list->end() : it, hwnd);
    }
}

}  // namespace

bool GetWindowRect(HWND hwnd, Rect* rect) {
    const WindowRecord* w = Find(hwnd);
    if (w == nullptr || rect == nullptr) {
        return false;
    }
    const Point origin = ScreenOrigin(hwnd);
    *rect = {origin.x, origin.y, origin.x + w->rect.Width(), origin.y + w->rect.Height()};
    return true;
}

bool GetClientRect(HWND hwnd, Rect* rect) {
    const WindowRecord* w = Find(hwnd);
    if (w == nullptr || rect == nullptr) {
        return false;
    }
    *rect = {0, 0, w->rect.Width(), w->rect.Height()};
    return true;
}

// Stores the new rectangle and order first, then adds damage, and sends WM_MOVE and WM_SIZE after
// that, so handlers that ask for the geometry get the new one.
bool SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int width, int height, UINT flags) {
    WindowRecord* w = Find(hwnd);
    if (w == nullptr) {
        return false;
    }
    if ((flags & SWP_HIDEWINDOW) != 0) {
        ShowWindow(hwnd, SW_HIDE);
        // The window may be gone after ShowWindow, so the record is fetched again; a vanished
        // window counts as success.
        w = Find(hwnd);
        if (w == nullptr) {
            return true;
        }
    }
    const Rect oldRect = w->rect;
    Rect rect = oldRect;
    if ((flags & SWP_NOMOVE) == 0) {
        rect = rect.Offset(x - rect.left, y - rect.top);
    }
    if ((flags & SWP_NOSIZE) == 0) {
        // Measured from the left and top already moved above; a negative size becomes 0.
        rect.right = rect.left + std::max(width, 0);
        rect.bottom = rect.top + std::max(height, 0);
    }
    // Real differences decide, not the flags: a call that repeats the current rectangle sends
    // neither WM_MOVE nor WM_SIZE.
    const bool moved = rect.left != oldRect.left || rect.top != oldRect.top;
    const bool sized = rect.Width() != oldRect.Width() || rect.Height() != oldRect.Height();
    const bool restack = (flags & SWP_NOZORDER) == 0;
    w->rect = rect;
    if (restack) {
        MoveInSiblings(hwnd, insertAfter);
    }
    const bool topLevel = detail::IsTopLevel(*w);
    if (topLevel && sized) {
        w->surface.Resize(rect.Width(), rect.Height(), PixelFromColor(RGB(255, 255, 255)));
    }
    if (detail::IsStyleVisible(*w) && (moved || sized || restack)) {
        if (!topLevel && (moved || sized)) {
            // oldRect is needed because w->rect already holds the new place; the area the child
            // left must be repainted.
            detail::DamageUnder(hwnd, oldRect);
        }
        if ((flags & SWP_NOREDRAW) == 0 || topLevel) {
            const UINT classStyle = Windows.classes[w->classIndex].style;
            // At this point any change repaints a child in full. A top-level window is repainted
            // in full only when resized with one of the redraw class styles; a plain move or
            // restack adds no damage to it.
            const bool redrawAll =
                !topLevel || (sized && ((classStyle & (CS_HREDRAW | CS_VREDRAW)) != 0));
            if (redrawAll && (moved || sized || restack)) {
                detail::AddDamage(hwnd, {0, 0, rect.Width(), rect.Height()}, true);
            } else if (sized) {
                // Only the newly uncovered strips need painting.
                detail::AddDamage(hwnd, {oldRect.Width(), 0, rect.Width(), rect.Height()}, true);
                // Growing from 100x80 to 120x80 gives a right strip of (100, 0, 120, 80) and an
                // empty bottom strip of (0, 80, 120, 80).
                detail::AddDamage(hwnd, {0, oldRect.Height(), rect.Width(), rect.Height()}, true);
            }
        }
        MarkScreenDirty();
    }
    if (moved) {
        // A handler may destroy the window, so from here on hwnd and the local rect are used
        // instead of w.
        SendMessage(hwnd, WM_MOVE, 0,
                    MAKELPARAM(static_cast<unsigned>(rect.left), static_cast<unsigned>(rect.top)));
    }
    if (sized) {
        SendMessage(
            hwnd, WM_SIZE, SIZE_RESTORED,
            MAKELPARAM(static_cast<unsigned>(rect.Width()), static_cast<unsigned>(rect.Height())));
    }
    if ((flags & SWP_SHOWWINDOW) != 0) {
        ShowWindow(hwnd, (flags & SWP_NOACTIVATE) != 0 ? SW_SHOWNA : SW_SHOW);
    }
    return true;
}

bool MoveWindow(HWND hwnd, int x, int y, int width, int height, bool repaint) {
    // HWND_TOP has no effect here because SWP_NOZORDER skips the restacking.
    return SetWindowPos(hwnd, HWND_TOP, x, y, width, height,
                        SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0u : SWP_NOREDRAW));
}

bool ClientToScreen(HWND hwnd, Point* point) {
    if (Find(hwnd) == nullptr || point == nullptr) {
        return false;
    }
    const Point origin = ScreenOrigin(hwnd);
    point->x += origin.x;
    point->y += origin.y;
    return true;
}

bool ScreenToClient(HWND hwnd, Point* point) {
    if (Find(hwnd) == nullptr || point == nullptr) {
        return false;
    }
    const Point origin = ScreenOrigin(hwnd);
    point->x -= origin.x;
    point->y -= origin.y;
    return true;
}

namespace {

// Children are tried last to first, since the last is drawn on top, and the point is shifted into
// the hit child's own coordinates: (30, 40) over a child at (25, 35) becomes (5, 5). With no hit,
// hwnd itself is the answer.
HWND DeepestChildAt(HWND hwnd, Point clientPoint) {
    const WindowRecord* w = Find(hwnd);
    for (auto it = w->children.rbegin(); it != w->children.rend(); ++it) {
        const WindowRecord* c = Find(*it);
        if (c != nullptr && detail::IsStyleVisible(*c) && c->rect.Contains(clientPoint)) {
            return DeepestChildAt(*it, {clientPoint.x - c->rect.left, clientPoint.y - c->rect.top});
        }
    }
    return hwnd;
}

}  // namespace

// Disabled windows are returned too, so a tap on one ends there when AcceptsInput refuses it,
// instead of reaching the window behind.
HWND WindowFromPoint(Point screenPoint) {
    for (auto it = Windows.zOrder.rbegin(); it != Windows.zOrder.rend(); ++it) {
        const WindowRecord* w = Find(*it);
        if (w != nullptr && detail::IsStyleVisible(*w) && w->rect.Contains(screenPoint)) {
            return DeepestChildAt(*it, {screenPoint.x - w->rect.left, screenPoint.y - w->rect.top});
        }
    }
    return {};
}

HWND ChildWindowFromPoint(HWND parent, Point clientPoint) {
    const WindowRecord* p = Find(parent);
    // Null means outside the parent, while the parent itself means inside but over no visible
    // child. The search goes one level deep.
    if (p == nullptr || !Rect{0, 0, p->rect.Width(), p->rect.Height()}.Contains(clientPoint)) {
        return {};
    }
    for (auto it = p->children.rbegin(); it != p->children.rend(); ++it) {
        const WindowRecord* c = Find(*it);
        if (c != nullptr && detail::IsStyleVisible(*c) && c->rect.Contains(clientPoint)) {
            return *it;
        }
    }
    return parent;
}

Size GetScreenSize() {
    ActiveBackend();  // the back end decides the size
    return Windows.screen;
}

void RestoreFocus(HWND window) {
    // Skipping a window that already has the focus avoids a needless SetFocus; when a test fails,
    // the focus stays where it is.
    if (IsWindow(window) && window != GetFocus() && IsWindowVisible(window) &&
        IsWindowEnabled(window) && GetTopLevelWindow(window) == GetActiveWindow()) {
        SetFocus(window);
    }
}

int GetInterfaceWidth() {
    ActiveBackend();  // the back end may fix the width
    // With a fixed width of 240 on a screen 800 wide the result is 240; with 0 it is 800.
    return Windows.interfaceWidth > 0 ? Windows.interfaceWidth : Windows.screen.cx;
}

void SetInterfaceWidth(int width) {
    Windows.interfaceWidth = std::max(width, 0);
}

}  // namespace wf
