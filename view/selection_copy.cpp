#include "view/selection_copy.h"

#include <cstring>
#include <string>

#include "core/result_buffer.h"
#include "core/shared_buffers.h"
#include "platform/shell/clipboard.h"
#include "view/view_state.h"

namespace wf {

namespace {

constexpr char16_t kBlank = u' ';

// Hands `text` to the clipboard, which owns the block from then on.
void PlaceOnClipboard(HWND window, const std::u16string& text) {
    if (!OpenClipboard(window)) {
        return;
    }
    EmptyClipboard();
    const std::size_t bytes = (text.size() + 1) * sizeof(char16_t);
    if (void* block = LocalAlloc(LMEM_FIXED, bytes)) {
        std::memcpy(block, text.c_str(), bytes);
        if (SetClipboardData(CF_UNICODETEXT, block) == nullptr) {
            LocalFree(block);  // not taken: still ours
        }
    }
    CloseClipboard();
}

// The selected text, whole; false when the selection shows nothing.
bool SelectionText(bool keepLines, std::u16string& text) {
    text.clear();
    if (SelectionContentOffset() >= SelectionLength) {
        return false;
    }
    char16_t lastRead = 0;
    for (std::int32_t i = 0; i < SelectionLength; ++i) {
        const char16_t unit = ResultBuffer[SelectionStart + i];
        if (unit == 0) {
            break;  // the end of the text
        }
        lastRead = unit;
        if (unit == kMarkToggle || unit == kBreakOpportunity) {
            continue;
        }
        if (unit != kLineEnd && unit != kSoftBreak) {
            text += unit;
            continue;
        }
        if (!text.empty() && text.back() == kBlank) {
            text.pop_back();  // the break takes the place of the blank before it
        }
        if (unit == kLineEnd) {
            ++i;  // the next line's flag
            if (keepLines) {
                text += u"\r\n";
                continue;
            }
        }
        text += kBlank;
    }
    if (lastRead == kSoftBreak && !text.empty()) {
        text.pop_back();  // a row break at the end of the selection leaves no blank
    }
    if (keepLines && text.size() >= 2 && text.ends_with(u"\r\n")) {
        text.resize(text.size() - 2);
    }
    return true;
}

}  // namespace

std::int32_t SelectionContentOffset() {
    return VisibleContentOffset(SelectionStart, SelectionLength);
}

// WideScratch holds what fits of `text`; the clipboard gets all of it.
int KeepInScratch(const std::u16string& text, bool keepLines) {
    const std::size_t room = keepLines ? kWideScratchUnits - 1 : kSuggestedExpressionUnits;
    const std::size_t length = text.size() < room ? text.size() : room;
    text.copy(WideScratch.data(), length);
    WideScratch[length] = 0;
    return static_cast<int>(length);
}

int BuildSelectionText(bool keepLines) {
    std::u16string text;
    return SelectionText(keepLines, text) ? KeepInScratch(text, keepLines) : -1;
}

int CopySelection(HWND window) {
    if (!window) {
        return BuildSelectionText(false) < 0 ? 0 : 1;
    }
    std::u16string text;
    if (!SelectionText(true, text)) {
        return 0;
    }
    KeepInScratch(text, true);
    PlaceOnClipboard(window, text);
    return 1;
}

}  // namespace wf
