// What the file dialogs show of a folder, and their filter lists.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wf {

// A filter list in the form "description\0pattern\0...\0\0"; a pattern may
// hold several globs separated by ';'. Stops at the double NUL.
struct FileFilter {
    std::u16string description;
    std::u16string pattern;
};
std::vector<FileFilter> ParseFilterList(const char16_t* list);

// Case-insensitive glob match of a file name against a filter pattern;
// "*.*" matches every name, with or without a dot.
bool MatchesFilter(std::string_view utf8Name, std::u16string_view pattern);

struct FolderEntry {
    std::string name;  // UTF-8, as on disk
    bool isFolder = false;
};

// The visible (not dot-) entries of a folder: sub-folders first, then the
// files that match the pattern, each group sorted by name without regard to
// case. Entries whose names are not valid UTF-8 are left out. Empty when
// the folder cannot be read.
std::vector<FolderEntry> ListFolder(const std::string& utf8Folder, std::u16string_view pattern);

std::string ToUtf8(std::u16string_view text);
// Empty for invalid UTF-8.
std::u16string FromUtf8(std::string_view text);

}  // namespace wf
