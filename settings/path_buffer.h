// The buffer a path is kept in throughout the settings and the layers above.
#pragma once

#include <array>
#include <cstddef>

namespace wf {

inline constexpr std::size_t kMaxPathUnits = 260;  // including the terminator

using PathBuffer = std::array<char16_t, kMaxPathUnits>;

}  // namespace wf
