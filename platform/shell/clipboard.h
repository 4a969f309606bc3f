// The clipboard with Unicode text.
//
// Open, empty, set, get, close as the program uses them. The clipboard
// takes over a block handed to it with SetClipboardData; blocks come from
// LocalAlloc. Where the back end has a desktop clipboard (SDL2), setting
// text also sets the desktop's, and getting text reads the desktop's, so
// text moves between this program and others.
#pragma once

#include <cstddef>
#include <string>

#include "platform/windows/handles.h"

namespace wf {

inline constexpr UINT CF_UNICODETEXT = 13;
inline constexpr UINT LMEM_FIXED = 0x0000;
inline constexpr UINT LMEM_ZEROINIT = 0x0040;

// A fixed block of memory; null when there is none.
void* LocalAlloc(UINT flags, std::size_t bytes);
void* LocalFree(void* block);  // returns null on success, as the program expects

bool OpenClipboard(HWND owner);  // false while it is open already
bool CloseClipboard();
bool EmptyClipboard();  // only while open
// Takes over block (zero-terminated UTF-16 for CF_UNICODETEXT) and returns
// it; null when the clipboard is not open or the format is unknown, in which
// case the caller still owns the block.
void* SetClipboardData(UINT format, void* block);
// Valid until the clipboard is emptied or set again; only while open.
const void* GetClipboardData(UINT format);
bool IsClipboardFormatAvailable(UINT format);

// Offers text as the desktop's primary selection (the X selection that a
// middle click pastes), apart from the clipboard; false where the desktop
// has none.
bool OfferPrimarySelection(const char16_t* text);

// The text another program offers to be looked up: the desktop's primary
// selection, else the clipboard's text; empty when neither holds any.
std::u16string SelectedDesktopText();

void ResetClipboardForTests();

}  // namespace wf
