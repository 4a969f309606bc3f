/*
 * Builds a live menu from a resource tree by recursion, sub-menus first because AppendMenu needs
 * their handle, and frees what it built if a step fails.
 */
#include "platform/menus/menu_resource.h"

namespace wf {

HMENU LoadMenuIndirect(std::span<const MenuResourceItem> items) {
    const HMENU menu = CreatePopupMenu();
    if (!menu) {
        return {};
    }
    for (const MenuResourceItem& item : items) {
        bool added = false;
        if (!item.popup.empty()) {
            const HMENU sub = LoadMenuIndirect(item.popup);
            added = sub && AppendMenu(menu, (item.flags & ~MF_SEPARATOR) | MF_POPUP, sub.ToParam(),
                                      item.text);
            // A sub-menu that was not attached must be freed here; attached ones go with `menu`
            // below.
            if (!added && sub) {
                DestroyMenu(sub);
            }
        } else {
            added = AppendMenu(menu, item.flags, item.id, item.text);
        }
        if (!added) {
            DestroyMenu(menu);
            return {};
        }
    }
    return menu;
}

}  // namespace wf
