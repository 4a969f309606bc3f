/*
 * Asks a running scan to stop by storing a value in the shared ScanState, not by calling into the
 * scan; pressing Search again before it is idle stores the same value.
 */
#include "shell/interim_commands.h"

#include "core/scan_state.h"
#include "platform/windows/default_proc.h"
#include "platform/windows/messages.h"

namespace wf {

LRESULT HandleMainWindowCommand(HWND window, int id, LPARAM lParam, int notificationCode) {
    if (id == kSearchCommand && ScanState != kScanIdle) {
        ScanState = kScanStopRequested;
        return 0;
    }
    return DefWindowProc(window, WM_COMMAND, MAKEWPARAM(id, notificationCode), lParam);
}

void HandleMenuPopup(HWND /*window*/, WPARAM /*menu*/, LPARAM /*position*/) {}

}  // namespace wf
