// Inside the menus room: the table the menu handles point into.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/menus/menu.h"

namespace wf::detail {

struct MenuItem {
    UINT flags = 0;  // MF_GRAYED, MF_DISABLED, MF_CHECKED, MF_POPUP, MF_SEPARATOR
    UINT id = 0;
    HMENU submenu;
    std::u16string text;

    bool IsSeparator() const { return (flags & MF_SEPARATOR) != 0; }
    bool IsEnabled() const { return (flags & (MF_GRAYED | MF_DISABLED)) == 0; }
};

struct MenuRecord {
    bool inUse = false;
    std::uint16_t generation = 1;
    std::vector<MenuItem> items;
};

inline std::array<MenuRecord, kMaxMenus> Menus;

MenuRecord* FindMenu(HMENU menu);

}  // namespace wf::detail
