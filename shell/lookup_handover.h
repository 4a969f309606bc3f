// A second start's look-up: handed to the window running on this display,
// whose answer becomes this start's own output and exit status.
#pragma once

#include "platform/shell/lookup_messages.h"

namespace wf {

// How long a second start waits for the window's search to end.
inline constexpr int kLookupWaitMs = 10000;

// Sends the look-up and, when `wait`, waits for its answer: the status
// line's text on standard output, a one-line message on standard error when
// the window could not search. False when no instance runs (the caller then
// opens the window itself); otherwise *exitStatus is 0 for hits (or no
// answer in time, or not waited for), 1 for none, 2 for a missing
// dictionary or a failed request.
bool HandOverLookup(const char16_t* className, const LookupRequest& request, bool wait,
                    int* exitStatus);

}  // namespace wf
