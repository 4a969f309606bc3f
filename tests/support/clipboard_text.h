// The clipboard's text as a test reads it back, with a visible stand-in
// when the clipboard is held elsewhere or holds no text, so that a failed
// comparison shows which of the two it was.
#pragma once

#include <string>

#include "platform/shell/clipboard.h"

namespace wf::test {

inline std::u16string ClipboardText() {
    if (!OpenClipboard(HWND{})) {
        return u"<clipboard busy>";
    }
    const auto* text = static_cast<const char16_t*>(GetClipboardData(CF_UNICODETEXT));
    std::u16string copy = text != nullptr ? text : u"<empty>";
    CloseClipboard();
    return copy;
}

}  // namespace wf::test
