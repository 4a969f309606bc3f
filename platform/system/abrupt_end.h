// Ending the process at once, for the moments when the usual way out (back
// through main, then the static destructors and atexit handlers) is not
// safe: the display connection is gone, and tearing down the desktop window
// would wait on it for ever; or a second stop signal came while the program
// was already shutting down.
//
// Runs no destructor and no atexit handler. It writes the message, removes
// the one file registered here (the single-instance socket, so that the
// next start need not find a stale one) and the temporary file of a save
// in progress (platform/files/saving_file.h) and ends with the given status.
// Everything it does is async-signal-safe.
#pragma once

namespace wf {

// The file to remove on an abrupt end; a path too long to keep is refused
// (false). Registering again replaces the earlier path.
bool RemoveOnAbruptEnd(const char* path);
// The file is gone or not ours any more: an abrupt end leaves it alone.
void ForgetRemoveOnAbruptEnd();

// Writes `message` (may be null) to standard error, removes the registered
// file and ends the process with `status`.
[[noreturn]] void EndProcessAbruptly(const char* message, int status);

}  // namespace wf
