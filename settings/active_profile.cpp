/*
 * Finds the settings file and loads the active profile from it into the program's shared
 * variables. InitSettings chooses the path, ReadSettingsFile brings the text into BlockBuffer, and
 * LoadActiveProfile resets the profile before parsing that text. The steps hand on only a byte
 * count, so BlockBuffer must stay untouched between loading and parsing.
 */
#include "settings/active_profile.h"

#include <algorithm>

#include "core/result_buffer.h"
#include "core/search_options.h"
#include "core/shared_buffers.h"
#include "platform/text/utf_conversion.h"
#include "settings/program_paths.h"
#include "settings/settings_image.h"
#include "settings/settings_parser.h"
#include "settings/text_loading.h"

namespace wf {

namespace {

// The first command-line argument, or an empty view when there is none.
std::u16string_view CommandLineArgument(const char16_t* commandLine) {
    if (commandLine == nullptr || commandLine[0] == 0) {
        return {};
    }
    const std::u16string_view line(commandLine);
    // Quotes allow spaces in the path: "a b.ini" gives a b.ini. Without a closing quote the
    // argument counts as absent.
    if (line[0] == u'"') {
        const std::size_t close = line.find(u'"', 1);
        return close == std::u16string_view::npos ? std::u16string_view{}
                                                  : line.substr(1, close - 1);
    }
    return line.substr(0, line.find(u' '));
}

template <std::size_t N, std::size_t M>
void CopyText(std::array<char16_t, N>& target, const std::array<char16_t, M>& source) {
    // Stops one unit short of N to leave room for the closing zero: with N = 4, "abcdef" becomes
    // "abc".
    std::size_t i = 0;
    for (; i + 1 < N && i < M && source[i] != 0; ++i) {
        target[i] = source[i];
    }
    target[i] = 0;
}

// The settings an installed copy behaves as if it had on its first start
// on a system with the word list (OfferedSystemWordList): one profile on
// that list, loaded into BlockBuffer as the file would be; 0 bytes where
// the list is not offered. Nothing is written: the file appears only once
// the user changes something.
std::size_t LoadImpliedSettings(std::uint32_t& flags) {
    const char16_t* list = OfferedSystemWordList();
    if (list == nullptr) {
        return 0;
    }
    static constexpr char kHead[] = "#!UTF-8\r\n[German - English]\r\nDataBase=";
    std::size_t length = sizeof(kHead) - 1;
    std::copy_n(kHead, length, BlockBuffer.begin());
    // The 2 bytes held back are for the line end appended below.
    length += Utf16ToUtf8(list, WideLength(list), BlockBuffer.data() + length,
                          BlockBuffer.size() - length - 2);
    BlockBuffer[length++] = '\r';
    BlockBuffer[length++] = '\n';
    flags |= kSettingsUtf8;
    return length;
}

}  // namespace

ProfileFields ActiveProfileFields() {
    return {&DictionaryPath, &StatusText, &AppFlags, &ProfileFlags, &FontSize, &MaxHits};
}

void InitSettings(const char16_t* commandLine) {
    const std::u16string_view argument = CommandLineArgument(commandLine);
    GetProgramPath(SettingsPath, kProgramPathAndDefault);
    // An argument that is too long is not cut, which would name another file; the default path is
    // used instead.
    if (argument.empty() || argument.size() >= kMaxPathUnits) {
        GetDefaultSettingsPath(SettingsPath);
    } else {
        argument.copy(SettingsPath.data(), argument.size());
        SettingsPath[argument.size()] = 0;
    }
    ReadSettingsFile();
}

void ReadSettingsFile() {
    for (HistoryEntry& entry : SearchHistory) {
        entry[0] = 0;
    }
    ResultBuffer[0] = 0;
    std::size_t length = 0;
    ByteStream file;
    // Set beforehand so that an empty path counts as missing and gets the implied settings. A file
    // that is there but cannot be opened does not: the length stays 0.
    SettingsReadState = RegularFileState::Missing;
    if (SettingsPath[0] != 0 &&
        file.OpenRegular(SettingsPath.data(), OpenMode::Read, &SettingsReadState)) {
        length = LoadTextFile(file, AppFlags);
        file.Close();
    } else if (SettingsReadState == RegularFileState::Missing) {
        length = LoadImpliedSettings(AppFlags);
    }
    LoadActiveProfile(length);
}

void LoadProfile(std::size_t length, DictionaryListSink* dialog, const ProfileFields& profile) {
    ParseSettings(length, nullptr, nullptr, dialog, profile);
    if (!FileExists(profile.path->data(), false)) {
        *profile.options |= kNoDictionary;
    }
    if (dialog == nullptr) {
        // Without a start message the dictionary's path is shown, but only if it fits whole with
        // its closing zero.
        StartMessageBuffer& message = *profile.startMessage;
        if (message[0] == 0 && WideLength(profile.path->data()) < message.size()) {
            CopyText(message, *profile.path);
        }
        CopyText(StartMessageText, message);
    }
}

void LoadActiveProfile(std::size_t length) {
    const ProfileFields active = ActiveProfileFields();
    // The reset comes first so that values the text leaves out hold defaults, not those of the
    // profile loaded before.
    ResetProfile(active, kPlatformFontSize);
    LoadProfile(length, nullptr, active);
}

}  // namespace wf
