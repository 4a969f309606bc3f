/*
 * Lays out, draws and switches a row of labelled tabs, leaving the pages to the parent. Layout
 * runs from Strip through FitWidths to TabRects, which both Paint and the tap handling use. Taps,
 * the Left and Right keys and the two selecting messages all end in Select, which checks the
 * index, asks the parent if notifying, stores the new selection and repaints the strip. Labels and
 * selection live in one TabState per control, handed to HandleMessage by RunControlProc.
 */
#include "platform/controls/tab_control.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/controls/control_state.h"
#include "platform/controls/control_support.h"
#include "platform/dialogs/dialog_codes.h"
#include "platform/drawing/gdi_objects.h"
#include "platform/windows/default_proc.h"
#include "platform/windows/message_queue.h"
#include "platform/windows/messages.h"
#include "platform/windows/paint.h"
#include "platform/windows/window.h"

namespace wf {

namespace {

// The selection is -1 exactly while there are no tabs: the first insertion makes it 0, and
// TCM_DELETEALLITEMS resets both together.
struct TabState {
    std::vector<std::u16string> tabs;
    int selection = -1;
    HFONT font;
    bool focused = false;
};

bool AtBottom(HWND hwnd) {
    return (GetWindowStyle(hwnd) & TCS_BOTTOM) != 0;
}

int StripHeight(HWND hwnd, const TabState& s) {
    return ControlLineHeight(hwnd, s.font) + 6;
}

Rect Strip(HWND hwnd, const TabState& s) {
    Rect c;
    GetClientRect(hwnd, &c);
    // Capped at the client height, so the strip never reaches outside a control shorter than one
    // line.
    const int h = std::min(StripHeight(hwnd, s), c.Height());
    return AtBottom(hwnd) ? Rect{c.left, c.bottom - h, c.right, c.bottom}
                          : Rect{c.left, c.top, c.right, c.top + h};
}

// Widths of the tabs in `room` pixels: each its text's when they all fit;
// otherwise the narrow ones keep theirs and the wider ones share what is
// left alike, so that no label is cut that need not be.
std::vector<int> FitWidths(std::vector<int> wanted, int room) {
    int total = 0;
    for (int w : wanted) {
        total += w;
    }
    if (total <= room || wanted.empty()) {
        return wanted;
    }
    // Takes the tabs narrowest first: one that fits within an even share keeps its width, and what
    // it leaves over raises the share of the rest. For widths 20, 60 and 80 in 121 pixels, 20
    // passes (3 x 20 is within 121) and leaves 101 for two; 60 does not (2 x 60 is 120), so the
    // share is 50 with 1 pixel extra and the result is 20, 51, 50.
    std::vector<int> ascending = wanted;
    std::sort(ascending.begin(), ascending.end());
    int left = std::max(room, 0);
    int wide = static_cast<int>(ascending.size());
    for (int w : ascending) {
        if (w * wide > left) {
            break;
        }
        left -= w;
        --wide;
    }
    // The loop stops before wide reaches 0, because positive widths whose total exceeds the room
    // cannot all pass.
    const int share = left / wide;
    int extra = left - share * wide;  // spread one pixel at a time
    for (int& w : wanted) {
        if (w > share) {
            w = share + (extra > 0 ? 1 : 0);
            extra = std::max(extra - 1, 0);
        }
    }
    return wanted;
}

// Tab rectangles along the strip, sized by FitWidths.
std::vector<Rect> TabRects(HWND hwnd, const TabState& s) {
    // Computed anew on each call from the present labels, font and size, so painting and hit
    // testing agree and no stored widths need refreshing when a label changes.
    const Rect strip = Strip(hwnd, s);
    std::vector<int> widths;
    const ControlFontContext dc(hwnd, s.font);
    for (const std::u16string& t : s.tabs) {
        Size size;
        GetTextExtentPoint32(dc.Get(), t.c_str(), static_cast<int>(t.size()), &size);
        widths.push_back(size.cx + 10);
    }
    widths = FitWidths(std::move(widths), strip.Width());
    std::vector<Rect> rects;
    int x = strip.left;
    for (int w : widths) {
        rects.push_back({x, strip.top, x + w, strip.bottom});
        x += w;
    }
    return rects;
}

void Paint(HWND hwnd, const TabState& s) {
    const ControlPaint paint(hwnd, s.font);
    const HDC hdc = paint.Dc();
    Rect c = paint.Client();
    const Rect strip = Strip(hwnd, s);
    // The page area is drawn only where it was damaged: the parent's page
    // controls lie over it.
    const Rect page = AtBottom(hwnd) ? Rect{c.left, c.top, c.right, strip.top + 1}
                                     : Rect{c.left, strip.bottom - 1, c.right, c.bottom};
    // The page overlaps the strip by one row, which carries the frame line between them. A top
    // strip in rows 0 to 19 puts the page's first row at 19, so invalidating the strip alone also
    // brings this line back.
    if (Overlaps(paint.Damage(), page)) {
        FillColor(hdc, page, GetSysColor(COLOR_WINDOW));
        DrawOutline(hdc, page, GetSysColor(COLOR_BTNSHADOW));
    }
    // Leaves out the shared row, or the frame line just drawn would be erased.
    FillColor(hdc,
              {strip.left, AtBottom(hwnd) ? strip.top + 1 : strip.top, strip.right,
               AtBottom(hwnd) ? strip.bottom : strip.bottom - 1},
              GetSysColor(COLOR_WINDOW));
    const std::vector<Rect> rects = TabRects(hwnd, s);
    SetBkMode(hdc, TRANSPARENT);
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const bool selected = static_cast<int>(i) == s.selection;
        Rect r = rects[i];
        if (!selected) {
            // Unselected tabs sit a little back from the page.
            r = AtBottom(hwnd) ? Rect{r.left, r.top + 2, r.right, r.bottom - 1}
                               : Rect{r.left, r.top + 1, r.right, r.bottom - 2};
        }
        FillColor(hdc, r, selected ? GetSysColor(COLOR_WINDOW) : GetSysColor(COLOR_BTNFACE));
        DrawOutline(hdc, r, GetSysColor(COLOR_BTNSHADOW));
        if (selected) {
            // Open towards the page.
            const int edge = AtBottom(hwnd) ? r.top : r.bottom - 1;
            // Must follow the outline, because it overwrites the outline's page-side edge between
            // the two corner pixels, which is also where the frame line runs.
            FillColor(hdc, {r.left + 1, edge, r.right - 1, edge + 1}, GetSysColor(COLOR_WINDOW));
        }
        SetTextColor(hdc, GetSysColor(COLOR_WINDOWTEXT));
        Rect textRect{r.left + 2, r.top, r.right - 2, r.bottom};
        const std::u16string& t = s.tabs[i];
        DrawText(hdc, t.c_str(), static_cast<int>(t.size()), &textRect,
                 DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
        if (selected && s.focused) {
            DrawOutline(hdc, {r.left + 2, r.top + 2, r.right - 2, r.bottom - 2},
                        GetSysColor(COLOR_BTNSHADOW));
        }
    }
}

LRESULT Notify(HWND hwnd, int code) {
    // The header can live on the stack because SendMessage returns only after the parent has
    // handled it. The parent's answer is passed back, and Select takes a nonzero one to
    // TCN_SELCHANGING as a refusal.
    NMHDR header{hwnd, static_cast<std::uintptr_t>(GetDlgCtrlID(hwnd)), code};
    return SendMessage(GetParent(hwnd), WM_NOTIFY, static_cast<WPARAM>(GetDlgCtrlID(hwnd)),
                       reinterpret_cast<LPARAM>(&header));
}

void RedrawStrip(HWND hwnd, const TabState& s) {
    const Rect strip = Strip(hwnd, s);
    InvalidateRect(hwnd, &strip, false);
}

// Returns the previous selection.
int Select(HWND hwnd, TabState& s, int index, bool notify) {
    const int previous = s.selection;
    // An index that names no tab changes nothing and sends nothing, which is also what stops the
    // Right key at the last tab.
    if (index < 0 || index >= static_cast<int>(s.tabs.size())) {
        return -1;
    }
    if (index == previous) {
        return previous;
    }
    if (notify && Notify(hwnd, TCN_SELCHANGING) != 0) {
        return previous;  // the parent refused
    }
    // Stored before TCN_SELCHANGE, so a parent that sends TCM_GETCURSEL from its handler gets the
    // new tab; during TCN_SELCHANGING it still gets the old one.
    s.selection = index;
    RedrawStrip(hwnd, s);
    if (notify) {
        Notify(hwnd, TCN_SELCHANGE);
    }
    return previous;
}

void KeyDown(HWND hwnd, TabState& s, int key) {
    NMTCKEYDOWN info;
    info.hdr = {hwnd, static_cast<std::uintptr_t>(GetDlgCtrlID(hwnd)), TCN_KEYDOWN};
    info.wVKey = static_cast<std::uint16_t>(key);
    SendMessage(GetParent(hwnd), WM_NOTIFY, static_cast<WPARAM>(GetDlgCtrlID(hwnd)),
                reinterpret_cast<LPARAM>(&info));
    // The parent can destroy the control while it handles the key, and then there is no selection
    // left to move.
    if (!IsWindow(hwnd)) {
        return;
    }
    if (key == VK_LEFT && s.selection > 0) {
        Select(hwnd, s, s.selection - 1, true);
    } else if (key == VK_RIGHT) {
        Select(hwnd, s, s.selection + 1, true);
    }
}

LRESULT GetItem(const TabState& s, int index, TCITEM* item) {
    if (item == nullptr || index < 0 || index >= static_cast<int>(s.tabs.size())) {
        return 0;
    }
    if ((item->mask & TCIF_TEXT) && item->pszText != nullptr && item->cchTextMax > 0) {
        const std::u16string& t = s.tabs[static_cast<std::size_t>(index)];
        // cchTextMax counts the terminator: "General" into a buffer of 5 gives "Gene" and a zero.
        const int n = std::min(static_cast<int>(t.size()), item->cchTextMax - 1);
        std::copy_n(t.data(), n, item->pszText);
        item->pszText[n] = 0;
    }
    return 1;
}

LRESULT HandleMessage(HWND hwnd, TabState& s, UINT message, WPARAM wParam, LPARAM lParam) {
    const int index = static_cast<int>(wParam);
    switch (message) {
        case WM_SETFONT:
            s.font = HFONT{static_cast<std::uint32_t>(wParam)};
            Repaint(hwnd);
            return 0;
        case WM_GETFONT:
            return s.font.value;
        case WM_PAINT:
            Paint(hwnd, s);
            return 0;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            s.focused = message == WM_SETFOCUS;
            RedrawStrip(hwnd, s);
            return 0;
        case WM_GETDLGCODE:
            return DLGC_WANTARROWS;
        case WM_LBUTTONDOWN: {
            const Point p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            const std::vector<Rect> rects = TabRects(hwnd, s);
            for (std::size_t i = 0; i < rects.size(); ++i) {
                if (rects[i].Contains(p)) {
                    if (GetFocus() != hwnd) {
                        SetFocus(hwnd);
                    }
                    Select(hwnd, s, static_cast<int>(i), true);
                    break;
                }
            }
            return 0;
        }
        case WM_KEYDOWN:
            KeyDown(hwnd, s, index);
            return 0;
        case TCM_INSERTITEM: {
            const auto* item = reinterpret_cast<const TCITEM*>(lParam);
            // An index past the end appends and a negative one inserts at the front.
            const int at = std::clamp(index, 0, static_cast<int>(s.tabs.size()));
            std::u16string text;
            if (item != nullptr && (item->mask & TCIF_TEXT) && item->pszText != nullptr) {
                text = item->pszText;
            }
            s.tabs.insert(s.tabs.begin() + at, std::move(text));
            if (s.selection < 0) {
                s.selection = 0;  // the first tab is selected from the start
            } else if (s.selection >= at && s.tabs.size() > 1) {
                // Keeps the same tab selected when a new one goes in at or before it: selection 1
                // and an insertion at 1 give 2.
                ++s.selection;
            }
            RedrawStrip(hwnd, s);
            return at;
        }
        case TCM_SETITEM: {
            const auto* item = reinterpret_cast<const TCITEM*>(lParam);
            if (item == nullptr || index < 0 || index >= static_cast<int>(s.tabs.size())) {
                return 0;
            }
            if ((item->mask & TCIF_TEXT) && item->pszText != nullptr) {
                s.tabs[static_cast<std::size_t>(index)] = item->pszText;
            }
            RedrawStrip(hwnd, s);
            return 1;
        }
        case TCM_GETITEM:
            return GetItem(s, index, reinterpret_cast<TCITEM*>(lParam));
        case TCM_GETITEMCOUNT:
            return static_cast<LRESULT>(s.tabs.size());
        case TCM_DELETEALLITEMS:
            s.tabs.clear();
            s.selection = -1;
            RedrawStrip(hwnd, s);
            return 1;
        // Focus and selection are one index here, so both queries give the same answer.
        case TCM_GETCURSEL:
        case TCM_GETCURFOCUS:
            return s.selection;
        case TCM_SETCURSEL:
            return Select(hwnd, s, index, false);
        case TCM_SETCURFOCUS:
            Select(hwnd, s, index, true);
            return 0;
        default:
            return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

}  // namespace

LRESULT TabControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunControlProc<TabState>(hwnd, message, wParam, lParam, HandleMessage);
}

}  // namespace wf
