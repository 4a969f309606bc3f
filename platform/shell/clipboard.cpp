/*
 * Keeps one zero-terminated UTF-16 block as the program's clipboard and ties it to the desktop's
 * through the active back end. Setting takes over the caller's block and passes its text on;
 * getting first pulls in the desktop's text. The open flag guards emptying, setting and getting,
 * but the block outlives a close.
 */
#include "platform/shell/clipboard.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/backends/backend.h"

namespace wf {

namespace {

struct ClipboardState {
    bool open = false;
    char16_t* text = nullptr;  // owned block
};

inline ClipboardState Clipboard;

void Drop() {
    std::free(Clipboard.text);
    Clipboard.text = nullptr;
}

// The desktop's text, copied into a block of our own.
void RefreshFromDesktop() {
    std::u16string desktop;
    if (!ActiveBackend().GetClipboardText(&desktop)) {
        return;
    }
    // Equal text keeps the present block, so a pointer from an earlier GetClipboardData stays
    // valid.
    if (Clipboard.text != nullptr && desktop == Clipboard.text) {
        return;
    }
    auto* block = static_cast<char16_t*>(std::malloc((desktop.size() + 1) * sizeof(char16_t)));
    if (block == nullptr) {
        return;
    }
    std::memcpy(block, desktop.c_str(), (desktop.size() + 1) * sizeof(char16_t));
    // The old text is dropped only once the copy exists, so a failed allocation leaves it in
    // place.
    Drop();
    Clipboard.text = block;
}

}  // namespace

void* LocalAlloc(UINT flags, std::size_t bytes) {
    // A request for 0 bytes still gets a block, so null means only that memory ran out.
    void* block = std::malloc(bytes == 0 ? 1 : bytes);
    if (block != nullptr && (flags & LMEM_ZEROINIT) != 0) {
        std::memset(block, 0, bytes);
    }
    return block;
}

void* LocalFree(void* block) {
    std::free(block);
    return nullptr;
}

bool OpenClipboard(HWND /*owner*/) {
    if (Clipboard.open) {
        return false;
    }
    Clipboard.open = true;
    return true;
}

bool CloseClipboard() {
    const bool wasOpen = Clipboard.open;
    Clipboard.open = false;
    return wasOpen;
}

bool EmptyClipboard() {
    if (!Clipboard.open) {
        return false;
    }
    Drop();
    return true;
}

void* SetClipboardData(UINT format, void* block) {
    if (!Clipboard.open || format != CF_UNICODETEXT || block == nullptr) {
        return nullptr;
    }
    Drop();
    // Drop later releases this block with std::free, so it has to come from LocalAlloc.
    Clipboard.text = static_cast<char16_t*>(block);
    ActiveBackend().SetClipboardText(Clipboard.text);
    return block;
}

const void* GetClipboardData(UINT format) {
    if (!Clipboard.open || format != CF_UNICODETEXT) {
        return nullptr;
    }
    RefreshFromDesktop();
    return Clipboard.text;
}

bool IsClipboardFormatAvailable(UINT format) {
    if (format != CF_UNICODETEXT) {
        return false;
    }
    std::u16string desktop;
    return Clipboard.text != nullptr || ActiveBackend().GetClipboardText(&desktop);
}

bool OfferPrimarySelection(const char16_t* text) {
    return text != nullptr && ActiveBackend().SetPrimarySelectionText(text);
}

std::u16string SelectedDesktopText() {
    std::u16string text;
    // An empty primary selection counts as none and falls through to the clipboard.
    if (ActiveBackend().GetPrimarySelectionText(&text) && !text.empty()) {
        return text;
    }
    if (ActiveBackend().GetClipboardText(&text)) {
        return text;
    }
    return Clipboard.text != nullptr ? std::u16string(Clipboard.text) : std::u16string();
}

void ResetClipboardForTests() {
    Drop();
    Clipboard.open = false;
}

}  // namespace wf
