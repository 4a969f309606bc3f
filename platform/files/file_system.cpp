/*
 * Carries out file-system operations on UTF-16 paths by converting each path to the system's form
 * and making the system calls on that. A path that cannot be converted counts as a failure, or as
 * Unknown in QueryFile. Where an operation has a fault hook, the hook is asked before the
 * conversion, so a countdown also counts calls with an unusable path. The functions keep no state
 * of their own between calls.
 */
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
#include "platform/system/state_reset.h"

namespace wf {

namespace {

// mkostemp demands exactly these six characters at the end and overwrites them in place.
// SavingFile relies on the length of six when it looks for leftovers.
constexpr char kUniqueEnding[] = "XXXXXX";

// stat follows links, so a link to a folder counts as a folder.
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
    // unlink refuses a folder, and for a symbolic link it removes the link, not the file behind
    // it.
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
    // EINVAL means the file system does not know the flag, ENOSYS that the kernel lacks the call.
    // Other errors, such as EEXIST for a taken target, are final.
    if (errno != EINVAL && errno != ENOSYS) {
        return false;
    }
    // The file system cannot rename without replacing: a hard link refuses
    // an existing target just as well.
    if (link(source.data(), target.data()) != 0) {
        return false;
    }
    // Until this succeeds the file has both names; if it fails, the move reports false and both
    // names remain.
    return unlink(source.data()) == 0;
}

bool ReplaceFile(const char16_t* from, const char16_t* to) {
    NativePath source{};
    NativePath target{};
    if (FileServiceFails(kFailReplace) || !ToNativePath(from, source) ||
        !ToNativePath(to, target)) {
        return false;
    }
    if (std::rename(source.data(), target.data()) != 0) {
        return false;
    }
    // Without this a crash soon after could lose the new name again.
    char* slash = std::strrchr(target.data(), '/');
    // Cuts the target down to its folder: "/a/b" becomes "/a", while "/b" keeps its slash and
    // becomes "/". A bare name has no slash, and then no folder is flushed.
    if (slash != nullptr) {
        *(slash == target.data() ? slash + 1 : slash) = 0;
        const int folder = open(target.data(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder >= 0) {
            // The result is ignored because the rename has already taken effect and cannot be
            // reported as failed.
            fsync(folder);
            close(folder);
        }
    }
    return true;
}

bool CreateTemporaryFile(const char16_t* folder, const char16_t* prefix, char16_t* path,
                         std::size_t room) {
    NativePath folderNative{};
    NativePath prefixNative{};
    if (FileServiceFails(kFailCreateTemporary) || !ToNativePath(folder, folderNative)) {
        return false;
    }
    // An empty prefix is allowed, but ToNativePath would refuse it as an empty path.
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
    // The index cannot fall below zero, since ToNativePath refuses an empty folder.
    const bool needsSeparator = folderNative[folderLength - 1] != '/';
    const int length =
        std::snprintf(pattern.data(), pattern.size(), "%s%s%s%s", folderNative.data(),
                      needsSeparator ? "/" : "", prefixNative.data(), kUniqueEnding);
    // snprintf returns the length it needed, so a value of at least the buffer size means that the
    // pattern was cut off.
    if (length < 0 || static_cast<std::size_t>(length) >= pattern.size()) {
        return false;
    }
    // Picks an unused name, creates the file for its owner only and leaves the final name in
    // pattern: "/tmp" and "a" give "/tmp/a" plus six characters.
    const int descriptor = mkostemp(pattern.data(), O_CLOEXEC);
    if (descriptor < 0) {
        return false;
    }
    close(descriptor);
    // A caller who cannot be told the name could never delete the file, so it goes again.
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
    // For "/a/b" the loop stops at 2 for "/a" and at 4 for "/a/b". It starts at 1 so that the
    // leading slash does not yield an empty name. Folders made before a failure stay.
    for (std::size_t end = 1; end <= length; ++end) {
        if (end < length && native[end] != '/') {
            continue;
        }
        const char saved = native[end];
        native[end] = 0;
        // EEXIST after a failed folder test means that somebody else created the name in between,
        // which is fine if it is a folder.
        const bool made = IsDirectory(native.data()) || mkdir(native.data(), 0700) == 0 ||
                          (errno == EEXIST && IsDirectory(native.data()));
        native[end] = saved;
        if (!made) {
            return false;
        }
    }
    return true;
}

FileState QueryFile(const char16_t* path, std::uint32_t* mode) {
    NativePath native{};
    if (FileServiceFails(kFailQueryFile) || !ToNativePath(path, native)) {
        return FileState::Unknown;
    }
    struct stat info {};
    if (stat(native.data(), &info) != 0) {
        // Only ENOENT can mean that nothing is there; after EACCES on a parent folder, for
        // instance, the file may well exist.
        if (errno != ENOENT) {
            return FileState::Unknown;
        }
        // A name that is a link to nothing: writing through it creates the
        // file it names, so there is nothing to lose.
        return lstat(native.data(), &info) == 0 && !S_ISLNK(info.st_mode) ? FileState::Unknown
                                                                          : FileState::Missing;
    }
    // Written for a present file only; with the other results the caller's value stays as it was.
    if (mode != nullptr) {
        *mode = static_cast<std::uint32_t>(info.st_mode & 07777);
    }
    return FileState::Present;
}

bool SetFileMode(const char16_t* path, std::uint32_t mode) {
    NativePath native{};
    if (FileServiceFails(kFailSetMode) || !ToNativePath(path, native)) {
        return false;
    }
    // The mask keeps the permission, set-ID and sticky bits and drops file type bits.
    return chmod(native.data(), static_cast<mode_t>(mode & 07777)) == 0;
}

bool CanOpenForReading(const char16_t* path) {
    NativePath native{};
    if (FileServiceFails(kFailOpen) || !ToNativePath(path, native)) {
        return false;
    }
    const int descriptor = open(native.data(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0) {
        return false;
    }
    struct stat info {};
    const bool opened = fstat(descriptor, &info) == 0 && !S_ISDIR(info.st_mode);
    close(descriptor);
    return opened;
}

bool FileIsWritable(const char16_t* path) {
    NativePath native{};
    struct stat info {};
    return ToNativePath(path, native) && stat(native.data(), &info) == 0 &&
           (info.st_mode & 0222) != 0 && access(native.data(), W_OK) == 0;
}

bool FolderIsWritable(const char16_t* path) {
    NativePath native{};
    // Creating an entry takes search permission on the folder as well as write permission.
    return ToNativePath(path, native) && IsDirectory(native.data()) &&
           access(native.data(), W_OK | X_OK) == 0;
}

bool TruncateFile(const char16_t* path, long length) {
    NativePath native{};
    // truncate also lengthens: a length beyond the end of the file fills the gap with zero bytes.
    return length >= 0 && ToNativePath(path, native) && truncate(native.data(), length) == 0;
}

// Both files must exist, so two equal paths to a missing file give false.
bool IsSameFile(const char16_t* first, const char16_t* second) {
    NativePath one{};
    NativePath two{};
    struct stat oneInfo {};
    struct stat twoInfo {};
    return ToNativePath(first, one) && ToNativePath(second, two) &&
           stat(one.data(), &oneInfo) == 0 && stat(two.data(), &twoInfo) == 0 &&
           oneInfo.st_dev == twoInfo.st_dev && oneInfo.st_ino == twoInfo.st_ino;
}

bool ResolveFilePath(const char16_t* path, char16_t* resolved, std::size_t room) {
    NativePath native{};
    if (FileServiceFails(kFailQueryFile) || !ToNativePath(path, native)) {
        return false;
    }
    // With a null buffer realpath allocates the result, which must be freed whether or not the
    // conversion succeeds.
    char* real = realpath(native.data(), nullptr);
    if (real == nullptr) {
        return false;
    }
    const bool converted = FromNativePath(real, resolved, room);
    free(real);
    return converted;
}

namespace {

// The constant exists only for its initializer, which registers ClearFileFaults during static
// initialization.
[[maybe_unused]] const bool kFileFaultsRegistered =
    RegisterStateReset(StateLayer::Platform, ClearFileFaults);

}  // namespace

}  // namespace wf
