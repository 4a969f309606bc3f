/*
 * Helpers that find a control by its id and pass the work on as a message or a window call.
 * Reading text and setting a check mark test for a missing control first.
 */
#include "platform/dialogs/dialog_items.h"

#include <string>

#include "platform/controls/button.h"
#include "platform/windows/message_queue.h"
#include "platform/windows/window.h"

namespace wf {

LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
    return SendMessage(GetDlgItem(dialog, id), message, wParam, lParam);
}

bool SetDlgItemText(HWND dialog, int id, const char16_t* text) {
    return SetWindowText(GetDlgItem(dialog, id), text);
}

int GetDlgItemText(HWND dialog, int id, char16_t* buffer, int size) {
    const HWND control = GetDlgItem(dialog, id);
    if (!control) {
        // Leaves an empty string, so the caller does not read old contents; with size 0 not even
        // the terminator fits.
        if (buffer != nullptr && size > 0) {
            buffer[0] = 0;
        }
        return 0;
    }
    return GetWindowText(control, buffer, size);
}

bool SetDlgItemInt(HWND dialog, int id, int value) {
    // The digits and minus sign are ASCII, so each char widens to one UTF-16 unit: -12 becomes
    // three.
    const std::string digits = std::to_string(value);
    const std::u16string text(digits.begin(), digits.end());
    return SetDlgItemText(dialog, id, text.c_str());
}

bool CheckDlgButton(HWND dialog, int id, int check) {
    const HWND button = GetDlgItem(dialog, id);
    if (!button) {
        return false;
    }
    SendMessage(button, BM_SETCHECK, static_cast<WPARAM>(check), 0);
    return true;
}

int IsDlgButtonChecked(HWND dialog, int id) {
    return static_cast<int>(SendDlgItemMessage(dialog, id, BM_GETCHECK, 0, 0));
}

}  // namespace wf
