/*
 * Builds the message for a failed settings save from up to three parts joined by ": ": a short
 * text, the settings path if there is one, and a reason if one is known. Besides the error code it
 * reads the shared StoreUnreadableLine and SettingsSaveCause, so format the message before another
 * save can change them.
 */
#include "texts/settings_save_text.h"

#include <cstring>
#include <string>

#include "platform/text/utf_conversion.h"
#include "settings/profile_block_store.h"
#include "settings/program_paths.h"
#include "settings/settings_save.h"
#include "texts/interface_texts.h"

namespace wf {

namespace {

TextId ShortText(int error) {
    return error == kSaveImageTooLarge ? TextId::SettingsFileTooLarge : TextId::SettingsSaveError;
}

// The system's own words, for causes without a text of ours.
std::u16string SystemReason(int cause) {
    const char* text = std::strerror(cause);
    // One unit per byte is always enough, since UTF-8 never needs fewer bytes than UTF-16 needs
    // units. The string is then cut to the count really written.
    std::u16string wide(std::strlen(text), u'\0');
    const std::size_t units = Utf8ToUtf16(reinterpret_cast<const std::uint8_t*>(text),
                                          std::strlen(text), wide.data(), wide.size(), nullptr);
    wide.resize(units);
    return wide;
}

std::u16string Reason(int error, std::uint32_t language) {
    const auto text = [language](TextId id) {
        return std::u16string(SelectText(TextPairOf(id), language));
    };
    switch (error) {
        case kSaveReadOnly:
            return text(TextId::SettingsFileReadOnly);
        case kSaveLocked:
            return text(TextId::SettingsFileLocked);
        case kSaveWouldNotReadBack: {
            const std::string number = std::to_string(StoreUnreadableLine);
            return text(TextId::SettingsLineUnreadable) +
                   std::u16string(number.begin(), number.end());
        }
        case kSaveEntryRemoved:
            return text(TextId::SettingsEntryRemoved);
        case kSaveNoSettingsFolder:
            return text(TextId::NoSettingsFolder);
        default:
            // With no system cause recorded the reason is empty, and the caller then leaves out
            // the separator too.
            return SettingsSaveCause != 0 ? SystemReason(SettingsSaveCause) : std::u16string();
    }
}

}  // namespace

const char16_t* SettingsSaveErrorText(int error) {
    return SelectText(ShortText(error));
}

void FormatSettingsSaveError(int error, std::uint32_t languageBit, char16_t* out,
                             std::size_t room) {
    std::u16string message = SelectText(TextPairOf(ShortText(error)), languageBit);
    if (SettingsPath[0] != 0) {
        message += u": ";
        message += SettingsPath.data();
    }
    if (const std::u16string reason = Reason(error, languageBit); !reason.empty()) {
        message += u": ";
        message += reason;
    }
    // Must come before the length is worked out, because room - 1 would wrap around for 0.
    if (room == 0) {
        return;
    }
    // One unit is kept for the zero, which copy() does not write. With room for 10, a message of
    // 30 units gives 9 units and a zero at out[9].
    const std::size_t length = message.size() < room ? message.size() : room - 1;
    message.copy(out, length);
    out[length] = 0;
}

}  // namespace wf
