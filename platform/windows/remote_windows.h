// Windows of other processes. The windows room does not know how another
// process is reached: a service that can reach one (the single-instance
// service) installs these hooks, and FindWindow, PostMessage,
// SetForegroundWindow and PeekMessage call them. With none installed there
// are no windows of other processes.
#pragma once

#include "platform/windows/handles.h"

namespace wf {

struct RemoteWindowHooks {
    // FindWindow without a title, when no window of the class is here.
    HWND (*find)(const char16_t* className) = nullptr;
    // Whether the handle stands for another process's window.
    bool (*isRemote)(HWND hwnd) = nullptr;
    // PostMessage to such a handle; true when the other side took it.
    bool (*post)(HWND remote, UINT message, WPARAM wParam, LPARAM lParam) = nullptr;
    // Each PeekMessage: hands on what arrived from other processes.
    void (*deliver)() = nullptr;
};

void SetRemoteWindowHooks(const RemoteWindowHooks& hooks);

// What the windows room calls; each does nothing without a hook.
HWND FindRemoteWindow(const char16_t* className);
bool IsRemoteWindow(HWND hwnd);
bool PostToRemoteWindow(HWND remote, UINT message, WPARAM wParam, LPARAM lParam);
void DeliverRemoteMessages();

}  // namespace wf
