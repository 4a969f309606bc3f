// The settings' share of the program state: the start-up paths, the active
// profile's start message and font size, the last save's error and the
// settings dialog's editing state.
//
// The program uses these through the names their own headers give them
// (SettingsPath, FontSize, EditIndex, ...), each a reference to its member
// here; the types the group needs are declared here for that reason.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/files/byte_stream.h"
#include "settings/dictionary_profile.h"
#include "settings/path_buffer.h"

namespace wf {

// Whether the settings image holds the whole settings file, so that writing
// it back loses nothing.
enum class SettingsImageState {
    Whole,       // the file, or no file at all
    TooLarge,    // the file did not fit into the image
    Unreadable,  // the file exists but could not be read to its end
};

// EditIndex: n >= 0 while entry n is in edit (list position n is block n of
// the image), else one of these. kEditPendingNew: a new entry at list
// position 0, not in the image; kEditNone: nothing is stored back;
// kEditStartAction: confirmed, the caller runs the start action.
inline constexpr std::int32_t kEditPendingNew = -1;
inline constexpr std::int32_t kEditNone = -2;
inline constexpr std::int32_t kEditStartAction = -3;

struct SettingsState {
    PathBuffer settingsPath{};
    RegularFileState settingsReadState = RegularFileState::Missing;
    PathBuffer dictionaryPath{};
    StartMessageBuffer startMessageText{};
    std::int32_t fontSize = 0;
    int settingsSaveError = 0;
    int settingsSaveCause = 0;
    std::size_t settingsImageLength = 0;
    SettingsImageState settingsImageCompleteness = SettingsImageState::Whole;
    DictionaryProfile workingProfile{};
    std::int32_t editIndex = kEditNone;
    std::vector<std::int32_t> imageBlockOrigins;
    int parseStoppedAtLine = 0;
    int storeUnreadableLine = 0;
    // What the settings dialog loaded, for merging its edits into the file
    // as it is when they are saved.
    std::vector<std::uint8_t> openedImage;
    std::uint32_t openedEncoding = 0;
    bool originsValid = false;
    SettingsImageState openedCompleteness = SettingsImageState::Whole;
};

extern SettingsState ProgramSettings;

}  // namespace wf
