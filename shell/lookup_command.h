// The look-up command: what the main window does with a look-up that a
// second start handed over (or that its own start was given).
//
// The window takes the look-ups in the order they came. An open search
// dialog is closed as Cancel closes it and the look-up runs after it; a
// running scan is stopped by the scan's message pump, which queues the
// command again for after the scan. Any other dialog, or an open menu,
// keeps the window busy: that look-up is answered as such and dropped.
// A look-up of the selection reads the desktop's primary selection (else
// the clipboard) now. Each look-up is answered with the status line's text
// once its search has ended.
#pragma once

#include "platform/windows/handles.h"

namespace wf {

void RunLookupCommand(HWND window);

}  // namespace wf
