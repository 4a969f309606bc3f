/*
 * Defines the core's one shared state object and registers its defaults during static
 * initialization.
 */
#include "core/core_state.h"

#include "platform/system/state_reset.h"

namespace wf {

CoreState ProgramCore{};

[[maybe_unused]] const bool kCoreStateRegistered =
    RegisterStateDefaults<StateLayer::Core, ProgramCore>();

}  // namespace wf
