// The message box: a caption, a text and Yes/No (or OK, OK/Cancel)
// buttons in a modal dialog owned by `owner`.
#pragma once

#include "platform/windows/handles.h"

namespace wf {

inline constexpr UINT MB_OK = 0x0000;
inline constexpr UINT MB_OKCANCEL = 0x0001;
inline constexpr UINT MB_YESNO = 0x0004;
inline constexpr UINT MB_TYPEMASK = 0x000F;
inline constexpr UINT MB_ICONWARNING = 0x0030;
inline constexpr UINT MB_ICONEXCLAMATION = MB_ICONWARNING;
inline constexpr UINT MB_ICONQUESTION = 0x0020;
inline constexpr UINT MB_DEFBUTTON2 = 0x0100;

// Returns IDYES / IDNO, IDOK / IDCANCEL; 0 when it could not be shown.
// Escape answers IDNO in a Yes/No box, the safe choice.
int MessageBox(HWND owner, const char16_t* text, const char16_t* caption, UINT type);

}  // namespace wf
