// One running instance per window class, across processes.
//
// The first instance on a display listens on a Unix-domain socket in the
// user's runtime folder ($XDG_RUNTIME_DIR, else a folder of mode 0700 that
// the user owns under the temporary folder), named after the window class
// and the display. FindWindow, finding no local window of a
// class, asks that socket: a live listener makes it answer a handle that
// stands for the other process's window. The only message such a handle
// carries is WM_COMMAND with the program's activation command, which travels
// as the request "activate": the listener checks that the peer is the same
// user (peer credentials) and that the request is exactly that, and then
// brings its window to the front and posts it that WM_COMMAND. Everything
// else is refused. The service reaches the windows room only through the
// hooks of platform/windows/remote_windows.h. The socket is removed when
// listening stops, and also when the process ends abruptly (a lost display,
// a second stop signal: platform/system/abrupt_end.h). A socket left behind
// by a killed instance (nobody answers) is replaced.
#pragma once

#include <sys/types.h>

#include <string>

#include "platform/windows/handles.h"

namespace wf {

// Installs the service's hooks in the windows room and names the WM_COMMAND
// id that means "activate" in this program: a second start posts it to the
// running instance's handle, and the running instance posts it to its
// window. Call it before FindWindow looks for a running instance.
void EnableSingleInstance(int activationCommand);

// Starts listening for second starts on behalf of the top-level window,
// under its class name. False when another live instance listens already or
// the socket cannot be made.
bool ListenForSecondStart(HWND window);
void StopListeningForSecondStart();

// The hooks EnableSingleInstance installs: FindWindow, PostMessage and
// PeekMessage reach them through the windows room.
HWND FindRunningInstance(const char16_t* className);
bool IsRunningInstanceHandle(HWND hwnd);
// Sends the activation request; true when the other instance accepted it.
bool SendActivationRequest(HWND remote, UINT message, WPARAM wParam, LPARAM lParam);
// Runs on the program's thread: turns an accepted request into the
// foreground and the posted command.
void DeliverPendingActivation();

// The socket path for a class name on the current display (from DISPLAY,
// else WAYLAND_DISPLAY); "" when no safe folder exists.
std::string InstanceSocketPath(const char16_t* className);

// Tests: the uid a peer must have (default: our own).
void SetExpectedPeerUidForTests(uid_t uid);
// Tests: whether this process talks to other processes at all. On at start;
// ResetGuiStateForTests turns it off (and stops listening), so that test
// processes running side by side never find one another.
void SetInstanceSharingForTests(bool on);

}  // namespace wf
