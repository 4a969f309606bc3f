// The one reset of the program's state between tests.
//
// Every layer keeps its mutable state in one group of its own (the core's
// CoreState, the settings' SettingsState, ...) and registers here how to put
// it back, from the source file that defines it, so a test binary resets
// exactly the layers it links and no layer has to know the ones above it.
// ResetProgramStateForTests runs the resets from the highest layer down:
// a view releases its drawing handles while the platform still knows them.
#pragma once

#include <memory>

namespace wf {

// Low to high, as the layers stack.
enum class StateLayer { Platform, Core, Settings, View, Shell };

using StateReset = void (*)();

// Adds `reset` to the resets of `layer`; always true, so that a source file
// can register from the initializer of a namespace-scope constant.
bool RegisterStateReset(StateLayer layer, StateReset reset);

// Puts every registered state back to its program-start values (tests only:
// the program itself never calls it).
void ResetProgramStateForTests();

// Gives `state` its default member values again, in place, so that the
// references bound to its members stay valid and no large temporary lands
// on the stack.
template <class State>
void RestoreDefaults(State& state) {
    std::destroy_at(&state);
    std::construct_at(&state);
}

// Registers RestoreDefaults of `kState` for `kLayer`, for a group that
// needs nothing else to be put back.
template <StateLayer kLayer, auto& kState>
bool RegisterStateDefaults() {
    return RegisterStateReset(kLayer, [] { RestoreDefaults(kState); });
}

}  // namespace wf
