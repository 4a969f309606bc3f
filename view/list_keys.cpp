/*
 * Translates key presses in the result list into scroll, search and close messages for the window.
 * Letters are split off first and need Control; the other keys act whatever modifiers are down.
 */
#include "view/list_keys.h"

#include "platform/windows/message_queue.h"
#include "platform/windows/messages.h"
#include "view/selection_copy.h"
#include "view/view_resources.h"

namespace wf {

namespace {

void PostScroll(HWND window, int code) {
    // The bar's handle goes along as a scroll bar's own message would carry it, so the scroll
    // handler can treat keys and bar alike.
    PostMessage(window, WM_VSCROLL, static_cast<WPARAM>(code), ScrollBarWindow.ToParam());
}

void PostSearch(HWND window, int searchCommand) {
    PostMessage(window, WM_COMMAND, static_cast<WPARAM>(searchCommand), 0);
}

// Letters count only with the Control key down.
void HandleControlLetter(HWND window, int virtualKey, int searchCommand) {
    switch (virtualKey) {
        case 'Q':
            PostMessage(window, WM_CLOSE, 0, 0);
            break;
        case 'F':
            PostSearch(window, searchCommand);
            break;
        case 'C':
            // Copying is called directly, not posted, so it is done before the key handler
            // returns.
            CopySelection(window);
            break;
        default:
            break;
    }
}

}  // namespace

void HandleListKeyDown(HWND window, int virtualKey, int searchCommand) {
    if (virtualKey >= 'A' && virtualKey <= 'Z') {
        // A negative state means the key is down. Letter key codes are the capitals' codes, so
        // Shift makes no difference.
        if (GetKeyState(VK_CONTROL) < 0) {
            HandleControlLetter(window, virtualKey, searchCommand);
        }
        return;
    }
    switch (virtualKey) {
        case VK_UP:
            PostScroll(window, SB_LINEUP);
            break;
        case VK_DOWN:
            PostScroll(window, SB_LINEDOWN);
            break;
        case VK_RETURN:
            PostSearch(window, searchCommand);
            break;
        case VK_PRIOR:
            PostScroll(window, SB_PAGEUP);
            break;
        case VK_NEXT:
            PostScroll(window, SB_PAGEDOWN);
            break;
        case VK_HOME:
            PostScroll(window, SB_TOP);
            break;
        case VK_END:
            PostScroll(window, SB_BOTTOM);
            break;
        default:
            break;
    }
}

}  // namespace wf
