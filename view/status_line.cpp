/*
 * Keeps the last accepted text in StatusText and draws from that copy, so a call with null
 * repaints the line unchanged. The text is stored even when no device context can be had.
 */
#include "view/status_line.h"

#include <algorithm>

#include "core/shared_buffers.h"
#include "platform/drawing/device_context.h"
#include "platform/windows/window.h"
#include "view/list_frame.h"
#include "view/view_resources.h"

namespace wf {

namespace {

// Length of a zero-terminated text, or `limit` when it is at least that long.
std::size_t BoundedLength(const char16_t* text, std::size_t limit) {
    std::size_t length = 0;
    while (length < limit && text[length] != 0) {
        ++length;
    }
    return length;
}

}  // namespace

void ShowStatusText(HWND window, const char16_t* text) {
    if (text != nullptr) {
        const std::size_t length = BoundedLength(text, kStatusTextUnits);
        // A text of exactly kStatusTextUnits is refused as well, since its terminator would not
        // fit.
        if (length < kStatusTextUnits) {
            std::copy(text, text + length, StatusText.begin());
            StatusText[length] = 0;
        }
    }
    HDC dc = GetDC(window);
    if (!dc) {
        return;
    }
    Rect client;
    GetClientRect(window, &client);
    SelectObject(dc, ViewFonts[0]);
    const ListFrame frame = MeasureListFrame(client);
    // ETO_OPAQUE fills the whole strip, which erases a longer text drawn before.
    ExtTextOut(dc, frame.statusText.x, frame.statusText.y, ETO_CLIPPED | ETO_OPAQUE,
               &frame.statusLine, StatusText.data(), -1);
    ReleaseDC(window, dc);
}

}  // namespace wf
