/*
 * Takes the folder from the kind's variable when that holds an absolute path, else appends a fixed
 * part to the home folder. The path is put together as native bytes and converted to UTF-16 only
 * at the end. A failure after the room check leaves an empty text.
 */
#include "platform/system/user_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/files/native_path.h"

namespace wf {

namespace {

// Relative values are to be ignored, as if unset.
const char* AbsoluteVariable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] == '/' ? value : nullptr;
}

std::string HomeFolder() {
    if (const char* home = AbsoluteVariable("HOME")) {
        return home;
    }
    std::array<char, 4096> scratch{};
    passwd entry{};
    passwd* found = nullptr;
    // A user without an entry also gives 0 here, with found left null, so both are checked.
    if (getpwuid_r(getuid(), &entry, scratch.data(), scratch.size(), &found) == 0 &&
        found != nullptr && found->pw_dir != nullptr && found->pw_dir[0] == '/') {
        // pw_dir points into scratch, so the text must be copied into the returned string before
        // scratch goes.
        return found->pw_dir;
    }
    return {};
}

void TrimTrailingSeparators(std::string& path) {
    // Stops at one character so that the root "/" survives.
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
}

struct BaseFolder {
    const char* variable;
    const char* belowHome;
};

// In the order of UserFolderKind.
constexpr BaseFolder kBaseFolders[] = {
    {"XDG_CONFIG_HOME", "/.config"},
    {"XDG_DATA_HOME", "/.local/share"},
    {"XDG_STATE_HOME", "/.local/state"},
};

}  // namespace

std::size_t GetUserFolder(UserFolderKind kind, char16_t* folder, std::size_t room) {
    if (room == 0) {
        return 0;
    }
    folder[0] = 0;
    const BaseFolder& base = kBaseFolders[static_cast<std::size_t>(kind)];
    std::string path;
    if (const char* own = AbsoluteVariable(base.variable)) {
        path = own;
    } else {
        path = HomeFolder();
        if (path.empty()) {
            return 0;
        }
        // Keeps the join to a single slash: "/home/ann/" becomes "/home/ann/.config".
        TrimTrailingSeparators(path);
        path += base.belowHome;
    }
    TrimTrailingSeparators(path);
    if (!FromNativePath(path.c_str(), folder, room)) {
        folder[0] = 0;
        return 0;
    }
    std::size_t length = 0;
    while (folder[length] != 0) {
        ++length;
    }
    return length;
}

}  // namespace wf
