/*
 * Keeps menus as records in a fixed table and implements the menu calls on them. A handle names a
 * slot and its generation, and each call resolves it anew, so a stale handle is refused. Items are
 * then found by position or by command through FindItem. A sub-menu is a record of its own, tied
 * to its parent only by the handle in an MF_POPUP item, and destroying the parent destroys it too.
 */
#include "platform/menus/menu.h"

#include <algorithm>

#include "platform/menus/menu_table.h"
#include "platform/system/state_reset.h"
#include "platform/windows/slot_handle.h"

namespace wf {

using detail::MenuItem;
using detail::MenuRecord;
using detail::Menus;

namespace detail {

MenuRecord* FindMenu(HMENU menu) {
    return FindSlot(Menus, menu);
}

}  // namespace detail

namespace {

// An item found by command or position, with the menu that holds it.
struct ItemRef {
    // Pointer and index hold only until the item list changes; use them before any insertion or
    // removal.
    MenuRecord* menu = nullptr;
    int index = -1;
    MenuItem* Get() const { return menu ? &menu->items[static_cast<std::size_t>(index)] : nullptr; }
};

// Looks through the menu's own items before going into sub-menus, so a command here wins over the
// same one deeper down. Separators and sub-menu entries never match, as they carry no command.
ItemRef FindByCommand(MenuRecord* menu, UINT id, int depth) {
    // The depth limit ends the search when a menu has been put inside itself, which nothing
    // prevents on insertion.
    if (menu == nullptr || depth > kMaxMenus) {
        return {};
    }
    for (int i = 0; i < static_cast<int>(menu->items.size()); ++i) {
        const MenuItem& item = menu->items[static_cast<std::size_t>(i)];
        if (!(item.flags & MF_POPUP) && !item.IsSeparator() && item.id == id) {
            return {menu, i};
        }
    }
    for (const MenuItem& item : menu->items) {
        if (item.flags & MF_POPUP) {
            if (ItemRef found = FindByCommand(detail::FindMenu(item.submenu), id, depth + 1);
                found.menu) {
                return found;
            }
        }
    }
    return {};
}

ItemRef FindItem(HMENU menu, UINT item, UINT flags) {
    MenuRecord* r = detail::FindMenu(menu);
    if (r == nullptr) {
        return {};
    }
    // A position counts in this menu alone, from 0: in a menu of three items, 3 is not found. A
    // command is also searched in the sub-menus.
    if (flags & MF_BYPOSITION) {
        return item < r->items.size() ? ItemRef{r, static_cast<int>(item)} : ItemRef{};
    }
    return FindByCommand(r, item, 0);
}

HMENU AllocateMenu() {
    // Slot 0 is never handed out. When all the others are in use the result is an empty handle.
    for (int i = 1; i < kMaxMenus; ++i) {
        MenuRecord& r = Menus[static_cast<std::size_t>(i)];
        if (!r.inUse) {
            r.inUse = true;
            r.items.clear();
            return detail::SlotHandle<HMENU>(i, r.generation);
        }
    }
    return {};
}

bool MakeItem(UINT flags, std::uintptr_t idOrMenu, const char16_t* text, MenuItem* item) {
    // Only these bits describe the item; the rest, such as MF_BYPOSITION, concern the call and are
    // dropped.
    item->flags = flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_POPUP | MF_SEPARATOR);
    if (flags & MF_SEPARATOR) {
        return true;
    }
    if (flags & MF_POPUP) {
        // The handle must name a live menu, or the item is refused.
        item->submenu = HMENU::FromParam(idOrMenu);
        if (detail::FindMenu(item->submenu) == nullptr) {
            return false;
        }
    } else {
        item->id = static_cast<UINT>(idOrMenu);
    }
    item->text = text != nullptr ? text : u"";
    return true;
}

}  // namespace

HMENU CreatePopupMenu() {
    return AllocateMenu();
}
HMENU CreateMenu() {
    return AllocateMenu();
}

bool IsMenu(HMENU menu) {
    return detail::FindMenu(menu) != nullptr;
}

bool DestroyMenu(HMENU menu) {
    MenuRecord* r = detail::FindMenu(menu);
    if (r == nullptr) {
        return false;
    }
    // The items are taken out and the slot is cleared before the sub-menus are destroyed. A menu
    // that contains itself is then already gone when the recursion meets it again, so the
    // recursion ends.
    const std::vector<MenuItem> items = std::move(r->items);
    detail::ClearSlot(*r);
    for (const MenuItem& item : items) {
        if (item.flags & MF_POPUP) {
            DestroyMenu(item.submenu);
        }
    }
    return true;
}

bool AppendMenu(HMENU menu, UINT flags, std::uintptr_t idOrMenu, const char16_t* text) {
    MenuRecord* r = detail::FindMenu(menu);
    MenuItem item;
    if (r == nullptr || !MakeItem(flags, idOrMenu, text, &item)) {
        return false;
    }
    r->items.push_back(std::move(item));
    return true;
}

bool InsertMenu(HMENU menu, UINT item, UINT flags, std::uintptr_t idOrMenu, const char16_t* text) {
    MenuItem made;
    if (!MakeItem(flags, idOrMenu, text, &made)) {
        return false;
    }
    if (flags & MF_BYPOSITION) {
        MenuRecord* r = detail::FindMenu(menu);
        if (r == nullptr) {
            return false;
        }
        // A position past the end appends instead of failing.
        const std::size_t at = std::min<std::size_t>(item, r->items.size());
        r->items.insert(r->items.begin() + static_cast<std::ptrdiff_t>(at), std::move(made));
        return true;
    }
    const ItemRef ref = FindItem(menu, item, flags);
    if (ref.menu == nullptr) {
        return false;
    }
    // Goes in before the item with that command, which may lie in a sub-menu; an unknown command
    // has failed above.
    ref.menu->items.insert(ref.menu->items.begin() + ref.index, std::move(made));
    return true;
}

// Detaches the item but leaves its sub-menu alive, so the caller still has to destroy that or use
// it elsewhere. DeleteMenu destroys it.
bool RemoveMenu(HMENU menu, UINT item, UINT flags) {
    const ItemRef ref = FindItem(menu, item, flags);
    if (ref.menu == nullptr) {
        return false;
    }
    ref.menu->items.erase(ref.menu->items.begin() + ref.index);
    return true;
}

bool DeleteMenu(HMENU menu, UINT item, UINT flags) {
    const ItemRef ref = FindItem(menu, item, flags);
    if (ref.menu == nullptr) {
        return false;
    }
    // Copied out before the erase, after which the reference no longer points at this item.
    const HMENU submenu = ref.Get()->flags & MF_POPUP ? ref.Get()->submenu : HMENU{};
    ref.menu->items.erase(ref.menu->items.begin() + ref.index);
    if (submenu) {
        DestroyMenu(submenu);
    }
    return true;
}

int EnableMenuItem(HMENU menu, UINT item, UINT flags) {
    MenuItem* found = FindItem(menu, item, flags).Get();
    if (found == nullptr) {
        return -1;
    }
    // The old grey and disabled bits are the result, 0 for an enabled item; -1 is kept for an item
    // that is not found. Passing neither bit enables the item.
    const int previous = static_cast<int>(found->flags & (MF_GRAYED | MF_DISABLED));
    found->flags =
        (found->flags & ~(MF_GRAYED | MF_DISABLED)) | (flags & (MF_GRAYED | MF_DISABLED));
    return previous;
}

HMENU GetSubMenu(HMENU menu, int pos) {
    if (pos < 0) {
        return {};
    }
    const MenuItem* item = FindItem(menu, static_cast<UINT>(pos), MF_BYPOSITION).Get();
    return item != nullptr && (item->flags & MF_POPUP) ? item->submenu : HMENU{};
}

int GetMenuItemCount(HMENU menu) {
    const MenuRecord* r = detail::FindMenu(menu);
    return r ? static_cast<int>(r->items.size()) : -1;
}

UINT GetMenuItemID(HMENU menu, int pos) {
    if (pos < 0) {
        return 0xFFFFFFFFu;
    }
    const MenuItem* item = FindItem(menu, static_cast<UINT>(pos), MF_BYPOSITION).Get();
    // A sub-menu entry has no command and gives the same value as a bad position; a separator
    // gives 0.
    if (item == nullptr || (item->flags & MF_POPUP)) {
        return 0xFFFFFFFFu;
    }
    return item->IsSeparator() ? 0 : item->id;
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags) {
    const MenuItem* found = FindItem(menu, item, flags).Get();
    return found ? found->flags : 0xFFFFFFFFu;
}

int GetMenuString(HMENU menu, UINT item, char16_t* buffer, int size, UINT flags) {
    const MenuItem* found = FindItem(menu, item, flags).Get();
    if (found == nullptr || buffer == nullptr || size <= 0) {
        return 0;
    }
    // Leaves room for the terminating zero, which the result does not count: "Paste" with size 5
    // copies "Past" and returns 4.
    const int n = std::min(static_cast<int>(found->text.size()), size - 1);
    std::copy_n(found->text.data(), n, buffer);
    buffer[n] = 0;
    return n;
}

void ResetMenusForTests() {
    // Generations go on, so that a handle kept from before stays refused.
    for (MenuRecord& r : Menus) {
        detail::ClearSlot(r);
    }
}

namespace {

// Initialised for its side effect, which makes the reset known to the platform layer.
[[maybe_unused]] const bool kMenusRegistered =
    RegisterStateReset(StateLayer::Platform, ResetMenusForTests);

}  // namespace

}  // namespace wf
