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

// A countdown over the calls of some services: the Nth of them fails, and
// with everyLater each one after it too. It lets a test fail a call deep
// inside an operation (the second read of a scan, the third write of a save)
// without reaching into it from a callback.
struct FileFaultCountdown {
    std::uint32_t services = 0;  // 0: no countdown armed
    int callsLeft = 0;           // the call that fails is the callsLeft-th from now
    bool everyLater = false;
};
inline FileFaultCountdown FileFaultCount{};

// Arms the countdown: of the calls of `services` from now on, the nth (from
// 1) fails, and with everyLater every one after it.
inline void FailNthFileCall(std::uint32_t services, int nth, bool everyLater = false) {
    FileFaultCount = {services, nth, everyLater};
}

// Asked once per call of a service, with that service's bits.
inline bool FileServiceFails(std::uint32_t service) {
    if ((FailingFileServices & service) != 0) {
        return true;
    }
    FileFaultCountdown& count = FileFaultCount;
    if ((count.services & service) == 0) {
        return false;
    }
    if (count.callsLeft > 1) {
        --count.callsLeft;
        return false;
    }
    if (!count.everyLater) {
        count = {};
    }
    return true;
}

// Disarms every fault: no bit set, no countdown.
inline void ClearFileFaults() {
    FailingFileServices = 0;
    FileFaultCount = {};
}

}  // namespace wf
