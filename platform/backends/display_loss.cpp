#include "platform/backends/display_loss.h"

#include <X11/Xlib.h>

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

}  // namespace

void EndProcessWhenDisplayIsLost() {
    XSetIOErrorHandler(EndOnLostDisplay);
}

}  // namespace wf
