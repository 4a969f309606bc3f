/*
 * Moves UTF-16 text to and from the clipboard, keeping it open only for the length of one call.
 */
#include "platform/controls/edit_clipboard.h"

#include <algorithm>

#include "platform/shell/clipboard.h"

namespace wf {

bool PutClipboardText(HWND owner, std::u16string_view text) {
    if (!OpenClipboard(owner)) {
        return false;
    }
    EmptyClipboard();
    auto* block =
        static_cast<char16_t*>(LocalAlloc(LMEM_FIXED, (text.size() + 1) * sizeof(char16_t)));
    bool placed = false;
    if (block != nullptr) {
        std::copy(text.begin(), text.end(), block);
        block[text.size()] = 0;
        // Once placed, the block belongs to the clipboard; if placing fails it is still ours to
        // free.
        placed = SetClipboardData(CF_UNICODETEXT, block) != nullptr;
        if (!placed) {
            LocalFree(block);
        }
    }
    CloseClipboard();
    return placed;
}

bool GetClipboardTextFor(HWND owner, std::u16string* text) {
    if (!OpenClipboard(owner)) {
        return false;
    }
    const auto* data = static_cast<const char16_t*>(GetClipboardData(CF_UNICODETEXT));
    // The data stays the clipboard's own, so it is copied out before the close.
    if (data != nullptr) {
        *text = data;
    }
    CloseClipboard();
    return data != nullptr;
}

}  // namespace wf
