/*
 * Shows the selected entry in a closed box and lets the user pick another from a pop-up window.
 * HandleMessage first offers each message to the shared string-list code, then handles painting,
 * keys and taps itself. DropDown creates the pop-up and stays inside TrackList's own message loop
 * until the list closes, then destroys the pop-up and passes the choice to SelectByUser. Box and
 * pop-up share one ComboState, which the pop-up finds through the combo box's handle. Messages
 * dispatched by that loop, and notifications, can destroy the combo box, so IsWindow must be asked
 * before the state is used again.
 */
#include "platform/controls/combo_box.h"

#include <algorithm>

#include "platform/controls/control_state.h"
#include "platform/controls/control_support.h"
#include "platform/controls/string_list.h"
#include "platform/dialogs/dialog_codes.h"
#include "platform/drawing/gdi_objects.h"
#include "platform/windows/default_proc.h"
#include "platform/windows/message_queue.h"
#include "platform/windows/messages.h"
#include "platform/windows/paint.h"
#include "platform/windows/window.h"

namespace wf {

namespace {

inline constexpr char16_t kListPopupClass[] = u"wf_combo_list";

struct ComboState {
    StringList list;
    HFONT font;
    int fullHeight = 0;  // box and open list together
    bool focused = false;
    bool dropped = false;
    HWND popup;
    // Starts at the selection when the list opens, so it is -1 when nothing is selected; Enter
    // then chooses nothing.
    int hot = -1;  // entry under the pen in the open list
};

int BoxHeight(HWND hwnd, const ComboState& s) {
    return ControlLineHeight(hwnd, s.font) + 6;
}
// PaintPopup computes the same line height plus 2 for its rows. The two must agree, or a tap would
// pick a different entry from the one drawn under it.
int EntryHeight(HWND hwnd, const ComboState& s) {
    return ControlLineHeight(hwnd, s.font) + 2;
}

// Keeps the window at the height of the closed box.
void FitBox(HWND hwnd, const ComboState& s) {
    Rect r;
    GetWindowRect(hwnd, &r);
    Point origin{r.left, r.top};
    // GetWindowRect answers in screen coordinates, but MoveWindow places a child relative to its
    // parent, so the origin is converted for child windows.
    if (const HWND parent = GetParent(hwnd); GetWindowStyle(hwnd) & WS_CHILD) {
        ScreenToClient(parent, &origin);
    }
    const int h = BoxHeight(hwnd, s);
    if (r.Height() != h) {
        MoveWindow(hwnd, origin.x, origin.y, r.Width(), h, true);
    }
}

void PaintBox(HWND hwnd, const ComboState& s) {
    const ControlPaint paint(hwnd, s.font);
    const HDC hdc = paint.Dc();
    Rect c = paint.Client();
    const HBRUSH background = RequestControlColors(hwnd, hdc, WM_CTLCOLORLISTBOX, COLOR_WINDOW);
    const bool enabled = IsWindowEnabled(hwnd);
    // Read after RequestControlColors, so a text colour the parent sets in answer to that request
    // is kept for an enabled box.
    const COLORREF textColor = enabled ? GetTextColor(hdc) : GetSysColor(COLOR_GRAYTEXT);
    FillRect(hdc, &c, background);
    DrawOutline(hdc, c, GetSysColor(COLOR_BTNSHADOW));
    // The arrow takes at most half the box: a width of 20 with a scroll bar width of 13 gives 10.
    const int arrowW = std::min(c.Width() / 2, ScrollBarWidth());
    const Rect arrow{c.right - arrowW, c.top, c.right, c.bottom};
    DrawButtonFace(hdc, arrow, s.dropped);
    DrawArrow(hdc, arrow, ArrowDirection::Down,
              enabled ? GetSysColor(COLOR_BTNTEXT) : GetSysColor(COLOR_GRAYTEXT));
    const Rect field{c.left + 1, c.top + 1, arrow.left, c.bottom - 1};
    if (s.focused) {
        FillColor(hdc, field, GetSysColor(COLOR_HIGHLIGHT));
    }
    if (s.list.Valid(s.list.Selection())) {
        SetBkMode(hdc, TRANSPARENT);
        SetTextColor(hdc, s.focused ? GetSysColor(COLOR_HIGHLIGHTTEXT) : textColor);
        Rect textRect{field.left + 3, field.top, field.right - 1, field.bottom};
        DrawText(hdc, s.list.At(s.list.Selection()).c_str(), -1, &textRect,
                 DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    }
}

// ---- The open list --------------------------------------------------------------

void PaintPopup(HWND popup) {
    // The slot holds the combo box's handle, not a pointer to its state, so the state is looked up
    // afresh at each paint. When there is none, just the empty frame is drawn.
    const HWND combo = HWND::FromParam(reinterpret_cast<std::intptr_t>(GetWindowData(popup)));
    const ComboState* s = ControlStateOf<ComboState>(combo);
    const ControlPaint paint(popup, s != nullptr ? s->font : HFONT{});
    const HDC hdc = paint.Dc();
    Rect c = paint.Client();
    FillColor(hdc, c, GetSysColor(COLOR_WINDOW));
    DrawOutline(hdc, c, GetSysColor(COLOR_3DDKSHADOW));
    if (s != nullptr) {
        const int h = LineHeightOf(hdc) + 2;
        SetBkMode(hdc, TRANSPARENT);
        for (int i = 0; i < s->list.Count(); ++i) {
            const Rect row{c.left + 1, c.top + 1 + i * h, c.right - 1, c.top + 1 + (i + 1) * h};
            const bool hot = i == s->hot;
            if (hot) {
                FillColor(hdc, row, GetSysColor(COLOR_HIGHLIGHT));
            }
            SetTextColor(hdc,
                         hot ? GetSysColor(COLOR_HIGHLIGHTTEXT) : GetSysColor(COLOR_WINDOWTEXT));
            ExtTextOut(hdc, row.left + 3, row.top + 1, ETO_CLIPPED, &row, s->list.At(i).c_str(),
                       -1);
        }
    }
}

// Only painting is handled here; TrackList takes the pen and key messages from the queue before
// they could be dispatched to this window.
LRESULT ListPopupProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        PaintPopup(hwnd);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

// Entry of the open list under a screen point, -1 when none.
int EntryAt(HWND combo, const ComboState& s, Point screen) {
    Rect r;
    GetWindowRect(s.popup, &r);
    if (!r.Contains(screen)) {
        return -1;
    }
    // The 1 skips the top border. With the window at y 100 and entries 18 high, y 137 gives 36 /
    // 18 = 2. The border line itself gives -1 / 18, which truncates to entry 0.
    const int index = (screen.y - r.top - 1) / EntryHeight(combo, s);
    return s.list.Valid(index) ? index : -1;
}

void SetHot(ComboState& s, int index) {
    if (index != s.hot) {
        s.hot = index;
        InvalidateRect(s.popup, nullptr, false);
    }
}

// Pen coordinates are relative to the window named in the message, while EntryAt compares with a
// screen rectangle.
Point ScreenPointOf(const MSG& msg) {
    Point p{GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};
    ClientToScreen(msg.hwnd, &p);
    return p;
}

// Runs the open list until a choice or a cancel; returns the chosen entry
// or -1. The combo box may be destroyed meanwhile (its dialog closed): then
// its state is gone and only the handles are looked at.
int TrackList(HWND combo, ComboState& s) {
    // A copy, because s.popup cannot be read once the combo box is destroyed.
    const HWND popup = s.popup;
    int chosen = -1;
    bool armed = false;  // the opening tap's release does not choose
    SetCapture(popup);
    MSG msg;
    // The order matters: s.dropped may be read only after IsWindow(combo) has shown that the state
    // still exists.
    while (IsWindow(combo) && IsWindow(popup) && s.dropped) {
        if (!GetMessage(&msg)) {
            // The quit message is posted again with its exit code so that the outer message loop
            // ends too.
            PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        switch (msg.message) {
            case WM_LBUTTONDOWN: {
                const int at = EntryAt(combo, s, ScreenPointOf(msg));
                if (at < 0) {
                    s.dropped = false;  // a tap outside (or on the box) closes
                    break;
                }
                armed = true;
                SetHot(s, at);
                break;
            }
            case WM_MOUSEMOVE: {
                const int at = EntryAt(combo, s, ScreenPointOf(msg));
                // Moving off the list keeps the last highlighted entry, and a lift out there
                // leaves the list open.
                if (at >= 0) {
                    armed = true;
                    SetHot(s, at);
                }
                break;
            }
            case WM_LBUTTONUP: {
                const int at = EntryAt(combo, s, ScreenPointOf(msg));
                if (armed && at >= 0) {
                    chosen = at;
                    s.dropped = false;
                }
                break;
            }
            case WM_KEYDOWN:
                if (msg.wParam == VK_ESCAPE) {
                    s.dropped = false;
                } else if (msg.wParam == VK_RETURN || msg.wParam == VK_F4 ||
                           (msg.wParam == VK_UP && GetKeyState(VK_MENU) < 0)) {
                    chosen = s.hot;
                    s.dropped = false;
                } else if (msg.wParam == VK_UP || msg.wParam == VK_DOWN) {
                    const int next = s.hot + (msg.wParam == VK_UP ? -1 : 1);
                    // Without a highlight either arrow goes to entry 0; at the last of 5 entries,
                    // Down gives 5 and is clamped to 4. The inner max keeps the bounds in order if
                    // the list has been emptied meanwhile.
                    SetHot(s, std::clamp(next, 0, std::max(0, s.list.Count() - 1)));
                }
                break;
            default:
                // Other messages still go to their windows, so painting continues while the list
                // is open. This dispatch is where the combo box can disappear.
                if (!IsInputHeldByPopup(msg.message)) {
                    DispatchMessage(&msg);
                }
                break;
        }
    }
    if (GetCapture() == popup) {
        ReleaseCapture();
    }
    return chosen;
}

// A cancelled list passes -1, which Valid rejects, and choosing the current entry again sends
// nothing. The selection is stored before the parent is told, so the handler can read the new one.
void SelectByUser(HWND hwnd, ComboState& s, int index) {
    if (!s.list.Valid(index) || index == s.list.Selection()) {
        return;
    }
    s.list.Select(index);
    Repaint(hwnd);
    NotifyParent(hwnd, CBN_SELCHANGE);
}

void DropDown(HWND hwnd, ComboState& s) {
    // The flag stops a second opening from inside the nested loop. An empty list sends no
    // CBN_DROPDOWN.
    if (s.dropped || s.list.Count() == 0) {
        return;
    }
    RegisterListPopupClass();
    NotifyParent(hwnd, CBN_DROPDOWN);
    Rect box;
    GetWindowRect(hwnd, &box);
    // With fullHeight 120, a box of 22 and entries of 18, 98 / 18 gives 5 rows, so 10 entries get
    // a window 5 * 18 + 2 = 92 high. If the creation height leaves no room, up to 3 rows are shown
    // anyway.
    const int rowsFit = std::max(1, (s.fullHeight - box.Height()) / EntryHeight(hwnd, s));
    const int rows = std::min(s.list.Count(), std::max(rowsFit, std::min(s.list.Count(), 3)));
    const int height = rows * EntryHeight(hwnd, s) + 2;
    const Size screen = GetScreenSize();
    int top = box.bottom;
    // A box from 578 to 622 less 22, that is to 600, on a screen of 640 has no room for 92 pixels
    // below, so the list opens at 578 - 92 = 486.
    if (top + height > screen.cy) {
        top = std::max(0, box.top - height);
    }
    s.hot = s.list.Selection();
    s.dropped = true;
    // The open list never takes the activation: the box keeps the focus,
    // so the keys go on reaching it after a choice.
    s.popup =
        CreateWindow(kListPopupClass, nullptr, WS_POPUP | WS_VISIBLE, box.left, top, box.Width(),
                     height, GetTopLevelWindow(hwnd), 0, nullptr, WS_EX_NOACTIVATE);
    SetWindowData(s.popup, reinterpret_cast<void*>(static_cast<std::intptr_t>(hwnd.ToParam())));
    Repaint(hwnd);
    const HWND popup = s.popup;
    const int chosen = TrackList(hwnd, s);
    DestroyWindow(popup);
    if (!IsWindow(hwnd)) {
        return;  // closed with its dialog: the state is gone
    }
    // Needed after a quit message, which leaves the loop with the flag still set. Clearing the
    // popup handle as well keeps WM_DESTROY from using an old one.
    s.dropped = false;
    s.popup = HWND{};
    Repaint(hwnd);
    NotifyParent(hwnd, CBN_CLOSEUP);
    // The CBN_CLOSEUP handler may have destroyed the box, so its existence is checked again before
    // the choice is applied.
    if (IsWindow(hwnd)) {
        SelectByUser(hwnd, s, chosen);
    }
}

// Matched by position to the fields of StringListMessages, so the order must not change.
constexpr StringListMessages kComboBoxMessages{
    CB_ADDSTRING, CB_INSERTSTRING, CB_DELETESTRING, CB_RESETCONTENT, CB_SETCURSEL,
    CB_GETCURSEL, CB_GETLBTEXT,    CB_GETLBTEXTLEN, CB_GETCOUNT,     CB_FINDSTRINGEXACT};

LRESULT HandleMessage(HWND hwnd, ComboState& s, UINT message, WPARAM wParam, LPARAM lParam) {
    const int index = static_cast<int>(wParam);
    LRESULT answer = 0;
    StringListChange change = StringListChange::Nothing;
    if (AnswerStringListMessage(s.list, kComboBoxMessages, (GetWindowStyle(hwnd) & CBS_SORT) != 0,
                                message, wParam, lParam, &answer, &change)) {
        if (change != StringListChange::Nothing) {
            Repaint(hwnd);
        }
        return answer;
    }
    switch (message) {
        case WM_CREATE: {
            const auto* params = reinterpret_cast<const CreateParams*>(lParam);
            // Saved before FitBox shrinks the window to the closed box; DropDown later works out
            // the rows from it.
            s.fullHeight = params != nullptr ? params->rect.Height() : 0;
            FitBox(hwnd, s);
            return 0;
        }
        case WM_DESTROY:
            // Destroying the pop-up here, together with the box, ends a running TrackList.
            if (s.popup) {
                DestroyWindow(s.popup);
            }
            return 0;
        case WM_SETFONT:
            s.font = HFONT{static_cast<std::uint32_t>(wParam)};
            FitBox(hwnd, s);
            Repaint(hwnd);
            return 0;
        case WM_PAINT:
            PaintBox(hwnd, s);
            return 0;
        case WM_GETDLGCODE:
            return DLGC_WANTARROWS | DLGC_WANTCHARS;
        case WM_LBUTTONDOWN:
            if (GetFocus() != hwnd) {
                SetFocus(hwnd);
            }
            DropDown(hwnd, s);
            return 0;
        case WM_KEYDOWN:
            // F4 and Alt+Down open the list from the keyboard, as on a desktop.
            if (index == VK_F4 || (index == VK_DOWN && GetKeyState(VK_MENU) < 0)) {
                DropDown(hwnd, s);
            } else if (index == VK_UP || index == VK_DOWN) {
                const int sel = s.list.Selection();
                // Stepping past either end is harmless: Up from entry 0 asks for -1, which
                // SelectByUser ignores.
                SelectByUser(hwnd, s, sel < 0 ? 0 : sel + (index == VK_UP ? -1 : 1));
            }
            return 0;
        case CB_SHOWDROPDOWN:
            // Opening returns only after the list has closed again. Closing just clears the flag;
            // the running TrackList sees it on its next pass and DropDown cleans up.
            if (wParam) {
                DropDown(hwnd, s);
            } else {
                s.dropped = false;
            }
            return 1;
        case CB_GETDROPPEDSTATE:
            return s.dropped ? 1 : 0;
        default:
            return DefControlProc(hwnd, message, wParam, lParam, s.font, s.focused);
    }
}

}  // namespace

void RegisterListPopupClass() {
    RegisterClass(WindowClass{0, ListPopupProc, HBRUSH{}, kListPopupClass});
}

LRESULT ComboBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunControlProc<ComboState>(hwnd, message, wParam, lParam, HandleMessage);
}

}  // namespace wf
