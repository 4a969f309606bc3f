#include "platform/backends/display_loss.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>

#include <cerrno>
#include <cstdio>

#include "platform/system/abrupt_end.h"

namespace wf {

namespace {

int EndOnLostDisplay(Display* display) {
    char message[256];
    std::snprintf(message, sizeof(message), "%s: lost the connection to the display %s\n",
                  program_invocation_short_name, DisplayString(display));
    EndProcessAbruptly(message, kExitDisplayLost);
}

XErrorHandler OtherErrors = nullptr;

// SDL wakes a waiting event loop by sending an event to one of its windows;
// a wake-up that races with the window's destruction meets a window that is
// gone. That is no fault of the program, and Xlib's default handler would
// end the process for it.
int IgnoreWakeUpOfGoneWindow(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow && error->request_code == X_SendEvent) {
        return 0;
    }
    return OtherErrors != nullptr ? OtherErrors(display, error) : 0;
}

}  // namespace

void EndProcessWhenDisplayIsLost() {
    XSetIOErrorHandler(EndOnLostDisplay);
    const XErrorHandler previous = XSetErrorHandler(IgnoreWakeUpOfGoneWindow);
    if (previous != IgnoreWakeUpOfGoneWindow) {
        OtherErrors = previous;
    }
}

}  // namespace wf
