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

Point ScreenOrigin(HWND hwnd) {
    Point origin;
    const WindowRecord* w = Find(hwnd);
    while (w != nullptr) {
        origin.x += w->rect.left;
        origin.y += w->rect.top;
        if (detail::IsTopLevel(*w)) {
            break;
        }
        w = Find(w->parent);
    }
    return origin;
}

void MoveInSiblings(HWND hwnd, HWND insert_after) {
    WindowRecord* w = Find(hwnd);
    std::vector<HWND>* list = nullptr;
    bool top_level = detail::IsTopLevel(*w);
    if (top_level) {
        list = &Windows.z_order;
    } else if (WindowRecord* parent = Find(w->parent)) {
        list = &parent->children;
    }
    if (list == nullptr) {
        return;
    }
    std::erase(*list, hwnd);
    // For children, "top" is the end of the list (drawn last); the same for
    // the z-order, which is kept bottom first.
    if (insert_after == HWND_BOTTOM) {
        list->insert(list->begin(), hwnd);
    } else if (insert_after == HWND_TOP) {
        list->push_back(hwnd);
    } else {
        auto it = std::find(list->begin(), list->end(), insert_after);
        // "After" in z terms means just below insert_after.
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

bool SetWindowPos(HWND hwnd, HWND insert_after, int x, int y, int width, int height, UINT flags) {
    WindowRecord* w = Find(hwnd);
    if (w == nullptr) {
        return false;
    }
    if ((flags & SWP_HIDEWINDOW) != 0) {
        ShowWindow(hwnd, SW_HIDE);
        w = Find(hwnd);
        if (w == nullptr) {
            return true;
        }
    }
    const Rect old_rect = w->rect;
    Rect rect = old_rect;
    if ((flags & SWP_NOMOVE) == 0) {
        rect = rect.Offset(x - rect.left, y - rect.top);
    }
    if ((flags & SWP_NOSIZE) == 0) {
        rect.right = rect.left + std::max(width, 0);
        rect.bottom = rect.top + std::max(height, 0);
    }
    const bool moved = rect.left != old_rect.left || rect.top != old_rect.top;
    const bool sized = rect.Width() != old_rect.Width() || rect.Height() != old_rect.Height();
    const bool restack = (flags & SWP_NOZORDER) == 0;
    w->rect = rect;
    if (restack) {
        MoveInSiblings(hwnd, insert_after);
    }
    const bool top_level = detail::IsTopLevel(*w);
    if (top_level && sized) {
        w->surface.Resize(rect.Width(), rect.Height(), PixelFromColor(RGB(255, 255, 255)));
    }
    if (detail::IsStyleVisible(*w) && (moved || sized || restack)) {
        if (!top_level && (moved || sized)) {
            detail::DamageUnder(hwnd, old_rect);
        }
        if ((flags & SWP_NOREDRAW) == 0 || top_level) {
            const UINT class_style = Windows.classes[w->class_index].style;
            const bool redraw_all =
                !top_level || (sized && ((class_style & (CS_HREDRAW | CS_VREDRAW)) != 0));
            if (redraw_all && (moved || sized || restack)) {
                detail::AddDamage(hwnd, {0, 0, rect.Width(), rect.Height()}, true);
            } else if (sized) {
                // Only the newly uncovered strips need painting.
                detail::AddDamage(hwnd, {old_rect.Width(), 0, rect.Width(), rect.Height()}, true);
                detail::AddDamage(hwnd, {0, old_rect.Height(), rect.Width(), rect.Height()}, true);
            }
        }
        MarkScreenDirty();
    }
    if (moved) {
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

HWND DeepestChildAt(HWND hwnd, Point client_point) {
    const WindowRecord* w = Find(hwnd);
    for (auto it = w->children.rbegin(); it != w->children.rend(); ++it) {
        const WindowRecord* c = Find(*it);
        if (c != nullptr && detail::IsStyleVisible(*c) && c->rect.Contains(client_point)) {
            return DeepestChildAt(*it,
                                  {client_point.x - c->rect.left, client_point.y - c->rect.top});
        }
    }
    return hwnd;
}

}  // namespace

HWND WindowFromPoint(Point screen_point) {
    for (auto it = Windows.z_order.rbegin(); it != Windows.z_order.rend(); ++it) {
        const WindowRecord* w = Find(*it);
        if (w != nullptr && detail::IsStyleVisible(*w) && w->rect.Contains(screen_point)) {
            return DeepestChildAt(*it,
                                  {screen_point.x - w->rect.left, screen_point.y - w->rect.top});
        }
    }
    return {};
}

HWND ChildWindowFromPoint(HWND parent, Point client_point) {
    const WindowRecord* p = Find(parent);
    if (p == nullptr || !Rect{0, 0, p->rect.Width(), p->rect.Height()}.Contains(client_point)) {
        return {};
    }
    for (auto it = p->children.rbegin(); it != p->children.rend(); ++it) {
        const WindowRecord* c = Find(*it);
        if (c != nullptr && detail::IsStyleVisible(*c) && c->rect.Contains(client_point)) {
            return *it;
        }
    }
    return parent;
}

Size GetScreenSize() {
    ActiveBackend();  // the back end decides the size
    return Windows.screen;
}

}  // namespace wf
