/*
 * Collects rotation in WheelRemainder and posts one line scroll per row for each full notch,
 * keeping the rest for the next message.
 */
#include "view/list_wheel.h"

#include "platform/windows/message_queue.h"
#include "platform/windows/messages.h"
#include "view/view_resources.h"

namespace wf {

void HandleListWheel(HWND window, int delta) {
    WheelRemainder += delta;
    const int notches = WheelRemainder / WHEEL_DELTA;
    // Division rounds toward zero: at 120 a notch, -150 gives -1 and leaves -30.
    WheelRemainder -= notches * WHEEL_DELTA;
    const int code = notches > 0 ? SB_LINEUP : SB_LINEDOWN;
    const int rows = (notches > 0 ? notches : -notches) * kWheelRowsPerNotch;
    for (int i = 0; i < rows; ++i) {
        PostMessage(window, WM_VSCROLL, static_cast<WPARAM>(code), ScrollBarWindow.ToParam());
    }
}

}  // namespace wf
