/*
 * Answers the messages that a window procedure leaves to the default. One switch acts directly on
 * the window or hands over to a helper, and the helpers look the window up by handle, so a stale
 * handle yields 0. Painting loops back: the WM_PAINT case calls BeginPaint, which may send
 * WM_ERASEBKGND to the same window, and that can arrive here again to fill the background.
 */
#include "platform/windows/default_proc.h"

#include <algorithm>
#include <string>

#include "platform/drawing/device_context.h"
#include "platform/windows/message_queue.h"
#include "platform/windows/messages.h"
#include "platform/windows/paint.h"
#include "platform/windows/window.h"
#include "platform/windows/window_table.h"

namespace wf {

namespace {

LRESULT EraseBackground(HWND hwnd, HDC hdc) {
    const detail::WindowRecord* w = detail::Find(hwnd);
    if (w == nullptr) {
        return 0;
    }
    // The brush belongs to the window's class. Without one, the 0 answer makes BeginPaint set
    // fErase, so the painter knows the background is still unfilled.
    const HBRUSH brush = detail::Windows.classes[w->classIndex].background;
    if (!brush) {
        return 0;
    }
    Rect damage;
    GetUpdateRect(hwnd, &damage);
    // BeginPaint keeps the damage in place while it sends the erase message, so this is normally
    // the area being painted. With no damage, the whole client area is filled.
    if (damage.IsEmpty()) {
        GetClientRect(hwnd, &damage);
    }
    FillRect(hdc, &damage, brush);
    return 1;
}

LRESULT CopyText(HWND hwnd, WPARAM size, LPARAM bufferParam) {
    auto* buffer = reinterpret_cast<char16_t*>(bufferParam);
    const std::u16string* text = detail::WindowTextStorage(hwnd);
    if (buffer == nullptr || size == 0 || text == nullptr) {
        return 0;
    }
    // The size counts UTF-16 units including the terminator. With size 4 and the text "Hello", n
    // is 3: the buffer gets "Hel" and a 0, and the result is 3.
    const std::size_t n = std::min<std::size_t>(text->size(), size - 1);
    std::copy_n(text->data(), n, buffer);
    buffer[n] = 0;
    return static_cast<LRESULT>(n);
}

}  // namespace

LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CLOSE:
            DestroyWindow(hwnd);
            return 0;
        case WM_ERASEBKGND:
            return EraseBackground(hwnd, HDC{static_cast<std::uint32_t>(wParam)});
        case WM_PAINT: {
            PAINTSTRUCT ps;
            BeginPaint(hwnd, &ps);
            EndPaint(hwnd, &ps);
            return 0;
        }
        case WM_SETTEXT: {
            std::u16string* text = detail::WindowTextStorage(hwnd);
            if (text == nullptr) {
                return 0;
            }
            const auto* value = reinterpret_cast<const char16_t*>(lParam);
            *text = value != nullptr ? value : u"";
            return 1;
        }
        case WM_GETTEXT:
            return CopyText(hwnd, wParam, lParam);
        case WM_MOUSEWHEEL:
            // A child passes the wheel on, so the window it belongs to scrolls.
            if ((GetWindowStyle(hwnd) & WS_CHILD) != 0) {
                return SendMessage(GetParent(hwnd), message, wParam, lParam);
            }
            return 0;
        case WM_GETTEXTLENGTH: {
            const std::u16string* text = detail::WindowTextStorage(hwnd);
            return text != nullptr ? static_cast<LRESULT>(text->size()) : 0;
        }
        default:
            return 0;
    }
}

}  // namespace wf
