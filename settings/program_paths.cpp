#include "settings/program_paths.h"

#include <cstdlib>
#include <cstring>
#include <string_view>

#include "core/shared_buffers.h"
#include "platform/files/file_system.h"
#include "platform/system/executable_path.h"
#include "platform/system/user_folders.h"
#include "platform/text/utf_conversion.h"

namespace wf {

namespace {

constexpr char16_t kInstalledMarker[] = u"share/wordferret";
constexpr char16_t kDocumentsBelowPrefix[] = u"share/doc/wordferret/";
constexpr char16_t kUserSubfolder[] = u"wordferret/";
constexpr char16_t kBinFolder[] = u"bin";

// Null: the system's own place, or the one WF_SYSTEM_WORD_LIST names.
const char16_t* SystemWordList = nullptr;
const char16_t* SystemWordListFolder = nullptr;

struct NamedWordList {
    PathBuffer path{};
    PathBuffer folder{};
};

// WF_SYSTEM_WORD_LIST=PATH puts the word list elsewhere (a system that
// keeps it in another place; tests that need it present or absent). Read
// each time, as the environment may change between tests.
const NamedWordList* WordListFromEnvironment() {
    static NamedWordList named;
    const char* value = std::getenv("WF_SYSTEM_WORD_LIST");
    if (value == nullptr || value[0] != '/') {
        return nullptr;
    }
    const std::size_t bytes = std::strlen(value);
    const std::size_t units = Utf8ToUtf16(reinterpret_cast<const std::uint8_t*>(value), bytes,
                                          named.path.data(), named.path.size() - 1);
    if (units == 0 || units >= named.path.size() - 1) {
        return nullptr;
    }
    named.path[units] = 0;
    named.folder = named.path;
    named.folder[LastSeparatorIndex(named.folder.data()) + 1] = 0;
    return &named;
}

const char16_t* SystemWordListPath() {
    if (SystemWordList != nullptr) {
        return SystemWordList;
    }
    const NamedWordList* named = WordListFromEnvironment();
    return named != nullptr ? named->path.data() : kSystemWordListPath;
}

const char16_t* SystemWordListFolderPath() {
    if (SystemWordListFolder != nullptr) {
        return SystemWordListFolder;
    }
    const NamedWordList* named = WordListFromEnvironment();
    return named != nullptr ? named->folder.data() : kSystemWordListFolder;
}

using ExecutableBuffer = std::array<char16_t, kExecutablePathUnits>;

// Copies `text` to `target` at `offset`; false when it does not fit.
bool CopyAt(char16_t* target, std::size_t room, std::size_t offset, const char16_t* text) {
    // The sum leaves out the terminator and must therefore stay below `room`: with 260 units and
    // offset 250, a text of 9 units fits and its zero lands at 259, while one of 10 is refused. A
    // refusal writes nothing.
    const std::size_t length = WideLength(text);
    if (offset + length >= room) {
        return false;
    }
    for (std::size_t i = 0; i <= length; ++i) {
        target[offset + i] = text[i];
    }
    return true;
}

// The executable's folder without its trailing "/" in `executable`, cut
// there; its length, or -1 when the path is unknown or has no folder.
int ExecutableFolder(ExecutableBuffer& executable) {
    if (GetExecutablePath(executable.data(), executable.size()) == 0) {
        return -1;
    }
    // The separator's index is also the folder's length: "/opt/wf/wordferret" gives 7 and leaves
    // "/opt/wf". For "/wordferret" it is 0 with an empty text, which still counts as a folder,
    // unlike -1.
    const int separator = LastSeparatorIndex(executable.data());
    if (separator >= 0) {
        executable[static_cast<std::size_t>(separator)] = 0;
    }
    return separator;
}

// The prefix of an installed copy, with its trailing "/", when the
// executable lies in PREFIX/bin and PREFIX/share/wordferret is a folder.
// Its length, or -1 for a portable copy.
int InstalledPrefix(ExecutableBuffer& executable) {
    const int folderLength = ExecutableFolder(executable);
    if (folderLength < 0) {
        return -1;
    }
    // "/usr/bin" gives 5, the start of "bin". Without a separator the sum is 0, and the folder is
    // refused because its text names no parent.
    const int binStart = LastSeparatorIndex(executable.data()) + 1;
    if (binStart <= 0 || std::u16string_view(executable.data() + binStart) != kBinFolder) {
        return -1;
    }
    executable[static_cast<std::size_t>(binStart)] = 0;
    if (!CopyAt(executable.data(), executable.size(), static_cast<std::size_t>(binStart),
                kInstalledMarker) ||
        !FolderExists(executable.data())) {
        return -1;
    }
    // The marker was appended for the folder test. Cut it off again so that the buffer holds just
    // the prefix, such as "/usr/", and the caller can append at the returned length.
    executable[static_cast<std::size_t>(binStart)] = 0;
    return binStart;
}

std::size_t Fail(char16_t* folder, std::size_t room) {
    if (room > 0) {
        folder[0] = 0;
    }
    return 0;
}

std::size_t UserFolder(UserFolderKind kind, char16_t* folder, std::size_t room) {
    const std::size_t length = GetUserFolder(kind, folder, room);
    // The "/" goes in first and the subfolder one unit after it. If either does not fit, Fail
    // empties the half-built path so that it cannot be taken for a folder.
    if (length == 0 || !CopyAt(folder, room, length, u"/") ||
        !CopyAt(folder, room, length + 1, kUserSubfolder)) {
        return Fail(folder, room);
    }
    return WideLength(folder);
}

// The program path: the data folder plus the windowed program's file name.
// Without a usable folder the bare file name stands, relative to the
// working directory.
std::size_t BuildProgramPath(PathBuffer& path) {
    // Returns the length of the part before the file name, 0 for the bare name; GetProgramPath
    // works out the separator's index from it.
    const std::size_t folderLength =
        GetProgramFolder(ProgramFolderKind::Data, path.data(), path.size());
    if (folderLength > 0 && CopyAt(path.data(), path.size(), folderLength, kProgramFileName)) {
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

ProgramLayout CurrentProgramLayout() {
    ExecutableBuffer executable{};
    return InstalledPrefix(executable) < 0 ? ProgramLayout::Portable : ProgramLayout::Installed;
}

std::size_t GetProgramFolder(ProgramFolderKind kind, char16_t* folder, std::size_t room) {
    ExecutableBuffer executable{};
    const int prefixLength = InstalledPrefix(executable);
    if (prefixLength < 0) {
        const int folderLength = ExecutableFolder(executable);
        if (folderLength < 0 ||
            !CopyAt(executable.data(), executable.size(), static_cast<std::size_t>(folderLength),
                    u"/") ||
            !CopyAt(folder, room, 0, executable.data())) {
            return Fail(folder, room);
        }
        return static_cast<std::size_t>(folderLength) + 1;
    }
    switch (kind) {
        case ProgramFolderKind::Data:
            return UserFolder(UserFolderKind::Data, folder, room);
        case ProgramFolderKind::Settings:
            return UserFolder(UserFolderKind::Config, folder, room);
        case ProgramFolderKind::State:
            return UserFolder(UserFolderKind::State, folder, room);
        case ProgramFolderKind::Documents:
            if (!CopyAt(executable.data(), executable.size(),
                        static_cast<std::size_t>(prefixLength), kDocumentsBelowPrefix) ||
                !CopyAt(folder, room, 0, executable.data())) {
                return Fail(folder, room);
            }
            return WideLength(folder);
    }
    return Fail(folder, room);
}

int GetProgramPath(PathBuffer& path, int mode) {
    // For "/opt/wf/wordferret" the folder length is 8: a positive mode returns 7, the separator's
    // index, and the other modes return 8. Without a folder the 0 becomes -1, the answer for a
    // path with no separator.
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

void GetDefaultSettingsPath(PathBuffer& path) {
    const std::size_t folderLength =
        GetProgramFolder(ProgramFolderKind::Settings, path.data(), path.size());
    // Without a folder the bare name would be a file of whatever folder the
    // program happens to run in.
    if (folderLength == 0 ||
        !CopyAt(path.data(), path.size(), folderLength, kDefaultSettingsName)) {
        path[0] = 0;  // no room: no settings file
    }
}

bool CreateUserFolders() {
    if (CurrentProgramLayout() == ProgramLayout::Portable) {
        return true;
    }
    bool made = true;
    for (const ProgramFolderKind kind : {ProgramFolderKind::Settings, ProgramFolderKind::Data}) {
        PathBuffer folder{};
        // `made` stands last so that the data folder is still tried after the settings folder
        // failed, while the earlier failure is carried into the result.
        made = GetProgramFolder(kind, folder.data(), folder.size()) > 0 &&
               CreatePrivateFolders(folder.data()) && made;
    }
    return made;
}

const char16_t* OfferedSystemWordList() {
    if (CurrentProgramLayout() != ProgramLayout::Installed ||
        FileExists(SettingsPath.data(), false)) {
        return nullptr;
    }
    PathBuffer dictionary{};
    GetProgramPath(dictionary, kDefaultDictionaryOnly);
    const char16_t* list = SystemWordListPath();
    if (FileExists(dictionary.data(), false) || !FileExists(list, false)) {
        return nullptr;
    }
    return list;
}

const char16_t* DictionaryBrowseFolder() {
    return OfferedSystemWordList() != nullptr ? SystemWordListFolderPath() : nullptr;
}

void SetSystemWordListForTests(const char16_t* path, const char16_t* folder) {
    SystemWordList = path;
    SystemWordListFolder = folder;
}

bool FileExists(const char16_t* path, bool relative) {
    if (path[0] == 0) {
        return false;
    }
    const char16_t* candidate = path;
    if (relative) {
        const std::size_t folderLength =
            GetProgramFolder(ProgramFolderKind::Documents, WideScratch.data(), WideScratch.size());
        if (folderLength + WideLength(path) >= kMaxRelativePathUnits) {
            return false;
        }
        CopyAt(WideScratch.data(), WideScratch.size(), folderLength, path);
        candidate = WideScratch.data();
    }
    // A probe that never waits: a FIFO is a dictionary that can be read.
    return CanOpenForReading(candidate);
}

}  // namespace wf
