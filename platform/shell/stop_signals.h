// The stop signals: SIGTERM, SIGINT and SIGHUP ask the program to close, as
// the desktop window's close button does (WM_CLOSE to the oldest top-level
// window, so a running scan stops first: its message pump turns the close
// into a stop request). A second stop signal during that shutdown, or one
// that comes once the program is past its message loop, ends the process
// at once (see platform/system/abrupt_end.h). A stop signal that was ignored
// when the process started stays ignored (nohup, a script's background
// job). SIGPIPE is ignored: a write to a closed pipe or socket fails with
// EPIPE instead of killing us, and Xlib meets a broken display connection
// as an error it reports (see platform/backends/display_loss.h).
//
// The signal handler only writes the signal number into a pipe. A watcher
// thread reads it, notes the request and wakes the back end's wait; the
// queue hands the request out on the program's thread.
#pragma once

namespace wf {

// Installs the handlers and starts the watcher; call once, early. False
// when the pipe or the watcher thread cannot be made (signals then keep
// their default effect).
bool WatchStopSignals();

// 0 while no stop signal has arrived; after one, the shell's status for
// "ended by that signal": 128 + its number.
int StopSignalExitStatus();

// Runs on the program's thread (the queue calls it on every look): a
// request not handed out yet becomes a close request as soon as there is a
// top-level window to close.
void DeliverPendingStopRequest();

// The program is past its message loop: from now on a stop signal ends the
// process at once.
void EndAtOnceOnStopSignal();

}  // namespace wf
