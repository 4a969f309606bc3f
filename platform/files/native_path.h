// The bridge from the program's UTF-16 paths to the system's UTF-8 paths.
#pragma once

#include <array>
#include <cstddef>

namespace wf {

inline constexpr std::size_t kNativePathBytes = 4096;

using NativePath = std::array<char, kNativePathBytes>;

// Converts a zero-terminated UTF-16 path. False when it is empty, invalid or
// too long.
bool ToNativePath(const char16_t* path, NativePath& native);

// Converts a zero-terminated UTF-8 path into `room` units with terminator.
// False when it is invalid or does not fit.
bool FromNativePath(const char* native, char16_t* path, std::size_t room);

}  // namespace wf
