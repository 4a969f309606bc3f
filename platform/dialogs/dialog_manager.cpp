#include "platform/dialogs/dialog_manager.h"

#include <vector>

#include "platform/controls/button.h"
#include "platform/controls/edit.h"
#include "platform/dialogs/dialog.h"
#include "platform/dialogs/dialog_codes.h"
#include "platform/dialogs/dialog_state.h"
#include "platform/windows/message_queue.h"
#include "platform/windows/window.h"

namespace wf {

namespace {

std::vector<HWND> TabOrder(HWND dialog) {
    if (const detail::DialogState* state = detail::DialogStateOf(dialog)) {
        return state->tabOrder;
    }
    std::vector<HWND> order;
    for (HWND c = GetWindow(dialog, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        order.push_back(c);
    }
    return order;
}

// The control's own visibility: the dialog itself is still hidden while
// WM_INITDIALOG is told its first tab stop.
bool IsTabStop(HWND control) {
    const std::uint32_t style = GetWindowStyle(control);
    return (style & WS_VISIBLE) && (style & WS_TABSTOP) && IsWindowEnabled(control);
}

// The dialog's control that holds `hwnd` (itself or an ancestor).
HWND ControlOf(HWND dialog, HWND hwnd) {
    while (hwnd && GetParent(hwnd) != dialog) {
        hwnd = (GetWindowStyle(hwnd) & WS_CHILD) ? GetParent(hwnd) : HWND{};
    }
    return hwnd;
}

void FocusControl(HWND control) {
    SetFocus(control);
    if (SendMessage(control, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) {
        SendMessage(control, EM_SETSEL, 0, -1);
    }
}

void SendCommand(HWND dialog, int id) {
    SendMessage(dialog, WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(id), BN_CLICKED),
                GetDlgItem(dialog, id).ToParam());
}

void Enter(HWND dialog, HWND focus) {
    const LRESULT code = focus ? SendMessage(focus, WM_GETDLGCODE, 0, 0) : 0;
    if (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) {
        SendCommand(dialog, GetDlgCtrlID(focus));
        return;
    }
    const LRESULT def = SendMessage(dialog, DM_GETDEFID, 0, 0);
    if (HIWORD(static_cast<std::uintptr_t>(def)) == DC_HASDEFID) {
        const int id = LOWORD(static_cast<std::uintptr_t>(def));
        const HWND button = GetDlgItem(dialog, id);
        if (!button || IsWindowEnabled(button)) {
            SendCommand(dialog, id);
        }
        return;
    }
    SendCommand(dialog, IDOK);
}

}  // namespace

HWND GetNextDlgTabItem(HWND dialog, HWND control, bool previous) {
    const std::vector<HWND> order = TabOrder(dialog);
    const int n = static_cast<int>(order.size());
    int at = -1;
    for (int i = 0; i < n; ++i) {
        if (order[static_cast<std::size_t>(i)] == control) {
            at = i;
        }
    }
    for (int step = 1; step <= n; ++step) {
        int i = 0;
        if (at < 0) {
            i = previous ? n - step : step - 1;
        } else {
            i = ((at + (previous ? -step : step)) % n + n) % n;
        }
        const HWND candidate = order[static_cast<std::size_t>(i)];
        if (IsTabStop(candidate)) {
            return candidate;
        }
    }
    return {};
}

bool IsDialogMessage(HWND dialog, const MSG* msg) {
    if (msg == nullptr || !IsWindow(dialog) ||
        (msg->hwnd != dialog && !IsChild(dialog, msg->hwnd))) {
        return false;
    }
    if (msg->message != WM_KEYDOWN && msg->message != WM_CHAR) {
        return false;
    }
    const int key = static_cast<int>(msg->wParam);
    // The control sees the message itself, so that it can claim a single
    // key (an Escape that erases instead of cancelling) and leave the rest.
    const LRESULT code = msg->hwnd != dialog ? SendMessage(msg->hwnd, WM_GETDLGCODE, msg->wParam,
                                                           reinterpret_cast<LPARAM>(msg))
                                             : 0;
    if (code & DLGC_WANTMESSAGE) {
        return false;
    }
    if (msg->message == WM_CHAR) {
        // The characters of the keys handled below never reach a control.
        return key == 9 || key == 13 || key == 27;
    }
    const HWND focus = ControlOf(dialog, GetFocus());
    switch (key) {
        case VK_TAB: {
            if (code & DLGC_WANTTAB) {
                return false;
            }
            const bool back = GetKeyState(VK_SHIFT) < 0;
            if (const HWND next = GetNextDlgTabItem(dialog, focus, back)) {
                FocusControl(next);
            }
            return true;
        }
        case VK_LEFT:
        case VK_UP:
        case VK_RIGHT:
        case VK_DOWN: {
            // Between neighbouring buttons (Yes and No of a message box,
            // Search and Cancel) the arrows move the focus as on a desktop;
            // a control that takes the arrows keeps them.
            if ((code & DLGC_WANTARROWS) || !(code & DLGC_BUTTON)) {
                return false;
            }
            const bool back = key == VK_LEFT || key == VK_UP;
            const HWND next = GetNextDlgTabItem(dialog, focus, back);
            if (next && next != focus && (SendMessage(next, WM_GETDLGCODE, 0, 0) & DLGC_BUTTON)) {
                FocusControl(next);
            }
            return true;
        }
        case VK_RETURN:
            Enter(dialog, focus);
            return true;
        case VK_ESCAPE:
            SendCommand(dialog, IDCANCEL);
            return true;
        default:
            return false;
    }
}

}  // namespace wf
