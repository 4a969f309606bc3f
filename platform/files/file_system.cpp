#include "platform/files/file_system.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/files/file_faults.h"
#include "platform/files/native_path.h"

namespace wf {

namespace {

constexpr char kUniqueEnding[] = "XXXXXX";

bool IsDirectory(const char* native) {
    struct stat info {};
    return stat(native, &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

bool DeleteFile(const char16_t* path) {
    NativePath native{};
    if (FileServiceFails(kFailDelete) || !ToNativePath(path, native)) {
        return false;
    }
    return unlink(native.data()) == 0;
}

bool MoveFile(const char16_t* from, const char16_t* to) {
    NativePath source{};
    NativePath target{};
    if (FileServiceFails(kFailMove) || !ToNativePath(from, source) || !ToNativePath(to, target)) {
        return false;
    }
    if (renameat2(AT_FDCWD, source.data(), AT_FDCWD, target.data(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return false;
    }
    // The file system cannot rename without replacing: a hard link refuses
    // an existing target just as well.
    if (link(source.data(), target.data()) != 0) {
        return false;
    }
    return unlink(source.data()) == 0;
}

bool CreateTemporaryFile(const char16_t* folder, const char16_t* prefix, char16_t* path,
                         std::size_t room) {
    NativePath folderNative{};
    NativePath prefixNative{};
    if (FileServiceFails(kFailCreateTemporary) || !ToNativePath(folder, folderNative)) {
        return false;
    }
    if (prefix[0] == 0) {
        prefixNative[0] = 0;
    } else if (!ToNativePath(prefix, prefixNative)) {
        return false;
    }
    // The prefix must stay a plain name inside the folder.
    if (std::strchr(prefixNative.data(), '/') != nullptr || !IsDirectory(folderNative.data())) {
        return false;
    }
    NativePath pattern{};
    const std::size_t folderLength = std::strlen(folderNative.data());
    const bool needsSeparator = folderNative[folderLength - 1] != '/';
    const int length =
        std::snprintf(pattern.data(), pattern.size(), "%s%s%s%s", folderNative.data(),
                      needsSeparator ? "/" : "", prefixNative.data(), kUniqueEnding);
    if (length < 0 || static_cast<std::size_t>(length) >= pattern.size()) {
        return false;
    }
    const int descriptor = mkostemp(pattern.data(), O_CLOEXEC);
    if (descriptor < 0) {
        return false;
    }
    close(descriptor);
    if (!FromNativePath(pattern.data(), path, room)) {
        unlink(pattern.data());
        return false;
    }
    return true;
}

bool FolderExists(const char16_t* path) {
    NativePath native{};
    return ToNativePath(path, native) && IsDirectory(native.data());
}

bool CreatePrivateFolders(const char16_t* path) {
    NativePath native{};
    if (!ToNativePath(path, native)) {
        return false;
    }
    // Each prefix ending before a "/" is a folder that must exist, the
    // whole path the last one.
    const std::size_t length = std::strlen(native.data());
    for (std::size_t end = 1; end <= length; ++end) {
        if (end < length && native[end] != '/') {
            continue;
        }
        const char saved = native[end];
        native[end] = 0;
        const bool made = IsDirectory(native.data()) || mkdir(native.data(), 0700) == 0 ||
                          (errno == EEXIST && IsDirectory(native.data()));
        native[end] = saved;
        if (!made) {
            return false;
        }
    }
    return true;
}

}  // namespace wf
