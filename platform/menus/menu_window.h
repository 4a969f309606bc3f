// Inside the menus room: the window that shows one open menu level, its
// layout and its hit test.
#pragma once

#include <vector>

#include "platform/drawing/geometry.h"
#include "platform/menus/menu.h"
#include "platform/windows/handles.h"

namespace wf::detail {

// What a menu window shows; kept by the tracking loop, pointed to by the
// window's data.
struct OpenMenu {
    HMENU menu;
    HWND window;
    int hot = -1;            // highlighted item
    std::vector<Rect> rows;  // item rectangles, client coordinates
};

// Measures the items and fills open.rows; returns the window size.
Size LayOutMenu(OpenMenu& open);
// Creates the shown window of an open menu at a screen
// position; owner is the top-level window the menu belongs to.
HWND CreateMenuWindow(OpenMenu& open, Point topLeft, HWND owner);
// Item under a client point, -1 when none.
int MenuItemAt(const OpenMenu& open, Point client);
void SetHotItem(OpenMenu& open, int index);

}  // namespace wf::detail
