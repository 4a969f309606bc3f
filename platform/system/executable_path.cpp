/*
 * Reports the override when one is set, else the target of /proc/self/exe converted to UTF-16; a
 * failure on either way gives 0.
 */
#include "platform/system/executable_path.h"

#include <unistd.h>

#include "platform/files/native_path.h"
#include "platform/system/state_reset.h"
#include "platform/text/utf_conversion.h"

namespace wf {

std::size_t GetExecutablePath(char16_t* path, std::size_t room) {
    if (room == 0) {
        return 0;
    }
    if (ExecutablePathOverride[0] != 0) {
        const std::size_t length = WideLength(ExecutablePathOverride.data());
        if (length >= room) {
            return 0;
        }
        // Copies the terminator too: a length of 9 needs a room of 10.
        for (std::size_t i = 0; i <= length; ++i) {
            path[i] = ExecutablePathOverride[i];
        }
        return length;
    }
    NativePath native{};
    const ssize_t bytes = readlink("/proc/self/exe", native.data(), native.size() - 1);
    // readlink adds no terminator and cuts a long target silently, so a result that fills all size
    // - 1 bytes is refused as possibly cut.
    if (bytes <= 0 || static_cast<std::size_t>(bytes) >= native.size() - 1) {
        return 0;
    }
    native[static_cast<std::size_t>(bytes)] = 0;
    if (!FromNativePath(native.data(), path, room)) {
        path[0] = 0;
        return 0;
    }
    return WideLength(path);
}

void SetExecutablePathForTests(const char16_t* path) {
    // Stops after 1023 units to leave room for the terminator; an empty path switches the override
    // off.
    std::size_t i = 0;
    for (; path[i] != 0 && i + 1 < ExecutablePathOverride.size(); ++i) {
        ExecutablePathOverride[i] = path[i];
    }
    ExecutablePathOverride[i] = 0;
}

namespace {

[[maybe_unused]] const bool kExecutablePathRegistered =
    RegisterStateReset(StateLayer::Platform, [] { ExecutablePathOverride.fill(0); });

}  // namespace

}  // namespace wf
