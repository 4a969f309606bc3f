/*
 * Converts paths between UTF-16 and UTF-8, adding the terminator that the converters are not asked
 * to write. Both directions read a converter result of 0 as failure, so empty input is dealt with
 * beforehand.
 */
#include "platform/files/native_path.h"

#include <cstdint>
#include <cstring>

#include "platform/text/utf_conversion.h"

namespace wf {

bool ToNativePath(const char16_t* path, NativePath& native) {
    const std::size_t units = WideLength(path);
    if (units == 0) {
        return false;
    }
    // One byte is held back for the terminator.
    const std::size_t bytes =
        Utf16ToUtf8(path, units, reinterpret_cast<std::uint8_t*>(native.data()), native.size() - 1);
    if (bytes == 0) {
        return false;
    }
    native[bytes] = 0;
    return true;
}

bool FromNativePath(const char* native, char16_t* path, std::size_t room) {
    const std::size_t bytes = std::strlen(native);
    if (room == 0) {
        return false;
    }
    // Unlike ToNativePath, this direction accepts an empty path.
    if (bytes == 0) {
        path[0] = 0;
        return true;
    }
    const std::size_t units =
        Utf8ToUtf16(reinterpret_cast<const std::uint8_t*>(native), bytes, path, room - 1);
    if (units == 0) {
        return false;
    }
    path[units] = 0;
    return true;
}

}  // namespace wf
