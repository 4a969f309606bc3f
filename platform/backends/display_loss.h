// What happens when the connection to the X display breaks.
//
// Xlib's own handler prints three lines and calls exit(), which runs the
// static destructors; the SDL back end's destructor then tears down its
// desktop window and waits in Xlib for an answer that never comes, spinning
// on the dead connection for ever. Xlib wants this handler not to return
// either: the call that met the error would go on with a dead connection.
// So the handler ends the process at once, without running any code that
// needs the display: one line on standard error, the single-instance socket
// removed, exit status kExitDisplayLost.
#pragma once

namespace wf {

inline constexpr int kExitDisplayLost = 1;

// Installs the handler for every X connection of the process, and one that
// lets a wake-up event sent to an already destroyed window pass (every other
// protocol error goes to the handler that was there before). Call before
// SDL's video subsystem starts, so that SDL chains to these handlers and
// restores them, rather than the other way round.
void EndProcessWhenDisplayIsLost();

}  // namespace wf
