#include "view/selection_copy.h"

#include <cstring>

#include "core/result_buffer.h"
#include "core/shared_buffers.h"
#include "platform/shell/clipboard.h"
#include "view/view_state.h"

namespace wf {

namespace {

constexpr char16_t kBlank = u' ';

// The copied text stops growing here, leaving room for a CR LF and the
// terminator in WideScratch.
constexpr int kCopyLimit = static_cast<int>(kWideScratchUnits) - 2;

// Hands the text in WideScratch to the clipboard, which owns the block
// from then on.
void PlaceOnClipboard(HWND window, int length) {
    if (!OpenClipboard(window)) {
        return;
    }
    EmptyClipboard();
    const std::size_t bytes = static_cast<std::size_t>(length + 1) * sizeof(char16_t);
    if (void* block = LocalAlloc(LMEM_FIXED, bytes)) {
        std::memcpy(block, WideScratch.data(), bytes);
        if (SetClipboardData(CF_UNICODETEXT, block) == nullptr) {
            LocalFree(block);  // not taken: still ours
        }
    }
    CloseClipboard();
}

}  // namespace

std::int32_t SelectionContentOffset() {
    return VisibleContentOffset(SelectionStart, SelectionLength);
}

int BuildSelectionText(bool keepLines) {
    if (SelectionContentOffset() >= SelectionLength) {
        return -1;
    }
    int n = 0;
    char16_t lastRead = 0;
    for (std::int32_t i = 0; i < SelectionLength && n < kCopyLimit; ++i) {
        const char16_t unit = ResultBuffer[SelectionStart + i];
        lastRead = unit;
        if (unit == kMarkToggle || unit == kBreakOpportunity) {
            continue;
        }
        if (unit != kLineEnd && unit != kSoftBreak) {
            WideScratch[n++] = unit;
            continue;
        }
        if (n > 0 && WideScratch[n - 1] == kBlank) {
            --n;  // the break takes the place of the blank before it
        }
        if (unit == kLineEnd) {
            ++i;  // the next line's flag
            if (keepLines) {
                WideScratch[n++] = u'\r';
                WideScratch[n++] = u'\n';
                continue;
            }
        }
        WideScratch[n++] = kBlank;
    }
    if (lastRead == kSoftBreak) {
        --n;  // a row break at the end of the selection leaves no blank
    }
    if (keepLines) {
        if (n >= 2 && WideScratch[n - 2] == u'\r' && WideScratch[n - 1] == u'\n') {
            n -= 2;
        }
    } else if (n > kSuggestedExpressionUnits) {
        n = kSuggestedExpressionUnits;
    }
    WideScratch[n] = 0;
    return n;
}

int CopySelection(HWND window) {
    const int length = BuildSelectionText(static_cast<bool>(window));
    if (length < 0) {
        return 0;
    }
    if (window) {
        PlaceOnClipboard(window, length);
    }
    return 1;
}

}  // namespace wf
