// Back to program-start state for tests: no windows, classes, messages,
// timers, objects or contexts; a fresh headless back end with the test font;
// no talk with other processes (see SetInstanceSharingForTests).
#pragma once

#include "platform/drawing/geometry.h"

namespace wf {

void ResetGuiStateForTests(Size screen = {480, 640});

}  // namespace wf
