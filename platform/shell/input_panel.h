// Showing and hiding the handheld's soft input panel around text entry.
//
// The panel and its button are shell windows found by class name. This
// system has neither, so both calls find nothing and change nothing.
#pragma once

namespace wf {

// Shows or hides the soft input panel; 1 when it changed the panel. Leaves
// the panel alone where the shell's own panel button is present.
int SetInputPanelVisible(bool show);

}  // namespace wf
