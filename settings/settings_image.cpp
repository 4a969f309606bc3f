#include "settings/settings_image.h"

#include <cstring>

#include "core/shared_buffers.h"
#include "platform/files/byte_stream.h"
#include "platform/files/file_system.h"
#include "settings/active_profile.h"
#include "settings/settings_parser.h"
#include "settings/text_loading.h"

namespace wf {

namespace {

// After LoadTextFile: did the image take the file to its end?
SettingsImageState CompletenessAfterLoad(ByteStream& file) {
    if (file.HasError()) {
        return SettingsImageState::Unreadable;
    }
    std::uint8_t probe = 0;
    if (file.Read(&probe, 1) != 0) {
        return SettingsImageState::TooLarge;
    }
    return file.HasError() ? SettingsImageState::Unreadable : SettingsImageState::Whole;
}

}  // namespace

bool OpenSettingsImage(DictionaryListSink* dialog) {
    SettingsImageLength = 0;
    SettingsImageCompleteness = SettingsImageState::Whole;
    EditIndex = kEditNone;
    WorkingProfile.dataBase[0] = 0;
    ResetProfile(WorkingProfile.Fields(), kPlatformFontSize);

    ByteStream file;
    if (!file.Open(SettingsPath.data(), OpenMode::Read)) {
        // A file that is there but cannot be read must not be replaced by
        // what the dialog makes of an empty image.
        if (QueryFile(SettingsPath.data(), nullptr) != FileState::Missing) {
            SettingsImageCompleteness = SettingsImageState::Unreadable;
        }
        return false;
    }
    SettingsImageLength = LoadTextFile(file, WorkingProfile.options);
    SettingsImageCompleteness = CompletenessAfterLoad(file);
    file.Close();
    LoadProfile(SettingsImageLength, dialog, WorkingProfile.Fields());
    return true;
}

void CutImageBytes(std::size_t offset, std::size_t count) {
    if (offset >= SettingsImageLength) {
        return;
    }
    if (count > SettingsImageLength - offset) {
        count = SettingsImageLength - offset;
    }
    std::memmove(&SettingsImage[offset], &SettingsImage[offset + count],
                 SettingsImageLength - offset - count);
    SettingsImageLength -= count;
}

bool InsertImageBytes(std::size_t offset, const std::uint8_t* bytes, std::size_t count) {
    if (offset > SettingsImageLength || count >= kBlockBufferSize - SettingsImageLength) {
        return false;
    }
    std::memmove(&SettingsImage[offset + count], &SettingsImage[offset],
                 SettingsImageLength - offset);
    std::memcpy(&SettingsImage[offset], bytes, count);
    SettingsImageLength += count;
    return true;
}

void ResetSettingsEditStateForTests() {
    SettingsImageLength = 0;
    SettingsImageCompleteness = SettingsImageState::Whole;
    WorkingProfile = DictionaryProfile{};
    EditIndex = kEditNone;
}

}  // namespace wf
