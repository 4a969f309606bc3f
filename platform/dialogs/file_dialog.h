// The open-file and save-file dialogs.
//
// The dialog shows the current folder, its sub-folders and the files that
// match the chosen filter, a file-name field and the filter list. A tap on
// a file puts its name into the field; a double tap on a folder (or OK
// with a folder's name in the field) moves into it, "../" moves up. OK
// checks the name: with OFN_FILEMUSTEXIST a missing file is refused with a
// message, with OFN_PATHMUSTEXIST a missing folder is, and with
// OFN_OVERWRITEPROMPT an existing file is replaced only after Yes. The
// read-only check box is shown unless OFN_HIDEREADONLY.
//
// Result: true with the full path in lpstrFile, false for a cancel; a path
// longer than kMaxFileDialogPath or than lpstrFile has room for counts as a
// cancel too.
#pragma once

#include <cstdint>

#include "platform/windows/handles.h"

namespace wf {

inline constexpr std::uint32_t OFN_READONLY = 0x00000001;
inline constexpr std::uint32_t OFN_OVERWRITEPROMPT = 0x00000002;
inline constexpr std::uint32_t OFN_HIDEREADONLY = 0x00000004;
inline constexpr std::uint32_t OFN_NOCHANGEDIR = 0x00000008;
inline constexpr std::uint32_t OFN_PATHMUSTEXIST = 0x00000800;
inline constexpr std::uint32_t OFN_FILEMUSTEXIST = 0x00001000;

inline constexpr int kMaxFileDialogPath = 260;

struct OPENFILENAME {
    std::uint32_t lStructSize = sizeof(OPENFILENAME);
    HWND hwndOwner;
    std::uintptr_t hInstance = 0;
    const char16_t* lpstrFilter = nullptr;  // "description\0pattern\0...\0\0"
    char16_t* lpstrCustomFilter = nullptr;  // not used
    std::uint32_t nMaxCustFilter = 0;
    std::uint32_t nFilterIndex = 1;      // 1-based; in and out
    char16_t* lpstrFile = nullptr;       // in: initial name or path; out: the full path
    std::uint32_t nMaxFile = 0;          // units of lpstrFile, terminator included
    char16_t* lpstrFileTitle = nullptr;  // out, when given: the name alone
    std::uint32_t nMaxFileTitle = 0;
    const char16_t* lpstrInitialDir = nullptr;
    const char16_t* lpstrTitle = nullptr;
    std::uint32_t flags = 0;
    std::uint16_t nFileOffset = 0;          // out: where the name starts in lpstrFile
    std::uint16_t nFileExtension = 0;       // out: where the extension starts, 0 without one
    const char16_t* lpstrDefExt = nullptr;  // not used: no extension is added
    LPARAM lCustData = 0;
};

bool GetOpenFileName(OPENFILENAME* ofn);
bool GetSaveFileName(OPENFILENAME* ofn);

// The ids of the dialog's controls, for tests and a person's tools.
inline constexpr int kFileDialogFolderId = 102;
inline constexpr int kFileDialogListId = 103;
inline constexpr int kFileDialogNameId = 105;
inline constexpr int kFileDialogTypeId = 107;
inline constexpr int kFileDialogReadOnlyId = 108;

}  // namespace wf
