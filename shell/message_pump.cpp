/*
 * Empties the message queue without waiting, since PeekMessage returns at once when nothing is
 * pending.
 */
#include "shell/message_pump.h"

#include "core/scan_state.h"
#include "platform/windows/message_queue.h"
#include "platform/windows/messages.h"

namespace wf {

void PumpMessages() {
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            ScanState = kScanStopRequested;
            PostQuitMessage(static_cast<int>(msg.wParam));
            // The return after this is needed: another turn would fetch the message just queued
            // again, and the loop would never end.
            return;
        }
        if (msg.message == WM_CLOSE) {
            ScanState = kScanStopRequested;
            PostMessage(msg.hwnd, WM_CLOSE, msg.wParam, msg.lParam);
            return;
        }
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

}  // namespace wf
