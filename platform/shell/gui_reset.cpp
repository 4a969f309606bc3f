/*
 * Clears windows, queue, drawing, screen, input and clipboard state in turn, and starts the
 * headless back end last, with the given screen size.
 */
#include "platform/shell/gui_reset.h"

#include "platform/backends/backend_factory.h"
#include "platform/backends/headless.h"
#include "platform/drawing/dc_table.h"
#include "platform/shell/clipboard.h"
#include "platform/shell/single_instance.h"
#include "platform/windows/input.h"
#include "platform/windows/queue_state.h"
#include "platform/windows/window_table.h"

namespace wf {

void ResetGuiStateForTests(Size screen) {
    detail::ResetWindowTables();
    detail::ResetQueueState();
    detail::ResetGdiTables();
    detail::ResetScreenState();
    ResetInputState();
    ResetClipboardForTests();
    // Turning sharing off also joins the listener thread and forgets any remote instance found
    // earlier.
    SetInstanceSharingForTests(false);
    StartHeadless(screen);
}

}  // namespace wf
