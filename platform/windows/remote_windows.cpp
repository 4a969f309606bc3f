/*
 * Keeps one process-wide copy of the installed hooks and forwards each call to its function
 * pointer, answering with a null handle, false or nothing while that pointer is null. Installing a
 * set replaces all the pointers together.
 */
#include "platform/windows/remote_windows.h"

namespace wf {

namespace {

RemoteWindowHooks Hooks;

}  // namespace

void SetRemoteWindowHooks(const RemoteWindowHooks& hooks) {
    Hooks = hooks;
}

HWND FindRemoteWindow(const char16_t* className) {
    return Hooks.find != nullptr ? Hooks.find(className) : HWND{};
}

bool IsRemoteWindow(HWND hwnd) {
    return Hooks.isRemote != nullptr && Hooks.isRemote(hwnd);
}

bool PostToRemoteWindow(HWND remote, UINT message, WPARAM wParam, LPARAM lParam) {
    return Hooks.post != nullptr && Hooks.post(remote, message, wParam, lParam);
}

void DeliverRemoteMessages() {
    if (Hooks.deliver != nullptr) {
        Hooks.deliver();
    }
}

}  // namespace wf
