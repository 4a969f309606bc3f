// One running instance per window class, across processes.
//
// The first instance on a display listens on a Unix-domain socket in the
// user's runtime folder ($XDG_RUNTIME_DIR, else a folder of mode 0700 that
// the user owns under the temporary folder, named after the window class and
// the user), named after the window class and the display. The program's
// window class carries its name, so nothing here names the program.
// FindWindow, finding no local window of a class, asks that socket: a live
// listener makes it answer a handle that stands for the other process's
// window. The only message such a handle carries is WM_COMMAND with the
// program's activation command, which travels as the request "activate":
// the listener checks that the peer is the same user (peer credentials) and
// that the request is exactly that, and then brings its window to the front
// and posts it that WM_COMMAND. Everything else is refused.
//
// A second start can also hand over something to look up (see
// platform/shell/lookup_messages.h for the lines): the listener checks it the
// same way, queues it with its connection and posts the program's look-up
// command to the window for each; the program takes them in order and
// answers each when its search has ended, while the second start waits. A
// malformed request is refused and logged on standard error. The service
// reaches the windows room only through the
// hooks of platform/windows/remote_windows.h. The socket is removed when
// listening stops, and also when the process ends abruptly (a lost display,
// a second stop signal: platform/system/abrupt_end.h). A socket left behind
// by a killed instance (nobody answers) is replaced.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

#include "platform/shell/lookup_messages.h"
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

// Names the WM_COMMAND id that the listener posts to the window for each
// look-up handed over; until then look-up requests are refused.
void EnableHandedLookups(int lookupCommand);
// Queues a look-up of this process's own (a start that found no running
// instance): nobody waits for its answer. The caller posts the command.
bool QueueOwnLookup(const LookupRequest& request);
// On the program's thread: the oldest look-up waiting, and the ticket its
// answer goes back with. False when none waits.
bool TakeHandedLookup(LookupRequest* request, int* ticket);
// Sends the answer to the start that waits for it, if any; every ticket
// taken must be answered once.
void AnswerHandedLookup(int ticket, LookupAnswer answer, std::u16string_view statusText);

// What became of a look-up a second start sent.
enum class LookupDelivery {
    NoInstance,  // nobody listens on this display
    Refused,     // the running instance said no, or the request cannot travel
    Accepted,    // taken; not waited for
    Answered,    // taken and answered: see answer and statusText
    NoAnswer,    // taken, then the connection ended without an answer
    TimedOut,    // taken, no answer in the time waited
};
struct LookupReply {
    LookupDelivery delivery = LookupDelivery::NoInstance;
    LookupAnswer answer = LookupAnswer::Failed;
    std::string statusText;  // UTF-8
};
// Sends the look-up to the instance running under the class name and, when
// waitMs > 0, waits that long at most for its answer.
LookupReply SendLookupRequest(const char16_t* className, const LookupRequest& request, int waitMs);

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
