// Menus as resource data: a tree of items that LoadMenuIndirect turns into
// a live menu.
#pragma once

#include <span>

#include "platform/menus/menu.h"

namespace wf {

struct MenuResourceItem {
    UINT flags = MF_STRING;  // MF_SEPARATOR, MF_GRAYED; MF_POPUP is implied by `popup`
    UINT id = 0;
    const char16_t* text = u"";
    std::span<const MenuResourceItem> popup{};
};

// A menu holding the items, each non-empty `popup` a sub-menu; null when
// the menu table is full.
HMENU LoadMenuIndirect(std::span<const MenuResourceItem> items);

}  // namespace wf
