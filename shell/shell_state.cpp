/*
 * Defines the shell's one state object and registers its defaults.
 */
#include "shell/shell_state.h"

#include "platform/system/state_reset.h"

namespace wf {

ShellState ProgramShell{};

[[maybe_unused]] const bool kShellStateRegistered =
    RegisterStateDefaults<StateLayer::Shell, ProgramShell>();

}  // namespace wf
