/*
 * Shows a StringList as rows of equal height and lets pen, keys, wheel and scroll bar choose an
 * entry or move the view. HandleMessage first offers each message to AnswerStringListMessage, then
 * adjusts the view by the kind of change reported; what is not answered there goes through the
 * switch. Scrolling meets in SetTop, which keeps the first visible entry in range and brings the
 * bar up to date. Choices by pen or key meet in UserSelect, the one place that sends
 * LBN_SELCHANGE, so a selection set by message does not notify the parent from here.
 */
#include "platform/controls/list_box.h"

#include <algorithm>
#include <cstdlib>

#include "platform/controls/control_state.h"
#include "platform/controls/control_support.h"
#include "platform/controls/scroll_bar.h"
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

struct ListBoxState {
    StringList list;
    HFONT font;
    // Index of the first entry shown; SetTop holds it between 0 and the count less the visible
    // rows.
    int top = 0;
    bool focused = false;
    // Stays null without WS_VSCROLL; the rows then take the full width.
    HWND bar;
    // The last tap, for double-tap recognition.
    int lastTapIndex = -1;
    std::uint32_t lastTapTime = 0;
    Point lastTapPoint;
};

// Paint works out the same height from its device context. The two must agree, or a tap would pick
// another row than the one drawn under the pen.
int ItemHeight(HWND hwnd, const ListBoxState& s) {
    return ControlLineHeight(hwnd, s.font) + 2;
}

Rect ItemArea(HWND hwnd, const ListBoxState& s) {
    Rect r;
    GetClientRect(hwnd, &r);
    const int border = (GetWindowStyle(hwnd) & WS_BORDER) ? 1 : 0;
    r = {r.left + border, r.top + border, r.right - border, r.bottom - border};
    if (s.bar) {
        r.right = std::max(r.left, r.right - ScrollBarWidth());
    }
    return r;
}

// Counts whole rows only, but at least 1, so that even a very low box has a page to scroll by.
int VisibleCount(HWND hwnd, const ListBoxState& s) {
    return std::max(1, ItemArea(hwnd, s).Height() / ItemHeight(hwnd, s));
}

void UpdateBar(HWND hwnd, ListBoxState& s) {
    if (!s.bar) {
        return;
    }
    SCROLLINFO info;
    info.fMask = SIF_ALL;
    // The last index, not the count: for 20 entries with 5 visible the bar gets 19 and a page of
    // 5, so its last position is 19 - 4 = 15, the same limit SetTop uses.
    info.nMax = std::max(0, s.list.Count() - 1);
    info.nPage = static_cast<UINT>(VisibleCount(hwnd, s));
    info.nPos = s.top;
    SetScrollInfo(s.bar, SB_CTL, &info, true);
}

void SetTop(HWND hwnd, ListBoxState& s, int top) {
    const int last = std::max(0, s.list.Count() - VisibleCount(hwnd, s));
    top = std::clamp(top, 0, last);
    if (top != s.top) {
        s.top = top;
        Repaint(hwnd);
    }
    // Done even when the top stays, since the number of entries or of visible rows may be what
    // changed.
    UpdateBar(hwnd, s);
}

// Scrolls no further than needed: with 5 rows visible from 0, selecting entry 7 makes 3 the top,
// so 7 becomes the last full row. With no selection the current top is only checked against its
// range.
void ShowSelection(HWND hwnd, ListBoxState& s) {
    const int sel = s.list.Selection();
    const int visible = VisibleCount(hwnd, s);
    if (sel >= 0 && sel < s.top) {
        SetTop(hwnd, s, sel);
    } else if (sel >= s.top + visible) {
        SetTop(hwnd, s, sel - visible + 1);
    } else {
        SetTop(hwnd, s, s.top);
    }
}

void Changed(HWND hwnd, ListBoxState& s) {
    SetTop(hwnd, s, s.top);
    Repaint(hwnd);
}

void Paint(HWND hwnd, ListBoxState& s) {
    const ControlPaint paint(hwnd, s.font);
    const HDC hdc = paint.Dc();
    Rect client = paint.Client();
    const HBRUSH background = RequestControlColors(hwnd, hdc, WM_CTLCOLORLISTBOX, COLOR_WINDOW);
    // Read before the loop, which sets the text color anew for each row.
    const COLORREF textColor =
        IsWindowEnabled(hwnd) ? GetTextColor(hdc) : GetSysColor(COLOR_GRAYTEXT);
    FillRect(hdc, &client, background);
    if (GetWindowStyle(hwnd) & WS_BORDER) {
        DrawOutline(hdc, client, GetSysColor(COLOR_BTNSHADOW));
    }
    const Rect area = ItemArea(hwnd, s);
    const int h = LineHeightOf(hdc) + 2;
    for (int i = s.top; i < s.list.Count(); ++i) {
        const int y = area.top + (i - s.top) * h;
        if (y >= area.bottom) {
            break;
        }
        // The last row may stick out below the area; cutting it here also limits its highlight and
        // text.
        const Rect row = Intersect({area.left, y, area.right, y + h}, area);
        const bool selected = i == s.list.Selection();
        if (selected) {
            FillColor(hdc, row, GetSysColor(COLOR_HIGHLIGHT));
        }
        SetBkMode(hdc, TRANSPARENT);
        SetTextColor(hdc, selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : textColor);
        ExtTextOut(hdc, area.left + 3, y + 1, ETO_CLIPPED, &row, s.list.At(i).c_str(), -1);
        if (selected && s.focused) {
            DrawOutline(hdc, row, GetSysColor(COLOR_3DDKSHADOW));
        }
    }
}

bool Notifies(HWND hwnd) {
    return (GetWindowStyle(hwnd) & LBS_NOTIFY) != 0;
}

void UserSelect(HWND hwnd, ListBoxState& s, int index) {
    // Choosing the selected entry again is no change, so it sends no LBN_SELCHANGE.
    if (!s.list.Valid(index) || index == s.list.Selection()) {
        return;
    }
    s.list.Select(index);
    ShowSelection(hwnd, s);
    Repaint(hwnd);
    if (Notifies(hwnd)) {
        NotifyParent(hwnd, LBN_SELCHANGE);
    }
}

void PenDown(HWND hwnd, ListBoxState& s, Point p) {
    if (GetFocus() != hwnd) {
        SetFocus(hwnd);
    }
    const Rect area = ItemArea(hwnd, s);
    if (!area.Contains(p)) {
        return;
    }
    // With top 3 and rows 16 high, a tap 40 below the area's edge is entry 3 + 40 / 16 = 5.
    const int index = s.top + (p.y - area.top) / ItemHeight(hwnd, s);
    if (!s.list.Valid(index)) {
        return;
    }
    const std::uint32_t now = GetTickCount();
    // The unsigned difference stays right when the tick count wraps: from 0xFFFFFF9C to 0x64 is
    // 200 ms.
    const bool doubleTap = index == s.lastTapIndex && now - s.lastTapTime <= kDoubleTapMs &&
                           std::abs(p.x - s.lastTapPoint.x) <= kDoubleTapSlop &&
                           std::abs(p.y - s.lastTapPoint.y) <= kDoubleTapSlop;
    // Selects first, so that LBN_SELCHANGE, if due, reaches the parent before LBN_DBLCLK.
    UserSelect(hwnd, s, index);
    if (doubleTap) {
        // Forgets the tap, so a quick third one starts a new pair instead of making a second
        // double tap.
        s.lastTapIndex = -1;
        if (Notifies(hwnd)) {
            NotifyParent(hwnd, LBN_DBLCLK);
        }
        return;
    }
    s.lastTapIndex = index;
    s.lastTapTime = now;
    s.lastTapPoint = p;
}

void Scroll(HWND hwnd, ListBoxState& s, int code, int thumb) {
    int top = s.top;
    if (TopRowForScrollCode(code, thumb, s.top, VisibleCount(hwnd, s), s.list.Count(), &top)) {
        SetTop(hwnd, s, top);
    }
}

void Resize(HWND hwnd, ListBoxState& s) {
    if (s.bar) {
        PlaceOwnScrollBar(hwnd, s.bar);
    }
    // A taller box can leave the top too far down: with 20 entries, going from 5 to 8 visible rows
    // lowers the last top from 15 to 12.
    Changed(hwnd, s);
}

constexpr StringListMessages kListBoxMessages{
    LB_ADDSTRING, LB_INSERTSTRING, LB_DELETESTRING, LB_RESETCONTENT, LB_SETCURSEL,
    LB_GETCURSEL, LB_GETTEXT,      LB_GETTEXTLEN,   LB_GETCOUNT,     LB_FINDSTRINGEXACT};

LRESULT HandleMessage(HWND hwnd, ListBoxState& s, UINT message, WPARAM wParam, LPARAM lParam) {
    const int index = static_cast<int>(wParam);
    LRESULT answer = 0;
    StringListChange change = StringListChange::Nothing;
    if (AnswerStringListMessage(s.list, kListBoxMessages, (GetWindowStyle(hwnd) & LBS_SORT) != 0,
                                message, wParam, lParam, &answer, &change)) {
        if (message == LB_RESETCONTENT) {
            s.top = 0;
        }
        if (change == StringListChange::Entries) {
            Changed(hwnd, s);
        } else if (change == StringListChange::Selection) {
            ShowSelection(hwnd, s);
            Repaint(hwnd);
        }
        return answer;
    }
    switch (message) {
        case WM_CREATE:
            if (GetWindowStyle(hwnd) & WS_VSCROLL) {
                s.bar = CreateOwnScrollBar(hwnd);
            }
            return 0;
        case WM_SIZE:
            Resize(hwnd, s);
            return 0;
        case WM_SETFONT:
            s.font = HFONT{static_cast<std::uint32_t>(wParam)};
            // Another font changes the row height and with it the number of visible rows, so the
            // top is checked again.
            Changed(hwnd, s);
            return 0;
        case WM_PAINT:
            Paint(hwnd, s);
            return 0;
        case WM_GETDLGCODE:
            return DLGC_WANTARROWS | DLGC_WANTCHARS;
        case WM_LBUTTONDOWN:
            PenDown(hwnd, s, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
            return 0;
        case WM_KEYDOWN:
            if (index == VK_UP || index == VK_DOWN) {
                const int sel = s.list.Selection();
                // With nothing selected either arrow takes entry 0. The ends need no test here,
                // because UserSelect turns away an index that is not valid.
                UserSelect(hwnd, s, sel < 0 ? 0 : sel + (index == VK_UP ? -1 : 1));
            }
            return 0;
        case WM_VSCROLL:
            if (HWND::FromParam(lParam) == s.bar) {
                Scroll(hwnd, s, LOWORD(wParam), HIWORD(wParam));
            }
            return 0;
        case WM_MOUSEWHEEL:
            SetTop(hwnd, s, s.top + WheelRows(wParam));
            return 0;
        case LB_GETTOPINDEX:
            return s.top;
        case LB_SETTOPINDEX:
            SetTop(hwnd, s, index);
            return 0;
        case LB_GETITEMHEIGHT:
            return ItemHeight(hwnd, s);
        default:
            return DefControlProc(hwnd, message, wParam, lParam, s.font, s.focused);
    }
}

}  // namespace

LRESULT ListBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunControlProc<ListBoxState>(hwnd, message, wParam, lParam, HandleMessage);
}

}  // namespace wf
