// The application icon (resource 8001): an open book under a magnifying
// glass, drawn in code so that it is sharp at any size.
#pragma once

#include "platform/drawing/surface.h"

namespace wf {

inline constexpr int kApplicationIconId = 8001;
inline constexpr int kApplicationIconSize = 64;

// A square icon of `size` pixels (at least 16); transparent pixels have
// alpha 0.
Surface DrawApplicationIcon(int size = kApplicationIconSize);

}  // namespace wf
