// Puts the core's global state back to its program-start values. For tests
// only: the program itself never calls it.
#pragma once

namespace wf {

void ResetCoreStateForTests();

}  // namespace wf
