// What the window remembers between starts beyond the settings file: the
// search bar's history and options, the window's size and the layout the
// user asked for. It lives in a small text file of its own,
// "wordferret.state", so that the settings file keeps exactly the bytes its
// format gives it: beside the settings file for a copy in a build tree, in
// $XDG_STATE_HOME/wordferret/ (default ~/.local/state/wordferret/) for an
// installed copy.
//
// The file is UTF-8 text: a first line "# Wordferret state", then one
// "Key=Value" line each (LF or CR LF). A file that is missing, unreadable,
// not a regular file, too large or damaged in any line gives the defaults:
// nothing the user could do about it is worth an error box, and the next
// save writes a sound file again. Keys this version does not know are
// skipped, so that an older program reads a newer file.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/search_options.h"
#include "settings/program_paths.h"

namespace wf {

enum class LayoutChoice { ByWindowWidth, Handheld, Desktop };

inline constexpr char16_t kStateFileName[] = u"wordferret.state";
// Largest file read; a bigger one is not ours.
inline constexpr std::size_t kMaxStateFileBytes = 16384;
inline constexpr int kMinKeptWindowSide = 64;
inline constexpr int kMaxKeptWindowSide = 16384;

struct RememberedState {
    LayoutChoice layout = LayoutChoice::ByWindowWidth;
    // The window's size in logical pixels; 0 when none was kept.
    int windowWidth = 0;
    int windowHeight = 0;
    std::array<HistoryEntry, kHistoryEntries> history{};
    // The search bar's options; without them the profile's stand.
    bool hasSearchOptions = false;
    std::uint32_t searchOptions = 0;  // AppFlags bits 0-5
    std::int32_t maxHits = kDefaultMaxHits;
    std::int32_t allowedErrors = 0;
    bool asYouType = true;

    bool operator==(const RememberedState&) const = default;
};

// The state file's path for this copy; false (and an empty path) when it
// cannot be formed.
bool GetStateFilePath(PathBuffer& path);

std::string FormatRememberedState(const RememberedState& state);
// False, with `state` left at the defaults, when the text is damaged.
bool ParseRememberedState(std::string_view text, RememberedState* state);

// Reads the file; false, with the defaults in `state`, when it is missing,
// unreadable, not a regular file, too large or damaged. Never waits: a FIFO
// or a device by that name is refused unopened.
bool LoadRememberedState(const char16_t* path, RememberedState* state);
// Writes a temporary file beside `path`, flushes it to disk and renames it
// over `path`, creating the folder (mode 0700) where it is missing. False
// when the old file had to stay.
bool SaveRememberedState(const char16_t* path, const RememberedState& state);

}  // namespace wf
