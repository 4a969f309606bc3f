/*
 * Supplies the file dialogs with folder contents and filter handling. ParseFilterList splits the
 * caller's list into descriptions and patterns, and ListFolder walks a folder, keeps its
 * sub-folders and tests files with MatchesFilter. Names stay UTF-8 as on disk, while patterns are
 * UTF-16 and are converted before matching.
 */
#include "platform/dialogs/folder_listing.h"

#include <fnmatch.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/text/utf_conversion.h"

namespace wf {

namespace {

// Folds ASCII letters alone; bytes of other characters pass unchanged, so multi-byte UTF-8
// sequences stay intact and sort after ASCII.
std::string Lower(std::string s) {
    for (char& c : s) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return s;
}

}  // namespace

std::string ToUtf8(std::u16string_view text) {
    // Three bytes per unit is enough: one unit needs at most three, and a surrogate pair turns two
    // units into four.
    std::string out(text.size() * 3, '\0');
    const std::size_t n = Utf16ToUtf8(text.data(), text.size(),
                                      reinterpret_cast<std::uint8_t*>(out.data()), out.size());
    out.resize(n);
    return out;
}

std::u16string FromUtf8(std::string_view text) {
    // UTF-16 needs no more units than UTF-8 has bytes.
    std::u16string out(text.size(), u'\0');
    const std::size_t n = Utf8ToUtf16(reinterpret_cast<const std::uint8_t*>(text.data()),
                                      text.size(), out.data(), out.size());
    out.resize(n);
    return out;
}

std::vector<FileFilter> ParseFilterList(const char16_t* list) {
    std::vector<FileFilter> filters;
    if (list == nullptr) {
        return filters;
    }
    const char16_t* p = list;
    while (*p != 0) {
        FileFilter f;
        f.description = p;
        // For "Text\0*.txt\0\0" this moves 5 units to the pattern; the next step moves 6 more, to
        // the closing NUL.
        p += f.description.size() + 1;
        if (*p == 0) {
            break;  // a description without its pattern ends the list
        }
        f.pattern = p;
        p += f.pattern.size() + 1;
        filters.push_back(std::move(f));
    }
    return filters;
}

bool MatchesFilter(std::string_view utf8Name, std::u16string_view pattern) {
    const std::string name(utf8Name);
    std::size_t start = 0;
    while (start <= pattern.size()) {
        const std::size_t end = std::min(pattern.find(u';', start), pattern.size());
        std::string glob = ToUtf8(pattern.substr(start, end - start));
        // Lets "*.txt; *.doc" match both kinds. A part made of spaces becomes empty and is skipped
        // below.
        glob.erase(0, glob.find_first_not_of(' '));
        if (glob == "*.*") {
            glob.resize(1);  // "*": every name, with or without a dot
        }
        if (!glob.empty() && fnmatch(glob.c_str(), name.c_str(), FNM_CASEFOLD) == 0) {
            return true;
        }
        start = end + 1;
    }
    return false;
}

std::vector<FolderEntry> ListFolder(const std::string& utf8Folder, std::u16string_view pattern) {
    std::vector<FolderEntry> folders;
    std::vector<FolderEntry> files;
    std::error_code ec;
    std::filesystem::directory_iterator it(
        std::filesystem::path(utf8Folder),
        std::filesystem::directory_options::skip_permission_denied, ec);
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.empty() || name[0] == '.' || FromUtf8(name).empty()) {
            continue;
        }
        // Kept apart from `ec`, so that an entry whose type cannot be read is treated as a file
        // and does not end the walk.
        std::error_code typeError;
        if (it->is_directory(typeError)) {
            // Folders bypass the pattern, otherwise "*.txt" would hide the way into them.
            folders.push_back({name, true});
        } else if (MatchesFilter(name, pattern)) {
            files.push_back({name, false});
        }
    }
    const auto byName = [](const FolderEntry& a, const FolderEntry& b) {
        return Lower(a.name) < Lower(b.name);
    };
    std::sort(folders.begin(), folders.end(), byName);
    std::sort(files.begin(), files.end(), byName);
    folders.insert(folders.end(), files.begin(), files.end());
    return folders;
}

}  // namespace wf
