/*
 * Shows one level of a pop-up menu in its own window. LayOutMenu measures the items into
 * open.rows, and PaintMenu and MenuItemAt both work from those rectangles, so what is drawn and
 * what is hit agree. CreateMenuWindow does the layout, creates the window and stores a pointer to
 * the OpenMenu in its data, where painting finds it. The window procedure handles only painting
 * itself; the tracking loop takes pen and keys and moves the highlight through SetHotItem.
 */
#include "platform/menus/menu_window.h"

#include <algorithm>

#include "platform/controls/control_support.h"
#include "platform/drawing/gdi_objects.h"
#include "platform/menus/menu_table.h"
#include "platform/windows/default_proc.h"
#include "platform/windows/messages.h"
#include "platform/windows/paint.h"
#include "platform/windows/window.h"

namespace wf::detail {

namespace {

inline constexpr char16_t kMenuWindowClass[] = u"wf_popup_menu";

int Padding() {
    // Half the font height, but at least 4: a height of 12 gives 6, a height of 6 gives 4.
    return std::max(4, UiFontPixelHeight() / 2);
}

void PaintMenu(HWND hwnd) {
    const auto* open = static_cast<const OpenMenu*>(GetWindowData(hwnd));
    const ControlPaint paint(hwnd, GetUiFont());
    const HDC hdc = paint.Dc();
    const Rect& c = paint.Client();
    FillColor(hdc, c, GetSysColor(COLOR_WINDOW));
    DrawOutline(hdc, c, GetSysColor(COLOR_3DDKSHADOW));
    const MenuRecord* menu = open ? FindMenu(open->menu) : nullptr;
    if (menu != nullptr) {
        SetBkMode(hdc, TRANSPARENT);
        // Both bounds are needed, because items may be added or removed after the rows were laid
        // out.
        for (std::size_t i = 0; i < open->rows.size() && i < menu->items.size(); ++i) {
            const MenuItem& item = menu->items[i];
            const Rect& row = open->rows[i];
            if (item.IsSeparator()) {
                const int y = row.top + row.Height() / 2;
                FillColor(hdc, {row.left + 2, y, row.right - 2, y + 1},
                          GetSysColor(COLOR_BTNSHADOW));
                continue;
            }
            const bool hot = static_cast<int>(i) == open->hot;
            if (hot) {
                FillColor(hdc, row, GetSysColor(COLOR_HIGHLIGHT));
            }
            COLORREF color = hot ? GetSysColor(COLOR_HIGHLIGHTTEXT) : GetSysColor(COLOR_WINDOWTEXT);
            // Tested after the highlight, so a disabled item keeps its grey text even when it is
            // hot.
            if (!item.IsEnabled()) {
                color = GetSysColor(COLOR_GRAYTEXT);
            }
            SetTextColor(hdc, color);
            Rect text{row.left + Padding() * 2, row.top, row.right - Padding() * 2, row.bottom};
            DrawText(hdc, item.text.c_str(), -1, &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
            if (item.flags & MF_POPUP) {
                const int a = row.Height();
                DrawArrow(hdc, {row.right - a, row.top, row.right - Padding() / 2, row.bottom},
                          ArrowDirection::Right, color);
            }
        }
    }
}

LRESULT MenuWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        PaintMenu(hwnd);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

}  // namespace

Size LayOutMenu(OpenMenu& open) {
    open.rows.clear();
    const MenuRecord* menu = FindMenu(open.menu);
    if (menu == nullptr) {
        return {};
    }
    const HDC measure = CreateCompatibleDC(HDC{});
    const HGDIOBJ oldFont = SelectObject(measure, GetUiFont());
    const int line = LineHeightOf(measure);
    int width = line * 4;
    for (const MenuItem& item : menu->items) {
        Size size;
        GetTextExtentPoint32(measure, item.text.c_str(), static_cast<int>(item.text.size()), &size);
        width = std::max(width, size.cx + Padding() * 4 + line);
    }
    SelectObject(measure, oldFont);
    DeleteDC(measure);
    int y = 1;
    for (const MenuItem& item : menu->items) {
        const int h = item.IsSeparator() ? std::max(5, line / 2) : line + Padding();
        open.rows.push_back({1, y, width - 1, y + h});
        y += h;
    }
    return {width, y + 1};
}

HWND CreateMenuWindow(OpenMenu& open, Point topLeft, HWND owner) {
    RegisterClass(WindowClass{0, MenuWindowProc, HBRUSH{}, kMenuWindowClass});
    const Size size = LayOutMenu(open);
    // A menu never takes the activation: when it closes, keys go on to the
    // window that was active before it.
    open.window = CreateWindow(kMenuWindowClass, nullptr, WS_POPUP | WS_VISIBLE, topLeft.x,
                               topLeft.y, size.cx, size.cy, owner, 0, nullptr, WS_EX_NOACTIVATE);
    // The window keeps this address, so `open` must neither move nor die before the window is
    // destroyed.
    SetWindowData(open.window, &open);
    return open.window;
}

int MenuItemAt(const OpenMenu& open, Point client) {
    for (std::size_t i = 0; i < open.rows.size(); ++i) {
        if (open.rows[i].Contains(client)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void SetHotItem(OpenMenu& open, int index) {
    // Pen moves within one row leave the index as it was and cause no repaint.
    if (open.hot != index) {
        open.hot = index;
        InvalidateRect(open.window, nullptr, false);
    }
}

}  // namespace wf::detail
