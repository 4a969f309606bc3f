/*
 * Builds a modal dialog from a template, runs it in a nested message loop and hands back its
 * result. DialogBoxIndirectParam keeps a DialogState in its own stack frame; CreateDialogWindow
 * fills it and passes its address through CreateWindow, and DialogWindowProc stores that address
 * as window data on WM_CREATE. From then on the window procedure, EndDialog and the dialog manager
 * all reach the same state through the window handle. Messages go to the program's dialog
 * procedure first and to the built-in handling after it. EndDialog only marks the state, and the
 * loop's owner then tears everything down.
 */
#include "platform/dialogs/dialog.h"

#include <algorithm>
#include <string_view>

#include "platform/controls/button.h"
#include "platform/controls/control_classes.h"
#include "platform/controls/control_support.h"
#include "platform/controls/edit.h"
#include "platform/dialogs/dialog_codes.h"
#include "platform/dialogs/dialog_manager.h"
#include "platform/dialogs/dialog_state.h"
#include "platform/dialogs/dialog_units.h"
#include "platform/drawing/gdi_objects.h"
#include "platform/windows/default_proc.h"
#include "platform/windows/message_queue.h"
#include "platform/windows/messages.h"
#include "platform/windows/paint.h"
#include "platform/windows/window.h"

namespace wf {

using detail::DialogState;

namespace detail {

// Null for a dead handle, a window of another class, or a dialog whose data WM_DESTROY has
// cleared. The pointer leads into the stack frame of DialogBoxIndirectParam, so it must not be
// kept beyond the dialog's run.
DialogState* DialogStateOf(HWND dialog) {
    // By class, not by procedure: a program may put its own procedure on top.
    if (!IsWindow(dialog) || GetClassName(dialog) != std::u16string_view(kDialogClass)) {
        return nullptr;
    }
    return static_cast<DialogState*>(GetWindowData(dialog));
}

}  // namespace detail

namespace {

void RegisterDialogClass() {
    RegisterClass(
        WindowClass{0, detail::DialogWindowProc, GetSysColorBrush(COLOR_WINDOW), kDialogClass});
}

// Measures on a temporary memory context, since no dialog window exists yet. A line height of 16
// gives a strip of 24. The old font goes back before the context is deleted, so the dialog's font
// is not left selected in it.
int CaptionHeightFor(HFONT font) {
    const HDC hdc = CreateCompatibleDC(HDC{});
    const HGDIOBJ old = SelectObject(hdc, ControlFont(font));
    const int h = LineHeightOf(hdc) + 8;
    SelectObject(hdc, old);
    DeleteDC(hdc);
    return h;
}

// The template's size covers the controls' area only; caption and frame are added around it. A
// body of 200 by 100 with a caption of 24 becomes 202 by 126. DS_CENTER overrides both the
// template's position and the owner's offset.
Rect DialogScreenRect(const DialogTemplate& t, const DialogBaseUnits& units, int caption,
                      HWND owner) {
    const Rect body = DialogUnitsToPixels(units, t.x, t.y, t.cx, t.cy);
    const int width = body.Width() + 2 * kDialogFrame;
    const int height = body.Height() + caption + 2 * kDialogFrame;
    const Size screen = GetScreenSize();
    int left = body.left;
    int top = body.top;
    if (t.style & DS_CENTER) {
        left = (screen.cx - width) / 2;
        top = (screen.cy - height) / 2;
    } else if (owner) {
        Rect o;
        GetWindowRect(owner, &o);
        left += o.left;
        top += o.top;
    }
    // The inner max keeps the upper bound from falling below 0, which std::clamp requires. A
    // dialog 700 wide on a screen of 640 would give -60; it is placed at 0 instead and runs over
    // the right edge.
    left = std::clamp(left, 0, std::max(0, screen.cx - width));
    top = std::clamp(top, 0, std::max(0, screen.cy - height));
    return {left, top, left + width, top + height};
}

bool IsDefaultPushButton(HWND control) {
    return GetClassName(control) == std::u16string_view(kButtonClass) &&
           (GetWindowStyle(control) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
}

void CreateItems(HWND dialog, DialogState& state, const DialogTemplate& t,
                 const DialogBaseUnits& units) {
    for (const DialogItemTemplate& item : t.items) {
        const Rect r = DialogUnitsToPixels(units, item.x, item.y, item.cx, item.cy);
        std::uint32_t style = item.style | WS_CHILD;
        if (!item.hidden) {
            style |= WS_VISIBLE;
        }
        // Caption and frame are painted inside the client area, so each control moves past them:
        // with a caption of 24, one at (10, 5) lands at (11, 30).
        const HWND control = CreateWindow(item.className, item.text, style, r.left + kDialogFrame,
                                          r.top + state.captionHeight + kDialogFrame, r.Width(),
                                          r.Height(), dialog, item.id);
        // A control that can't be created is left out of the tab order, and the dialog carries on
        // without it.
        if (!control) {
            continue;
        }
        SendMessage(control, WM_SETFONT, static_cast<WPARAM>(state.font.value), 0);
        state.tabOrder.push_back(control);
        // The first default push button in template order wins; 0 stands for none found yet.
        if (state.defaultId == 0 && IsDefaultPushButton(control)) {
            state.defaultId = item.id;
        }
    }
    // Earlier controls lie over later ones. Restacked only now, so that each
    // control found the one made before it as its previous sibling while it
    // was created (an up-down control takes it as its buddy).
    for (const HWND control : state.tabOrder) {
        // Sending each to the bottom in turn leaves the first on top: A, B, C end up as A over B
        // over C.
        SetWindowPos(control, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
}

// Returns a null handle when the window can't be created or is gone after WM_INITDIALOG. The font
// in `state` may exist even then, and the caller has to delete it.
HWND CreateDialogWindow(const DialogTemplate& t, HWND owner, DLGPROC procedure, LPARAM param,
                        DialogState& state) {
    RegisterControlClasses();
    RegisterDialogClass();
    // Set before CreateWindow, because messages that follow WM_CREATE during creation already go
    // to this procedure.
    state.procedure = procedure;
    state.font = CreateDialogFont(t.fontFace, t.fontPoints);
    const DialogBaseUnits units = FitDialogWidth(MeasureDialogBaseUnits(state.font), t.cx,
                                                 GetScreenSize().cx - 2 * kDialogFrame);
    state.captionHeight = (t.style & WS_CAPTION) ? CaptionHeightFor(state.font) : 0;
    const Rect r = DialogScreenRect(t, units, state.captionHeight, owner);
    // WS_VISIBLE is held back here and honoured only after WM_INITDIALOG, so the procedure can
    // fill the controls unseen.
    const std::uint32_t style = (t.style | WS_POPUP) & ~(WS_VISIBLE | WS_CHILD);
    const HWND dialog = CreateWindow(kDialogClass, t.caption, style, r.left, r.top, r.Width(),
                                     r.Height(), owner, 0, &state);
    if (!dialog) {
        return {};
    }
    CreateItems(dialog, state, t, units);
    const HWND first = GetNextDlgTabItem(dialog, HWND{}, false);
    const INT_PTR focus = procedure != nullptr ? procedure(dialog, WM_INITDIALOG,
                                                           static_cast<WPARAM>(first.value), param)
                                               : 1;
    if (!IsWindow(dialog)) {
        return {};
    }
    if (t.style & WS_VISIBLE) {
        ShowWindow(dialog, SW_SHOW);
    }
    SetActiveWindow(dialog);
    if (focus && first) {
        SetFocus(first);
        // A control that reports DLGC_HASSETSEL gets its whole text selected (0 to -1), so typing
        // replaces it.
        if (SendMessage(first, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) {
            SendMessage(first, EM_SETSEL, 0, -1);
        }
    }
    return dialog;
}

void PaintFrame(HWND dialog, const DialogState& state) {
    PAINTSTRUCT ps;
    const HDC hdc = BeginPaint(dialog, &ps);
    Rect c;
    GetClientRect(dialog, &c);
    DrawOutline(hdc, c, GetSysColor(COLOR_3DDKSHADOW));
    if (state.captionHeight > 0) {
        const Rect strip{c.left, c.top, c.right, c.top + state.captionHeight};
        FillColor(hdc, strip, GetSysColor(COLOR_ACTIVECAPTION));
        char16_t caption[256];
        GetWindowText(dialog, caption, 256);
        const HGDIOBJ old = SelectObject(hdc, ControlFont(state.font));
        SetBkMode(hdc, TRANSPARENT);
        SetTextColor(hdc, GetSysColor(COLOR_CAPTIONTEXT));
        Rect text{strip.left + 6, strip.top, strip.right - 6, strip.bottom};
        DrawText(hdc, caption, -1, &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        SelectObject(hdc, old);
    }
    EndPaint(dialog, &ps);
}

// Moves the default look from the old button to the new one. Only a plain push button changes
// style; another kind of control keeps its own, yet its id is still recorded and is what Enter
// sends.
void SetDefaultButton(HWND dialog, DialogState& state, int id) {
    if (const HWND old = GetDlgItem(dialog, state.defaultId); old && state.defaultId != id) {
        if (IsDefaultPushButton(old)) {
            SendMessage(old, BM_SETSTYLE, BS_PUSHBUTTON, 1);
        }
    }
    state.defaultId = id;
    const HWND button = GetDlgItem(dialog, id);
    if (GetClassName(button) == std::u16string_view(kButtonClass) &&
        (GetWindowStyle(button) & BS_TYPEMASK) == BS_PUSHBUTTON) {
        SendMessage(button, BM_SETSTYLE, BS_DEFPUSHBUTTON, 1);
    }
}

// Relies on the colour messages being numbered in one run from edit to static.
bool IsColorRequest(UINT message) {
    return message >= WM_CTLCOLOREDIT && message <= WM_CTLCOLORSTATIC;
}

}  // namespace

namespace detail {

// Without state, before WM_CREATE has stored it or after WM_DESTROY has cleared it, a message gets
// only the default handling. The program's procedure never sees WM_CREATE.
LRESULT DialogWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CREATE) {
        const auto* params = reinterpret_cast<const CreateParams*>(lParam);
        SetWindowData(hwnd, params != nullptr ? params->createParam : nullptr);
        return 0;
    }
    DialogState* state = static_cast<DialogState*>(GetWindowData(hwnd));
    if (state == nullptr) {
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
    if (state->procedure != nullptr) {
        const INT_PTR handled = state->procedure(hwnd, message, wParam, lParam);
        if (!IsWindow(hwnd)) {
            return 0;
        }
        // The answer is a brush value, not a handled flag, so even 0 is returned as it stands.
        if (IsColorRequest(message)) {
            return handled;
        }
        // A true answer to WM_NOTIFY is not passed back to the control as the notification's
        // result; the message goes on to the default handling.
        if (handled && message != WM_NOTIFY) {
            return handled;
        }
    }
    switch (message) {
        case WM_PAINT:
            PaintFrame(hwnd, *state);
            return 0;
        case WM_SETTEXT: {
            const LRESULT r = DefWindowProc(hwnd, message, wParam, lParam);
            // The width of 32768 simply outreaches the dialog, which saves asking for its size. No
            // erase is needed, as PaintFrame fills the whole strip.
            const Rect strip{0, 0, 1 << 15, state->captionHeight};
            InvalidateRect(hwnd, &strip, false);
            return r;
        }
        case WM_SETFOCUS:
            // The dialog itself never keeps the focus: back to its control.
            if (IsWindow(state->lastFocus) && IsChild(hwnd, state->lastFocus)) {
                SetFocus(state->lastFocus);
            } else if (const HWND first = GetNextDlgTabItem(hwnd, HWND{}, false)) {
                SetFocus(first);
            }
            return 0;
        case WM_ACTIVATE:
            if (LOWORD(wParam) == WA_INACTIVE) {
                const HWND focus = GetFocus();
                // Focus outside the dialog is not recorded, so the last control remembered here
                // stays the one WM_SETFOCUS returns to.
                if (IsChild(hwnd, focus)) {
                    state->lastFocus = focus;
                }
            }
            return 0;
        case WM_CLOSE:
            // Posted, so the loop delivers it after this call returns. The dialog closes only if
            // its procedure answers IDCANCEL with EndDialog.
            PostMessage(hwnd, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                        GetDlgItem(hwnd, IDCANCEL).ToParam());
            return 0;
        case DM_GETDEFID:
            // Id 1 gives 0x534B0001; the high word lets the dialog manager tell a real id from no
            // default, in which case Enter sends IDOK.
            return state->defaultId != 0
                       ? MAKELPARAM(static_cast<unsigned>(state->defaultId), DC_HASDEFID)
                       : 0;
        case DM_SETDEFID:
            SetDefaultButton(hwnd, *state, static_cast<int>(wParam));
            return 1;
        case WM_DESTROY:
            SetWindowData(hwnd, nullptr);
            return 0;
        default:
            return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

}  // namespace detail

INT_PTR DialogBoxIndirectParam(const DialogTemplate& dialogTemplate, HWND owner, DLGPROC procedure,
                               LPARAM param) {
    // Whatever had the keyboard gets it back afterwards: a field a prompt
    // interrupted takes the next keys again.
    const HWND focusBefore = GetFocus();
    DialogState state;
    const HWND dialog = CreateDialogWindow(dialogTemplate, owner, procedure, param, state);
    if (!dialog) {
        if (state.font) {
            DeleteObject(state.font);
        }
        // A procedure that calls EndDialog and destroys the window during WM_INITDIALOG still has
        // its result returned.
        return state.ended ? state.result : -1;
    }
    // An owner that was already disabled, by an outer dialog for instance, must stay so
    // afterwards.
    const bool ownerWasEnabled = owner && IsWindowEnabled(owner);
    if (ownerWasEnabled) {
        EnableWindow(owner, false);
    }
    MSG msg;
    // If EndDialog was called during WM_INITDIALOG, the loop body never runs.
    while (!state.ended && IsWindow(dialog)) {
        if (!GetMessage(&msg)) {
            PostQuitMessage(static_cast<int>(msg.wParam));  // the outer loop must see it too
            break;
        }
        if (!IsDialogMessage(dialog, &msg)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
    // The owner is enabled before the dialog is destroyed, because a disabled window can't take
    // over the activation.
    if (ownerWasEnabled) {
        EnableWindow(owner, true);
    }
    if (IsWindow(dialog)) {
        DestroyWindow(dialog);
    }
    if (IsWindow(owner)) {
        SetActiveWindow(GetTopLevelWindow(owner));
    }
    RestoreFocus(focusBefore);
    // Deleted last, since the controls were using this font until the window was destroyed.
    DeleteObject(state.font);
    // 0 means the dialog went away without EndDialog, through a quit message or its window being
    // destroyed.
    return state.ended ? state.result : 0;
}

INT_PTR DialogBoxParam(int resourceId, HWND owner, DLGPROC procedure, LPARAM param) {
    const DialogTemplate* t = FindDialogResource(resourceId);
    return t != nullptr ? DialogBoxIndirectParam(*t, owner, procedure, param) : -1;
}

// The window and its controls outlive this call, so the procedure can still read them before it
// returns. A second call replaces the result.
bool EndDialog(HWND dialog, INT_PTR result) {
    DialogState* state = detail::DialogStateOf(dialog);
    if (state == nullptr) {
        return false;
    }
    state->ended = true;
    state->result = result;
    return true;
}

int DialogCaptionHeight(HWND dialog) {
    const DialogState* state = detail::DialogStateOf(dialog);
    return state ? state->captionHeight : 0;
}

}  // namespace wf
