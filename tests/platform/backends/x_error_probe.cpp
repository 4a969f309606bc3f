// Meets the X errors the program's handlers decide about, on the current
// display: an event sent to a window that was just destroyed (as SDL's
// wake-up can be), then, with "other", a request on that window that is
// wrong in another way. Prints a line after each request it survived.
#include <X11/Xlib.h>

#include <cstdio>
#include <cstring>

#include "platform/backends/display_loss.h"

int main(int argc, char** argv) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return 125;
    }
    wf::EndProcessWhenDisplayIsLost();
    const Window gone =
        XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    XDestroyWindow(display, gone);
    XSync(display, False);

    XEvent wakeUp{};
    wakeUp.xclient.type = ClientMessage;
    wakeUp.xclient.window = gone;
    wakeUp.xclient.format = 32;
    XSendEvent(display, gone, False, NoEventMask, &wakeUp);
    XSync(display, False);
    std::puts("survived wake-up");
    std::fflush(stdout);

    if (argc > 1 && std::strcmp(argv[1], "other") == 0) {
        XMapWindow(display, gone);
        XSync(display, False);
        std::puts("survived other");
        std::fflush(stdout);
    }
    XCloseDisplay(display);
    return 0;
}
