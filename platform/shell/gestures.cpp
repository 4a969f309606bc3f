/*
 * Decides between a tap, a drag and a hold by peeking at hwnd's mouse messages and sleeping in the
 * back end between looks, until a message settles it or the delay runs out.
 */
#include "platform/shell/gestures.h"

#include <cstdlib>

#include "platform/backends/backend.h"
#include "platform/windows/message_queue.h"
#include "platform/windows/messages.h"

namespace wf {

int RecognizeTapAndHold(HWND hwnd, Point point, UINT flags) {
    if (GetKeyState(VK_RBUTTON) < 0) {
        return GN_CONTEXTMENU;
    }
    const UINT delay = (flags & SHRG_LONGDELAY) != 0 ? kTapAndHoldDelayMs : kTapAndHoldShortDelayMs;
    const std::uint32_t start = GetTickCount();
    for (;;) {
        MSG msg;
        while (PeekMessage(&msg, hwnd, WM_MOUSEMOVE, WM_MOUSELAST, PM_NOREMOVE)) {
            if (msg.message != WM_MOUSEMOVE) {
                return 0;  // released (or another button): a plain tap
            }
            const int dx = GET_X_LPARAM(msg.lParam) - point.x;
            const int dy = GET_Y_LPARAM(msg.lParam) - point.y;
            // Each axis is tested alone: an offset of (5, 5) still counts as held, (6, 0) is a
            // drag.
            if (std::abs(dx) > kTapAndHoldSlop || std::abs(dy) > kTapAndHoldSlop) {
                return 0;  // a drag
            }
            // Taking the small move out is what lets the inner loop advance; left queued, it would
            // be peeked again forever.
            PeekMessage(&msg, hwnd, WM_MOUSEMOVE, WM_MOUSEMOVE, PM_REMOVE);  // a tremble
        }
        // Unsigned subtraction survives a wrap of the tick count: from 0xFFFFFFF0 to 0x10 gives
        // 32.
        const std::uint32_t waited = GetTickCount() - start;
        if (waited >= delay) {
            return GN_CONTEXTMENU;
        }
        ActiveBackend().WaitEvents(static_cast<int>(delay - waited));
    }
}

}  // namespace wf
