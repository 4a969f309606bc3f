#include "platform/shell/gui_reset.h"

#include "platform/backends/backend_factory.h"
#include "platform/backends/headless.h"
#include "platform/drawing/dc_table.h"
#include "platform/shell/clipboard.h"
#include "platform/shell/single_instance.h"
#include "platform/windows/input.h"
#include "platform/windows/queue_state.h"
#include "platform/windows/window.h"
#include "platform/windows/window_table.h"

namespace wf {

void ResetGuiStateForTests(Size screen) {
    // Windows still alive are destroyed first, so that the state each one
    // owns through its data slot is freed rather than dropped with the table.
    while (!detail::Windows.zOrder.empty()) {
        const HWND top = detail::Windows.zOrder.back();
        DestroyWindow(top);
        if (!detail::Windows.zOrder.empty() && detail::Windows.zOrder.back() == top) {
            break;  // a window that would not go; the table reset drops it
        }
    }
    detail::ResetWindowTables();
    detail::ResetQueueState();
    detail::ResetGdiTables();
    detail::ResetScreenState();
    ResetInputState();
    ResetClipboardForTests();
    SetInstanceSharingForTests(false);
    StartHeadless(screen);
}

}  // namespace wf
