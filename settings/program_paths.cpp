#include "settings/program_paths.h"

#include "core/shared_buffers.h"
#include "platform/files/byte_stream.h"
#include "platform/system/executable_path.h"
#include "platform/text/utf_conversion.h"

namespace wf {

namespace {

// Copies `text` to `target` at `offset`; false when it does not fit.
bool CopyAt(char16_t* target, std::size_t room, std::size_t offset, const char16_t* text) {
    const std::size_t length = WideLength(text);
    if (offset + length >= room) {
        return false;
    }
    for (std::size_t i = 0; i <= length; ++i) {
        target[offset + i] = text[i];
    }
    return true;
}

// The program path: our own folder plus the windowed program's file name.
// Without a usable folder the bare file name stands, relative to the
// working directory.
std::size_t BuildProgramPath(PathBuffer& path) {
    std::array<char16_t, kExecutablePathUnits> executable{};
    const std::size_t length = GetExecutablePath(executable.data(), executable.size());
    const int separator = length > 0 ? LastSeparatorIndex(executable.data()) : -1;
    const std::size_t folderLength = static_cast<std::size_t>(separator + 1);
    if (separator >= 0 && folderLength + WideLength(kProgramFileName) < path.size()) {
        for (std::size_t i = 0; i < folderLength; ++i) {
            path[i] = executable[i];
        }
        CopyAt(path.data(), path.size(), folderLength, kProgramFileName);
        return folderLength;
    }
    CopyAt(path.data(), path.size(), 0, kProgramFileName);
    return 0;
}

void SetDefaultDictionary(PathBuffer& target, const PathBuffer& programPath,
                          std::size_t folderLength) {
    // The folder is short enough: the program path fits with a longer name.
    for (std::size_t i = 0; i < folderLength; ++i) {
        target[i] = programPath[i];
    }
    if (!CopyAt(target.data(), target.size(), folderLength, kDefaultDictionaryName)) {
        target[0] = 0;
    }
}

}  // namespace

int LastSeparatorIndex(const char16_t* path) {
    int last = -1;
    for (int i = 0; path[i] != 0; ++i) {
        if (path[i] == u'/' || path[i] == u'\\') {
            last = i;
        }
    }
    return last;
}

int GetProgramPath(PathBuffer& path, int mode) {
    PathBuffer programPath{};
    const std::size_t folderLength = BuildProgramPath(programPath);
    if (mode > 0) {
        path = programPath;
        return static_cast<int>(folderLength) - 1;
    }
    if (mode == 0) {
        SetDefaultDictionary(path, programPath, folderLength);
        return static_cast<int>(folderLength);
    }
    path = programPath;
    SetDefaultDictionary(DictionaryPath, programPath, folderLength);
    return static_cast<int>(folderLength);
}

bool FileExists(const char16_t* path, bool relative) {
    if (path[0] == 0) {
        return false;
    }
    const char16_t* candidate = path;
    if (relative) {
        PathBuffer programPath{};
        const std::size_t folderLength = BuildProgramPath(programPath);
        if (folderLength + WideLength(path) >= kMaxRelativePathUnits) {
            return false;
        }
        for (std::size_t i = 0; i < folderLength; ++i) {
            WideScratch[i] = programPath[i];
        }
        CopyAt(WideScratch.data(), WideScratch.size(), folderLength, path);
        candidate = WideScratch.data();
    }
    ByteStream file;
    return file.Open(candidate, OpenMode::Read);
}

}  // namespace wf
