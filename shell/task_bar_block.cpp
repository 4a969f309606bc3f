/*
 * Replaces the task bar's window procedure with a filter and later puts the original back.
 * SavedTaskBarProc serves both as the flag for being blocked and as the procedure the filter
 * passes messages on to, so block and unblock calls do not nest: one unblock ends any number of
 * blocks.
 */
#include "shell/task_bar_block.h"

#include "core/scan_state.h"
#include "platform/windows/messages.h"
#include "platform/windows/window.h"
#include "shell/shell_state.h"

namespace wf {

namespace {

constexpr UINT kFirstKeyMessage = WM_KEYDOWN;
constexpr UINT kLastKeyMessage = WM_KEYLAST;
constexpr UINT kFirstPenMessage = WM_MOUSEMOVE;
constexpr UINT kLastPenMessage = WM_MOUSELAST;

// The task bar counts as blocked while its procedure is held here.
HWND& BlockedTaskBar = ProgramShell.blockedTaskBar;
WNDPROC& SavedTaskBarProc = ProgramShell.savedTaskBarProc;

bool IsInputMessage(UINT message) {
    return (message >= kFirstKeyMessage && message <= kLastKeyMessage) ||
           (message >= kFirstPenMessage && message <= kLastPenMessage);
}

}  // namespace

int BlockTaskBar() {
    if (SavedTaskBarProc != nullptr) {
        return 0;
    }
    BlockedTaskBar = FindWindow(kTaskBarClass, nullptr);
    if (!BlockedTaskBar) {
        return 0;
    }
    SavedTaskBarProc = SetWindowProc(BlockedTaskBar, TaskBarFilterProc);
    return 1;
}

int UnblockTaskBar() {
    if (SavedTaskBarProc == nullptr) {
        return 0;
    }
    SetWindowProc(BlockedTaskBar, SavedTaskBarProc);
    // Clearing the pointer marks the bar as free, so the next BlockTaskBar looks the window up
    // afresh.
    SavedTaskBarProc = nullptr;
    return 1;
}

LRESULT TaskBarFilterProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Other messages, such as painting, still get through during a scan, and with the scan idle
    // everything does.
    if (ScanState != kScanIdle && IsInputMessage(message)) {
        return 1;
    }
    return CallWindowProc(SavedTaskBarProc, window, message, wParam, lParam);
}

}  // namespace wf
