// The path of the running executable.
#pragma once

#include <array>
#include <cstddef>

namespace wf {

inline constexpr std::size_t kExecutablePathUnits = 1024;

// When not empty, reported instead of the real path (tests only).
inline std::array<char16_t, kExecutablePathUnits> ExecutablePathOverride{};

// Writes the zero-terminated full path into `path` (room units). Returns its
// length, or 0 when it is unknown or does not fit.
std::size_t GetExecutablePath(char16_t* path, std::size_t room);

void SetExecutablePathForTests(const char16_t* path);

}  // namespace wf
