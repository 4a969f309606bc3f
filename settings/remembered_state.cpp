/*
 * Turns a RememberedState into lines of text and back, and keeps that text in a file. Loading
 * reads the bytes in one go; ParseRememberedState then splits them into lines and hands each key
 * and value to ReadLine, which checks numbers against their ranges. Saving formats the state,
 * writes it to a temporary file and lets that file replace the old one. Writer and reader share
 * the header, the layout names and the option table, so both directions agree on the spelling. One
 * bad value fails the whole load.
 */
#include "settings/remembered_state.h"

#include <algorithm>
#include <cstring>

#include "platform/files/byte_stream.h"
#include "platform/files/file_system.h"
#include "platform/text/number_reading.h"
#include "platform/text/utf_conversion.h"

namespace wf {

namespace {

constexpr std::string_view kHeader = "# Wordferret state";
constexpr char16_t kTemporaryPrefix[] = u".wordferret.state.";

struct OptionKey {
    std::string_view key;
    std::uint32_t bit;
};

// Walked by both FormatRememberedState and ReadLine, so a new row is written and read back without
// further code. Its bit must lie outside kSearchDirectionMask, since the direction shares the same
// word.
constexpr OptionKey kOptionKeys[] = {
    {"CaseSensitive", kCaseSensitive},
    {"LineBegin", kLineBegin},
    {"WordBegin", kWordBegin},
    {"WordEnd", kWordEnd},
};

// Indexed by the value of LayoutChoice in both directions, so the order must match the enum:
// "desktop" is at index 2 and is read back as LayoutChoice::Desktop.
constexpr std::string_view kLayoutNames[] = {"auto", "handheld", "desktop"};

// History values are one line each: the backslash, CR and LF are escaped.
std::string EscapedUtf8(const char16_t* text) {
    const std::size_t units = WideLength(text);
    // Three bytes for each UTF-16 unit are enough: a unit on its own needs at most three, and a
    // surrogate pair takes four for its two units.
    std::string utf8(units * 3, '\0');
    const std::size_t bytes =
        Utf16ToUtf8(text, units, reinterpret_cast<std::uint8_t*>(utf8.data()), utf8.size());
    utf8.resize(bytes);
    std::string escaped;
    for (const char c : utf8) {
        // Doubling the backslash keeps a typed backslash and n apart from a real line feed: the
        // first becomes \\n in the file, the second \n.
        switch (c) {
            case '\\':
                escaped += "\\\\";
                break;
            case '\n':
                escaped += "\\n";
                break;
            case '\r':
                escaped += "\\r";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

// Reverses EscapedUtf8 and stores the text as UTF-16. A backslash at the very end, or before
// anything but a backslash, n or r, makes the value damaged.
bool UnescapeInto(std::string_view value, HistoryEntry* entry) {
    std::string utf8;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\') {
            utf8 += value[i];
            continue;
        }
        if (++i == value.size()) {
            return false;
        }
        switch (value[i]) {
            case '\\':
                utf8 += '\\';
                break;
            case 'n':
                utf8 += '\n';
                break;
            case 'r':
                utf8 += '\r';
                break;
            default:
                return false;
        }
    }
    // Clearing the entry and offering the conversion one unit less than its size keeps a zero
    // behind the text.
    entry->fill(0);
    // An unused history slot is written as an empty value, so this is no damage. It has to return
    // here, since zero units from the conversion count as failure below.
    if (utf8.empty()) {
        return true;
    }
    const std::size_t units = Utf8ToUtf16(reinterpret_cast<const std::uint8_t*>(utf8.data()),
                                          utf8.size(), entry->data(), entry->size() - 1);
    return units > 0;
}

// Accepts one to six decimal digits, so a sign, a space or an empty value fails. The length limit
// keeps the sum at 999999 or less, which cannot overflow 32 bits. *out is set only when the number
// lies within low and high, both included.
bool ReadNumber(std::string_view value, std::int32_t low, std::int32_t high, std::int32_t* out) {
    if (value.empty() || value.size() > 6 ||
        !std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return false;
    }
    std::int32_t number = 0;
    for (const char c : value) {
        number = number * 10 + (c - '0');
    }
    if (number < low || number > high) {
        return false;
    }
    *out = number;
    return true;
}

// Splits at the first x: "800x600" gives 800 and 600, while "800x600x2" fails because "600x2" is
// not all digits. The state changes only when both sides pass.
bool ReadSize(std::string_view value, RememberedState* state) {
    const std::size_t x = value.find('x');
    std::int32_t width = 0;
    std::int32_t height = 0;
    if (x == std::string_view::npos ||
        !ReadNumber(value.substr(0, x), kMinKeptWindowSide, kMaxKeptWindowSide, &width) ||
        !ReadNumber(value.substr(x + 1), kMinKeptWindowSide, kMaxKeptWindowSide, &height)) {
        return false;
    }
    state->windowWidth = width;
    state->windowHeight = height;
    return true;
}

// False means a known key with a bad value. When a key occurs twice, the later line wins.
bool ReadLine(std::string_view key, std::string_view value, RememberedState* state) {
    std::int32_t number = 0;
    if (key == "Layout") {
        for (std::size_t i = 0; i < std::size(kLayoutNames); ++i) {
            if (value == kLayoutNames[i]) {
                state->layout = static_cast<LayoutChoice>(i);
                return true;
            }
        }
        return false;
    }
    if (key == "WindowSize") {
        return ReadSize(value, state);
    }
    // The digit counts from 1 and the array from 0, so "History1" fills entry 0. A digit outside
    // the range is treated like an unknown key. One digit leaves room for nine entries at most.
    if (key.size() == 8 && key.substr(0, 7) == "History" && key[7] >= '1' &&
        key[7] < '1' + kHistoryEntries) {
        return UnescapeInto(value, &state->history[static_cast<std::size_t>(key[7] - '1')]);
    }
    if (key == "SearchDirection") {
        if (!ReadNumber(value, kDirectionBothSides, kDirectionTargetSide, &number)) {
            return false;
        }
        // Only a SearchDirection line marks the options as present; the option keys below set
        // their bits but leave this flag alone.
        state->hasSearchOptions = true;
        state->searchOptions =
            (state->searchOptions & ~kSearchDirectionMask) | static_cast<std::uint32_t>(number);
        return true;
    }
    for (const OptionKey& option : kOptionKeys) {
        if (key == option.key) {
            if (!ReadNumber(value, 0, 1, &number)) {
                return false;
            }
            state->searchOptions = number != 0 ? state->searchOptions | option.bit
                                               : state->searchOptions & ~option.bit;
            return true;
        }
    }
    if (key == "MaxHits") {
        return ReadNumber(value, kMinMaxHits, kMaxMaxHits, &state->maxHits);
    }
    if (key == "Errors") {
        return ReadNumber(value, 0, kMaxAllowedErrors, &state->allowedErrors);
    }
    if (key == "AsYouType") {
        if (!ReadNumber(value, 0, 1, &number)) {
            return false;
        }
        state->asYouType = number != 0;
        return true;
    }
    return true;  // a key of a later version
}

// The whole file, or false when it is no regular file, cannot be read or
// is larger than any state file of ours. Opening a FIFO by that name must
// not wait for a writer.
bool ReadWholeFile(const char16_t* path, std::string* text) {
    ByteStream file;
    if (!file.OpenRegular(path, OpenMode::Read)) {
        return false;
    }
    const long size = file.Size();
    if (size < 0 || static_cast<std::size_t>(size) > kMaxStateFileBytes) {
        return false;
    }
    // One byte more than the limit is asked for, so that a file which grew after Size() shows
    // itself: 16385 bytes read means it is too large now.
    text->assign(kMaxStateFileBytes + 1, '\0');
    const std::size_t got = file.Read(text->data(), text->size());
    text->resize(got);
    // Short of the whole room: it did not grow while it was read.
    return !file.HasError() && got <= kMaxStateFileBytes;
}

}  // namespace

bool GetStateFilePath(PathBuffer& path) {
    path.fill(0);
    std::size_t length = 0;
    // Without a settings path there is no folder to sit beside, so the state folder serves that
    // case too.
    if (CurrentProgramLayout() == ProgramLayout::Installed || SettingsPath[0] == 0) {
        length = GetProgramFolder(ProgramFolderKind::State, path.data(), path.size());
        if (length == 0) {
            return false;
        }
    } else {
        const int separator = LastSeparatorIndex(SettingsPath.data());
        length = static_cast<std::size_t>(separator + 1);
        std::copy_n(SettingsPath.begin(), length, path.begin());
    }
    const std::size_t nameLength = std::size(kStateFileName);  // with the terminator
    if (length + nameLength > path.size()) {
        path.fill(0);
        return false;
    }
    std::copy_n(kStateFileName, nameLength, path.begin() + static_cast<std::ptrdiff_t>(length));
    return true;
}

std::string FormatRememberedState(const RememberedState& state) {
    std::string text(kHeader);
    text += "\n";
    text += "Layout=";
    text += kLayoutNames[static_cast<std::size_t>(state.layout)];
    text += "\n";
    // Without a kept size the line is left out, because ReadSize refuses a side of 0 and the file
    // would not load again.
    if (state.windowWidth > 0 && state.windowHeight > 0) {
        text += "WindowSize=" + std::to_string(state.windowWidth) + "x" +
                std::to_string(state.windowHeight) + "\n";
    }
    for (int i = 0; i < kHistoryEntries; ++i) {
        text += "History" + std::to_string(i + 1) + "=" +
                EscapedUtf8(state.history[static_cast<std::size_t>(i)].data()) + "\n";
    }
    // Leaving these lines out keeps hasSearchOptions false after the next load.
    if (state.hasSearchOptions) {
        text +=
            "SearchDirection=" + std::to_string(state.searchOptions & kSearchDirectionMask) + "\n";
        for (const OptionKey& option : kOptionKeys) {
            text += std::string(option.key) + "=" +
                    ((state.searchOptions & option.bit) != 0 ? "1" : "0") + "\n";
        }
    }
    text += "MaxHits=" + std::to_string(state.maxHits) + "\n";
    text += "Errors=" + std::to_string(state.allowedErrors) + "\n";
    text += std::string("AsYouType=") + (state.asYouType ? "1" : "0") + "\n";
    return text;
}

bool ParseRememberedState(std::string_view text, RememberedState* state) {
    *state = RememberedState{};
    // Lines are collected here and copied out only after the last one has passed, so a bad line
    // near the end leaves no half-read state behind.
    RememberedState read;
    bool first = true;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (first) {
            if (line != kHeader) {
                return false;
            }
            first = false;
            continue;
        }
        if (line.empty()) {
            continue;
        }
        // Only the first equals sign separates: "History1=a=b" gives the text "a=b".
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos ||
            !ReadLine(line.substr(0, equals), line.substr(equals + 1), &read)) {
            return false;
        }
    }
    // Still set when the text was empty, which counts as damaged because no header was seen.
    if (first) {
        return false;
    }
    *state = read;
    return true;
}

bool LoadRememberedState(const char16_t* path, RememberedState* state) {
    *state = RememberedState{};
    std::string text;
    return ReadWholeFile(path, &text) && ParseRememberedState(text, state);
}

bool SaveRememberedState(const char16_t* path, const RememberedState& state) {
    PathBuffer folder{};
    const int separator = LastSeparatorIndex(path);
    // Refuses a path with no folder part or directly below the root. The second test leaves room
    // for the zero that ends the folder name.
    if (separator <= 0 || static_cast<std::size_t>(separator) + 1 >= folder.size()) {
        return false;
    }
    std::copy_n(path, separator, folder.begin());
    if (!CreatePrivateFolders(folder.data())) {
        return false;
    }
    // Being in the target's own folder, the temporary file can be renamed over it without crossing
    // file systems.
    PathBuffer temporary{};
    if (!CreateTemporaryFile(folder.data(), kTemporaryPrefix, temporary.data(), temporary.size())) {
        return false;
    }
    const std::string text = FormatRememberedState(state);
    ByteStream file;
    bool saved = file.Open(temporary.data(), OpenMode::Write) &&
                 file.Write(text.data(), text.size()) == text.size() && file.Flush();
    // Close stands first so that it runs even after a failed write. Its own failure counts as
    // well, since an error may show up only there.
    saved = file.Close() && saved;
    saved = saved && ReplaceFile(temporary.data(), path);
    if (!saved) {
        DeleteFile(temporary.data());
    }
    return saved;
}

}  // namespace wf
