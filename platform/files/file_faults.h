// Test hooks that make a file service fail, so that the callers' failure
// paths can be exercised. Production code never sets them.
#pragma once

#include <cstdint>

namespace wf {

inline constexpr std::uint32_t kFailOpen = 0x1;
inline constexpr std::uint32_t kFailRead = 0x2;   // a read returns 0 and sets the error flag
inline constexpr std::uint32_t kFailWrite = 0x4;  // a write stores nothing and returns 0
inline constexpr std::uint32_t kFailDelete = 0x8;
inline constexpr std::uint32_t kFailMove = 0x10;
inline constexpr std::uint32_t kFailCreateTemporary = 0x20;
inline constexpr std::uint32_t kFailReplace = 0x40;
inline constexpr std::uint32_t kFailFlush = 0x80;       // buffered data does not reach the disk
inline constexpr std::uint32_t kFailQueryFile = 0x100;  // a file's kind, mode or real path
inline constexpr std::uint32_t kFailSetMode = 0x200;
inline constexpr std::uint32_t kFailOpenForWriting = 0x400;  // write and append; reads still open

// Services that fail while their bit is set.
inline std::uint32_t FailingFileServices = 0;

inline bool FileServiceFails(std::uint32_t service) {
    return (FailingFileServices & service) != 0;
}

inline void ResetFilesStateForTests() {
    FailingFileServices = 0;
}

}  // namespace wf
