// The few texts of this layer's own dialogs, in the device's language
// (German when its language identifier says so, English otherwise).
#pragma once

namespace wf {

enum class PlatformText {
    Yes,
    No,
    Ok,
    Cancel,
    Folder,
    FileName,
    FileType,
    ReadOnly,
    FileNotFound,    // %s: the file name
    FolderNotFound,  // %s: the folder
    ConfirmReplace,  // %s: the file name
    PathTooLong,
};

const char16_t* GetPlatformText(PlatformText text);

}  // namespace wf
