// The edit control's way to the clipboard: Unicode text only.
#pragma once

#include <string>
#include <string_view>

#include "platform/windows/handles.h"

namespace wf {

// False when the clipboard cannot be opened or the block not allocated.
bool PutClipboardText(HWND owner, std::u16string_view text);
// False when the clipboard cannot be opened or holds no Unicode text.
bool GetClipboardTextFor(HWND owner, std::u16string* text);

}  // namespace wf
