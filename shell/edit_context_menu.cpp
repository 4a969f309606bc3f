#include "shell/edit_context_menu.h"

#include "core/search_options.h"
#include "platform/controls/edit.h"
#include "platform/menus/menu.h"
#include "platform/menus/track_popup.h"
#include "platform/shell/clipboard.h"
#include "platform/windows/message_queue.h"
#include "platform/windows/messages.h"
#include "platform/windows/window.h"
#include "shell/main_window.h"
#include "shell/shell_state.h"
#include "texts/interface_texts.h"
#include "view/tap_and_hold.h"

namespace wf {

namespace {

// All the fields are edit controls, so one saved procedure serves them all.
WNDPROC& SavedEditProc = ProgramShell.savedEditProc;
// The field whose focus raised the soft input panel; it lowers it again.
HWND& InputPanelOwner = ProgramShell.inputPanelOwner;

// Returned instead of sent, centred on the point, for a pen or a right click.
constexpr UINT kEditMenuTrackFlags =
    TPM_RETURNCMD | TPM_NONOTIFY | TPM_VCENTERALIGN | TPM_RIGHTBUTTON;

bool IsReadOnlyField(int id) {
    return id == kSettingsFileFieldId || id == kAboutTextFieldId;
}

bool IsNumberField(int id) {
    return id == kMaxHitsFieldId || id == kSettingsMaxHitsFieldId || id == kSettingsFontSizeFieldId;
}

UINT GreyedUnless(bool enabled) {
    return MF_STRING | (enabled ? MF_ENABLED : MF_GRAYED);
}

// Entries are numbered by their place in SearchHistory, so that ShowEditMenu can turn a command
// back into an index. The first empty entry ends the list.
void AppendHistory(HMENU menu) {
    AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
    for (int entry = 0; entry < kHistoryEntries && SearchHistory[entry][0] != 0; ++entry) {
        AppendMenu(menu, MF_STRING, kHistoryMenuCommandBase + static_cast<UINT>(entry),
                   SearchHistory[entry].data());
    }
}

// The edit commands use window messages as their menu ids, so a chosen id can be sent to the field
// as it is. The caller destroys the returned menu.
HMENU BuildEditMenu(HWND control, int id, bool hasSelection) {
    const HMENU menu = CreatePopupMenu();
    const bool editable = !IsReadOnlyField(id);
    if (editable) {
        AppendMenu(menu, GreyedUnless(hasSelection), WM_CUT, SelectText(TextId::Cut));
    }
    AppendMenu(menu, GreyedUnless(hasSelection), WM_COPY, SelectText(TextId::Copy));
    if (editable) {
        // Without an open clipboard there is nothing to say about pasting.
        if (OpenClipboard(control)) {
            AppendMenu(menu, GreyedUnless(IsClipboardFormatAvailable(CF_UNICODETEXT)), WM_PASTE,
                       SelectText(TextId::Paste));
            // Closed before the menu is shown, since the edit control opens the clipboard itself
            // when it handles WM_PASTE.
            CloseClipboard();
        }
        AppendMenu(menu, GreyedUnless(hasSelection), WM_CLEAR, SelectText(TextId::ClearEditMenu));
    }
    if (id == kSearchFieldId && SearchHistory[0][0] != 0) {
        AppendHistory(menu);
    }
    return menu;
}

void ShowEditMenu(HWND control, int id, int x, int y) {
    Rect frame;
    GetWindowRect(control, &frame);
    DWORD start = 0;
    DWORD end = 0;
    SendMessage(control, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                reinterpret_cast<LPARAM>(&end));
    // Equal ends mean a bare caret without a selection, which greys Cut, Copy and Clear.
    const HMENU menu = BuildEditMenu(control, id, start != end);
    const int chosen = TrackPopupMenu(menu, kEditMenuTrackFlags, frame.left + x, frame.top + y, 0,
                                      GetParent(control), nullptr);
    DestroyMenu(menu);
    // Zero means the menu was closed without a choice.
    if (chosen <= 0) {
        return;
    }
    const UINT command = static_cast<UINT>(chosen);
    if (command < kHistoryMenuCommandBase) {
        SendMessage(control, command, 0, 0);  // the field cuts, copies, pastes or clears
        return;
    }
    // Command 32770, for example, is history entry 2. The text is read from SearchHistory because
    // the menu is already destroyed. Selecting all of it afterwards lets the next typed character
    // replace it.
    SetWindowText(control, SearchHistory[command - kHistoryMenuCommandBase].data());
    SendMessage(control, EM_SETSEL, 0, static_cast<LPARAM>(-1));
}

// Escape acts as a backspace: one place left, then delete what is there.
void EraseBeforeCaret(HWND control) {
    DWORD start = 0;
    SendMessage(control, EM_GETSEL, reinterpret_cast<WPARAM>(&start), 0);
    // With the caret at the start, Left would not move it and Delete would take the character
    // after it.
    if (start == 0) {
        return;
    }
    // The keys are posted, so they are handled after the Escape key-up has been passed on. They
    // come back through EditContextProc, where neither is VK_ESCAPE, so this does not repeat
    // itself.
    PostMessage(control, WM_KEYDOWN, VK_LEFT, 0);
    PostMessage(control, WM_KEYUP, VK_LEFT, 0);
    PostMessage(control, WM_KEYDOWN, VK_DELETE, 0);
    PostMessage(control, WM_KEYUP, VK_DELETE, 0);
}

}  // namespace

void InstallEditMenu(HWND dialog, const int* ids, int count) {
    const bool install = count > 0;
    if (!install && SavedEditProc == nullptr) {
        return;  // nothing was installed
    }
    const int n = install ? count : -count;
    for (int k = n - 1; k >= 0; --k) {
        const HWND control = GetDlgItem(dialog, ids[k]);
        const WNDPROC previous = SetWindowProc(control, install ? EditContextProc : SavedEditProc);
        // Only the procedure of ids[0] is kept, on the last pass of the loop. Removal gives that
        // one to each field: a count of -2 restores ids[1] and then ids[0].
        if (install && k == 0 && previous != nullptr) {
            SavedEditProc = previous;
        }
    }
}

LRESULT EditContextProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    const int id = GetDlgCtrlID(control);
    switch (message) {
        case WM_SETFOCUS:
            // The field becomes the owner only when the call reports success; otherwise losing
            // focus leaves the panel alone.
            if (!IsReadOnlyField(id) && SetInputPanelVisible(true) != 0) {
                InputPanelOwner = control;
            }
            break;
        case WM_KILLFOCUS:
            if (InputPanelOwner == control && SetInputPanelVisible(false) != 0) {
                InputPanelOwner = HWND{};
            }
            break;
        case WM_KEYUP:
            if (wParam == VK_ESCAPE && !IsReadOnlyField(id)) {
                EraseBeforeCaret(control);
            }
            break;
        case WM_LBUTTONDOWN:
            // Number fields are ruled out before the hold test, so a press there goes straight on
            // to the edit control.
            if (!IsNumberField(id) && IsTapAndHold(control, LOWORD(lParam), HIWORD(lParam))) {
                ShowEditMenu(control, id, LOWORD(lParam), HIWORD(lParam));
                // The press is used up here. Passed on, it would make the edit control place its
                // caret anew and drop the selection.
                return 1;
            }
            break;
        default:
            break;
    }
    return CallWindowProc(SavedEditProc, control, message, wParam, lParam);
}

}  // namespace wf
