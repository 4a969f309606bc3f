#include "platform/shell/input_panel.h"

#include "platform/windows/window.h"

namespace wf {

int SetInputPanelVisible(bool show) {
    if (FindWindow(u"MS_SIPBUTTON", nullptr)) {
        return 0;  // the user controls the panel through the shell's button
    }
    const HWND panel = FindWindow(u"SipWndClass", nullptr);
    if (!panel || IsWindowVisible(panel) == show) {
        return 0;
    }
    ShowWindow(panel, show ? SW_SHOWNA : SW_HIDE);
    return 1;
}

}  // namespace wf
