/*
 * Brings the settings file into a fixed buffer and changes it there by cutting and inserting
 * bytes. OpenSettingsImage resets the working profile, loads the file through LoadSettingsImage
 * and then parses the image into the profile. Everything here relies on SettingsImageLength, which
 * both edit functions keep in step with the bytes they move.
 */
#include "settings/settings_image.h"

#include <cstring>

#include "core/shared_buffers.h"
#include "platform/files/byte_stream.h"
#include "platform/files/file_system.h"
#include "settings/active_profile.h"
#include "settings/program_paths.h"
#include "settings/settings_merge.h"
#include "settings/settings_parser.h"
#include "settings/text_loading.h"

namespace wf {

namespace {

// After LoadTextFile: did the image take the file to its end?
SettingsImageState CompletenessAfterLoad(ByteStream& file) {
    if (file.HasError()) {
        return SettingsImageState::Unreadable;
    }
    // A file that just fits and one that was cut off look alike after the load, so one more byte
    // is tried: getting it means the image is incomplete.
    std::uint8_t probe = 0;
    if (file.Read(&probe, 1) != 0) {
        return SettingsImageState::TooLarge;
    }
    return file.HasError() ? SettingsImageState::Unreadable : SettingsImageState::Whole;
}

}  // namespace

bool LoadSettingsImage(std::uint32_t& options) {
    // Set before the file is opened, so a missing file ends as an empty image that counts as
    // whole.
    SettingsImageLength = 0;
    SettingsImageCompleteness = SettingsImageState::Whole;
    ByteStream file;
    RegularFileState state = RegularFileState::Missing;
    if (SettingsPath[0] == 0 || !file.OpenRegular(SettingsPath.data(), OpenMode::Read, &state)) {
        // A file that is there but cannot be read (or is no plain file)
        // must not be replaced by what the dialog makes of an empty image.
        if (state != RegularFileState::Missing ||
            QueryFile(SettingsPath.data(), nullptr) != FileState::Missing) {
            SettingsImageCompleteness = SettingsImageState::Unreadable;
        }
        return false;
    }
    SettingsImageLength = LoadTextFile(file, options);
    SettingsImageCompleteness = CompletenessAfterLoad(file);
    file.Close();
    return true;
}

bool OpenSettingsImage(DictionaryListSink* dialog) {
    EditIndex = kEditNone;
    WorkingProfile.dataBase[0] = 0;
    ResetProfile(WorkingProfile.Fields(), kPlatformFontSize);
    const bool opened = LoadSettingsImage(WorkingProfile.options);
    NoteSettingsImageOpened(opened);
    if (!opened) {
        return false;
    }
    LoadProfile(SettingsImageLength, dialog, WorkingProfile.Fields());
    return true;
}

void CutImageBytes(std::size_t offset, std::size_t count) {
    if (offset >= SettingsImageLength) {
        return;
    }
    // Comparing with the remainder avoids an overflow in offset + count. With length 100, offset
    // 90 and count 50, count becomes 10 and the length ends at 90.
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
    // The tail moves up first, or the new bytes would overwrite it. `bytes` must not point into
    // the image, whose contents shift here.
    std::memmove(&SettingsImage[offset + count], &SettingsImage[offset],
                 SettingsImageLength - offset);
    std::memcpy(&SettingsImage[offset], bytes, count);
    SettingsImageLength += count;
    return true;
}

}  // namespace wf
