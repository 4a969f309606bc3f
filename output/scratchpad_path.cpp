/*
 * Derives the scratchpad's path from a dictionary path and tells whether that file exists.
 * ScratchpadPath first asks BuildScratchpadPath for the name beside the dictionary. Only when no
 * file is found there and its folder cannot be written does BuildDataFolderScratchpadPath put the
 * same file name under the data folder. The file system is asked anew on each call, so the answer
 * can change between calls.
 */
#include "output/scratchpad_path.h"

#include <algorithm>
#include <array>

#include "platform/files/file_system.h"
#include "settings/program_paths.h"

namespace wf {

namespace {

constexpr char16_t kScratchpadSuffix[] = u"_pad.txt";
constexpr std::size_t kSuffixUnits = sizeof(kScratchpadSuffix) / sizeof(char16_t);  // with the 0
constexpr char16_t kDataSubfolder[] = u"scratchpads/";

// The folder of the scratchpad beside the dictionary, into `folder`.
bool FolderOf(const char16_t* path, char16_t* folder) {
    const int separator = LastSeparatorIndex(path);
    if (separator < 0) {
        folder[0] = u'.';
        folder[1] = 0;
        return true;
    }
    // A separator at index 0 means the root folder: "/en_pad.txt" must give "/", where a length of
    // 0 would give an empty path.
    const auto length = static_cast<std::size_t>(separator > 0 ? separator : 1);
    std::copy(path, path + length, folder);
    folder[length] = 0;
    return true;
}

}  // namespace

bool BuildDataFolderScratchpadPath(const char16_t* besidePath, char16_t* buffer) {
    const std::size_t folderLength =
        GetProgramFolder(ProgramFolderKind::Data, buffer, kScratchpadPathUnits);
    if (folderLength == 0) {
        buffer[0] = 0;
        return false;
    }
    const char16_t* name = besidePath + (LastSeparatorIndex(besidePath) + 1);
    std::size_t out = folderLength;
    // No separator is put in between, so the folder text must already end in one.
    for (const char16_t* piece : {kDataSubfolder, name}) {
        for (; *piece != 0; ++piece) {
            if (out + 1 >= kScratchpadPathUnits) {
                buffer[0] = 0;
                return false;
            }
            buffer[out++] = *piece;
        }
    }
    buffer[out] = 0;
    return true;
}

namespace {

// Where a scratchpad beside the dictionary cannot be made.
bool BesideFolderIsUnwritable(const char16_t* besidePath) {
    std::array<char16_t, kScratchpadPathUnits> folder{};
    return FolderOf(besidePath, folder.data()) && !FolderIsWritable(folder.data());
}

}  // namespace

bool BuildScratchpadPath(const char16_t* dictionaryPath, char16_t* buffer) {
    buffer[0] = 0;
    // Walk backwards to the first dot or separator: a dot found first starts
    // the extension, a separator found first means the name has none.
    std::size_t length = 0;
    while (dictionaryPath[length] != 0) {
        ++length;
    }
    // For "/d/en.txt" the dot is at index 5, so 5 units are kept and the result is
    // "/d/en_pad.txt".
    std::size_t keep = length;
    bool found = false;
    for (std::size_t i = length; i > 0; --i) {
        const char16_t unit = dictionaryPath[i - 1];
        if (unit == u'.') {
            keep = i - 1;
            found = true;
            break;
        }
        if (unit == u'/' || unit == u'\\') {
            found = true;
            break;
        }
    }
    // The suffix takes 9 units with its 0, so at most 1015 units can be kept; beyond that the
    // buffer stays empty.
    if (!found || keep + kSuffixUnits > kScratchpadPathUnits) {
        return false;
    }
    for (std::size_t i = 0; i < keep; ++i) {
        buffer[i] = dictionaryPath[i];
    }
    for (std::size_t i = 0; i < kSuffixUnits; ++i) {
        buffer[keep + i] = kScratchpadSuffix[i];
    }
    return true;
}

int ScratchpadPath(char16_t* buffer) {
    if (!BuildScratchpadPath(DictionaryPath.data(), buffer)) {
        return kNoScratchpadName;
    }
    // One beside the dictionary is used wherever it exists.
    if (FileExists(buffer, false)) {
        return kScratchpadExists;
    }
    if (BesideFolderIsUnwritable(buffer)) {
        // Built in a second array because the name is still read from `buffer`, and a failed build
        // clears its output. On failure `buffer` thus keeps the name beside the dictionary,
        // reported as missing.
        std::array<char16_t, kScratchpadPathUnits> data{};
        if (BuildDataFolderScratchpadPath(buffer, data.data())) {
            std::copy(data.begin(), data.end(), buffer);
            return FileExists(buffer, false) ? kScratchpadExists : kScratchpadMissing;
        }
    }
    return kScratchpadMissing;
}

}  // namespace wf
