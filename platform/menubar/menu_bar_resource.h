// The menu bar as resource data: its buttons and its menu.
//
// A button with `submenu` >= 0 opens that top-level entry of the menu as
// its drop-down; the shell takes the menu's entry `submenu` (a sub-menu).
#pragma once

#include <cstdint>
#include <span>

#include "platform/menus/menu_resource.h"

namespace wf {

inline constexpr std::uint8_t TBSTATE_CHECKED = 0x01;
inline constexpr std::uint8_t TBSTATE_PRESSED = 0x02;
inline constexpr std::uint8_t TBSTATE_ENABLED = 0x04;
inline constexpr std::uint8_t TBSTATE_HIDDEN = 0x08;

inline constexpr std::uint8_t TBSTYLE_BUTTON = 0x00;
inline constexpr std::uint8_t TBSTYLE_DROPDOWN = 0x08;
inline constexpr std::uint8_t TBSTYLE_AUTOSIZE = 0x10;

struct MenuBarButtonResource {
    int command = 0;
    std::uint8_t state = TBSTATE_ENABLED;
    std::uint8_t style = TBSTYLE_BUTTON | TBSTYLE_AUTOSIZE;
    int stringId = 0;  // the text's string resource, kept for reference
    const char16_t* text = u"";
    int submenu = -1;  // entry of `menu` that drops down, -1: a plain button
};

struct MenuBarResource {
    int id = 0;
    std::span<const MenuResourceItem> menu;
    std::span<const MenuBarButtonResource> buttons;
};

// False when the id is taken or the table is full; the resource must
// outlive its registration (resources are static data).
bool RegisterMenuBarResource(const MenuBarResource* resource);
const MenuBarResource* FindMenuBarResource(int id);
void ResetMenuBarResourcesForTests();

}  // namespace wf
