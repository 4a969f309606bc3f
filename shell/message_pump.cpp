/*
 * Drains the queue without waiting for new messages; one that has to end the scan sets ScanState,
 * is posted again and leaves the loop at once.
 */
#include "shell/message_pump.h"

#include "core/scan_state.h"
#include "platform/menubar/menu_bar.h"
#include "platform/windows/message_queue.h"
#include "platform/windows/messages.h"
#include "resources/command_ids.h"
#include "shell/search_bar.h"

namespace wf {

void PumpMessages() {
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            ScanState = kScanStopRequested;
            // PM_REMOVE has already taken the message out, so the quit and its exit code would be
            // lost without this.
            PostQuitMessage(static_cast<int>(msg.wParam));
            return;
        }
        // A look-up handed over replaces the search, once this one has
        // stopped.
        if (msg.message == WM_CLOSE ||
            (msg.message == WM_COMMAND && LOWORD(msg.wParam) == kLookupCommand)) {
            ScanState = kScanStopRequested;
            PostMessage(msg.hwnd, msg.message, msg.wParam, msg.lParam);
            // Another pass could fetch the message just posted and post it again.
            return;
        }
        if (TranslateMenuBarKey(&msg) || IsSearchBarMessage(&msg)) {
            continue;
        }
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

}  // namespace wf
