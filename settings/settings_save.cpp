#include "settings/settings_save.h"

#include <array>
#include <cerrno>
#include <cstring>

#include "core/result_buffer.h"
#include "core/search_options.h"
#include "core/shared_buffers.h"
#include "platform/files/byte_stream.h"
#include "platform/files/file_system.h"
#include "platform/files/native_path.h"
#include "platform/files/saving_file.h"
#include "platform/text/latin1.h"
#include "platform/text/utf_conversion.h"
#include "settings/active_profile.h"
#include "settings/program_paths.h"
#include "settings/settings_image.h"
#include "settings/text_loading.h"

namespace wf {

namespace {

// Must spell what LoadTextFile looks for, or the next load would take the UTF-8 bytes for
// ISO-8859-1.
constexpr char kMarkerLine[] = "#!UTF-8";

// Paths of the save, as long as the system allows.
using LongPath = std::array<char16_t, kNativePathBytes>;

enum class StoredForm {
    AsIs,        // a UTF-8 file: the image bytes as they are
    WithMarker,  // an ISO-8859-1 file that now needs UTF-8: the marker line, then the image
    Latin1,      // one byte per character, decoded into ResultBuffer
};

struct Encoding {
    StoredForm form;
    std::size_t units;  // decoded characters in ResultBuffer for Latin1
};

// False when the image cannot be decoded from UTF-8: it then holds a piece
// that stayed ISO-8859-1 because the file did not fit as UTF-8.
bool ChooseEncoding(Encoding* encoding) {
    if ((WorkingProfile.options & kSettingsUtf8) != 0) {
        *encoding = {StoredForm::AsIs, 0};
        return true;
    }
    ConversionError error = ConversionError::None;
    const std::size_t units = SettingsImageLength == 0
                                  ? 0
                                  : Utf8ToUtf16(SettingsImage.data(), SettingsImageLength,
                                                ResultBuffer.data(), kResultBufferUnits, &error);
    if (error != ConversionError::None) {
        return false;
    }
    *encoding = {
        FitsLatin1(ResultBuffer.data(), units) ? StoredForm::Latin1 : StoredForm::WithMarker,
        units};
    return true;
}

bool WriteAll(ByteStream& file, const void* bytes, std::size_t count) {
    return count == 0 || file.Write(bytes, count) == count;
}

bool WriteEncoded(ByteStream& file, const Encoding& encoding) {
    switch (encoding.form) {
        case StoredForm::AsIs:
            return WriteAll(file, SettingsImage.data(), SettingsImageLength);
        case StoredForm::WithMarker: {
            // The marker needs a line of its own, but an image that starts with CR LF already
            // supplies the break: "\r\n[a]" and "[a]" both give "#!UTF-8\r\n[a]".
            const bool beginsWithLineBreak =
                SettingsImageLength >= 2 && SettingsImage[0] == '\r' && SettingsImage[1] == '\n';
            return WriteAll(file, kMarkerLine, std::strlen(kMarkerLine)) &&
                   (beginsWithLineBreak || WriteAll(file, "\r\n", 2)) &&
                   WriteAll(file, SettingsImage.data(), SettingsImageLength);
        }
        case StoredForm::Latin1:
            // LineBuffer limits each write, so a text of two and a half buffers goes out in three
            // pieces.
            for (std::size_t done = 0; done < encoding.units;) {
                const std::size_t rest = encoding.units - done;
                const std::size_t count = rest < kLineBufferSize ? rest : kLineBufferSize;
                NarrowLatin1(&ResultBuffer[done], count, LineBuffer.data());
                if (!WriteAll(file, LineBuffer.data(), count)) {
                    return false;
                }
                done += count;
            }
            return true;
    }
    return false;
}

// The error code, with the system's reason as it stands now.
int Failed(int error) {
    SettingsSaveCause = errno;
    return error;
}

// Writes, flushes to disk and closes `path`; 0 or the error code.
int WriteFileContent(const char16_t* path, const Encoding& encoding) {
    ByteStream file;
    errno = 0;
    if (!file.OpenRegular(path, OpenMode::Write)) {
        return Failed(kSaveOpenFailed);
    }
    const bool written = WriteEncoded(file, encoding) && file.Flush();
    const int cause = errno;
    const bool closed = file.Close();
    if (written && closed) {
        return 0;
    }
    SettingsSaveCause = cause != 0 ? cause : errno;
    return kSaveWriteFailed;
}

// No settings file existed: there is nothing to lose by writing it directly.
int WriteNewSettingsFile(const Encoding& encoding) {
    // An installed copy's first save: its folder may not exist yet.
    CreateUserFolders();
    const int error = WriteFileContent(SettingsPath.data(), encoding);
    if (error == kSaveWriteFailed) {
        DeleteFile(SettingsPath.data());
    }
    return error;
}

int ReplaceSettingsFile(const Encoding& encoding, std::uint32_t mode) {
    LongPath target{};
    if (!ResolveFilePath(SettingsPath.data(), target.data(), target.size())) {
        return kSaveOpenFailed;
    }
    // The rename would replace a file that its owner made read-only.
    if (!FileIsWritable(target.data())) {
        SettingsSaveCause = EACCES;
        return kSaveReadOnly;
    }
    SavingFile temporary;
    errno = 0;
    if (!temporary.Create(target.data())) {
        return Failed(kSaveOpenFailed);
    }
    int error = WriteFileContent(temporary.Path(), encoding);
    if (error == 0 && !SetFileMode(temporary.Path(), mode)) {
        error = Failed(kSavePermissionsFailed);
    }
    if (error == 0 && !temporary.Replace(target.data())) {
        error = Failed(kSaveReplaceFailed);
    }
    return error;  // a temporary file not renamed goes with `temporary`
}

int WriteSettingsImage() {
    SettingsSaveCause = 0;
    if (SettingsPath[0] == 0) {
        return kSaveNoSettingsFolder;
    }
    switch (SettingsImageCompleteness) {
        case SettingsImageState::Whole:
            break;
        case SettingsImageState::TooLarge:
            return kSaveImageTooLarge;
        case SettingsImageState::Unreadable:
            return kSaveImageUnreadable;
    }
    Encoding encoding{};
    if (!ChooseEncoding(&encoding)) {
        return kSaveImageTooLarge;
    }
    std::uint32_t mode = 0;
    switch (QueryFile(SettingsPath.data(), &mode)) {
        case FileState::Missing:
            return WriteNewSettingsFile(encoding);
        case FileState::Present:
            return ReplaceSettingsFile(encoding, mode);
        case FileState::Unknown:
            break;
    }
    return kSaveOpenFailed;
}

int FinishSave(const SettingsFields& fields, int error) {
    ResultBuffer[0] = 0;
    if (fields.dictionaries.empty()) {
        SettingsImageLength = 0;
        PathBuffer programPath{};
        GetProgramPath(programPath, kProgramPathAndDefault);
    }
    LoadActiveProfile(SettingsImageLength);
    SettingsSaveError = error;
    return error != 0 ? 1 : 0;
}

}  // namespace

int SaveSettingsFile(const SettingsFields& fields) {
    return FinishSave(fields, WriteSettingsImage());
}

int RefuseSettingsSave(const SettingsFields& fields, int error) {
    return FinishSave(fields, error);
}

}  // namespace wf
