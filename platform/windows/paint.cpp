// Invalidation, WM_PAINT, begin and end painting.
#include "platform/windows/paint.h"

#include "platform/drawing/dc_table.h"
#include "platform/drawing/device_context.h"
#include "platform/windows/message_queue.h"
#include "platform/windows/messages.h"
#include "platform/windows/window.h"
#include "platform/windows/window_table.h"

namespace wf {

using detail::Find;
using detail::WindowRecord;

bool InvalidateRect(HWND hwnd, const Rect* rect, bool erase) {
    WindowRecord* w = Find(hwnd);
    if (w == nullptr) {
        return false;
    }
    // Damage is kept in client coordinates, so the area starts at 0,0 and takes only its size from
    // the window's rectangle.
    const Rect client{0, 0, w->rect.Width(), w->rect.Height()};
    detail::AddDamage(hwnd, rect != nullptr ? *rect : client, erase);
    return true;
}

bool ValidateRect(HWND hwnd, const Rect* rect) {
    WindowRecord* w = Find(hwnd);
    if (w == nullptr) {
        return false;
    }
    // One damage rectangle per window: validating part of it keeps the rest
    // only when the part cuts a whole side off.
    if (rect == nullptr || (rect->left <= w->damage.left && rect->top <= w->damage.top &&
                            rect->right >= w->damage.right && rect->bottom >= w->damage.bottom)) {
        w->damage = {};
        w->erasePending = false;
        return true;
    }
    Rect& d = w->damage;
    // A part can be cut off only if it spans the damage in one direction and covers an edge in the
    // other. From damage 0,0 to 100,100, validating 0,0 to 100,30 moves the top to 30. Validating
    // 20,20 to 40,40 changes nothing, as one rectangle cannot hold a hole.
    const bool spansX = rect->left <= d.left && rect->right >= d.right;
    const bool spansY = rect->top <= d.top && rect->bottom >= d.bottom;
    if (spansX && rect->top <= d.top && rect->bottom > d.top) {
        d.top = rect->bottom;
    } else if (spansX && rect->bottom >= d.bottom && rect->top < d.bottom) {
        d.bottom = rect->top;
    } else if (spansY && rect->left <= d.left && rect->right > d.left) {
        d.left = rect->right;
    } else if (spansY && rect->right >= d.right && rect->left < d.right) {
        d.right = rect->left;
    }
    if (d.IsEmpty()) {
        d = {};
        w->erasePending = false;
    }
    return true;
}

// The result alone says whether there is damage, so rect may be null. Without damage, or for a
// stale handle, rect is emptied.
bool GetUpdateRect(HWND hwnd, Rect* rect) {
    const WindowRecord* w = Find(hwnd);
    if (w == nullptr || w->damage.IsEmpty()) {
        if (rect != nullptr) {
            *rect = {};
        }
        return false;
    }
    if (rect != nullptr) {
        *rect = w->damage;
    }
    return true;
}

// Paints at once, bypassing the queue. A true result means only that the window exists; a hidden
// or undamaged one is not painted.
bool UpdateWindow(HWND hwnd) {
    const WindowRecord* w = Find(hwnd);
    if (w == nullptr) {
        return false;
    }
    if (!w->damage.IsEmpty() && IsWindowVisible(hwnd)) {
        // Same test as in DispatchMessage: if the procedure never began painting, the damage is
        // dropped here.
        const std::uint64_t paintsBefore = detail::BeginPaintCount;
        SendMessage(hwnd, WM_PAINT, 0, 0);
        if (detail::BeginPaintCount == paintsBefore) {
            ValidateRect(hwnd, nullptr);
        }
    }
    return true;
}

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* paint) {
    WindowRecord* w = Find(hwnd);
    if (w == nullptr || paint == nullptr) {
        return {};
    }
    // Counted before any message is sent; UpdateWindow and DispatchMessage compare this number to
    // learn whether painting took place.
    ++detail::BeginPaintCount;
    const Rect damage = w->damage;
    const bool erase = w->erasePending;
    // Cleared before the erase message goes out, so an erase requested by its handler is not lost.
    w->erasePending = false;
    HDC hdc = detail::CreatePaintDC(hwnd, damage);
    paint->hdc = hdc;
    paint->rcPaint = damage;
    paint->fErase = false;
    if (erase && hdc) {
        // An answer of 0 means nobody erased, and fErase passes that job to the painter.
        paint->fErase = SendMessage(hwnd, WM_ERASEBKGND, static_cast<WPARAM>(hdc.value), 0) == 0;
    }
    // Drawing from here on repairs the damage; new damage during painting
    // is kept for the next WM_PAINT.
    if (WindowRecord* again = Find(hwnd); again != nullptr && again->damage == damage) {
        // The record is looked up again because the erase handler may have destroyed the window.
        // If the damage changed meanwhile, the whole of it is kept.
        again->damage = {};
    }
    return hdc;
}

// Only the drawing context is released here; BeginPaint has already dealt with the damage.
bool EndPaint(HWND hwnd, const PAINTSTRUCT* paint) {
    if (paint == nullptr) {
        return false;
    }
    return ReleaseDC(hwnd, paint->hdc);
}

}  // namespace wf
