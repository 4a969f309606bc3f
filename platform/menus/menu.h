// Menus: pop-up menus of items, separators and sub-menus.
//
// A menu is a handle into a table (slot and generation, like window
// handles), so a handle used after DestroyMenu is simply refused. Items are
// addressed by command id (MF_BYCOMMAND, searching sub-menus too) or by
// position (MF_BYPOSITION). A sub-menu belongs to its item: removing the
// item with RemoveMenu keeps it alive, DeleteMenu and DestroyMenu free it.
#pragma once

#include <cstdint>

#include "platform/windows/handles.h"

namespace wf {

using HMENU = Handle<struct MenuHandleKind>;

inline constexpr UINT MF_STRING = 0x0000;
inline constexpr UINT MF_ENABLED = 0x0000;
inline constexpr UINT MF_BYCOMMAND = 0x0000;
inline constexpr UINT MF_GRAYED = 0x0001;
inline constexpr UINT MF_DISABLED = 0x0002;
inline constexpr UINT MF_CHECKED = 0x0008;
inline constexpr UINT MF_POPUP = 0x0010;
inline constexpr UINT MF_BYPOSITION = 0x0400;
inline constexpr UINT MF_SEPARATOR = 0x0800;

inline constexpr int kMaxMenus = 256;

HMENU CreatePopupMenu();
HMENU CreateMenu();  // the same here: every menu can be shown as a pop-up
bool IsMenu(HMENU menu);
// Frees the menu and its sub-menus.
bool DestroyMenu(HMENU menu);

// With MF_POPUP, idOrMenu is a sub-menu's ToParam(); with MF_SEPARATOR
// the text is ignored.
bool AppendMenu(HMENU menu, UINT flags, std::uintptr_t idOrMenu, const char16_t* text);
// Inserts before the item at `item` (MF_BYPOSITION; past the end appends)
// or before the item with that command.
bool InsertMenu(HMENU menu, UINT item, UINT flags, std::uintptr_t idOrMenu, const char16_t* text);
bool RemoveMenu(HMENU menu, UINT item, UINT flags);
bool DeleteMenu(HMENU menu, UINT item, UINT flags);

// flags: MF_BYCOMMAND or MF_BYPOSITION with MF_ENABLED, MF_GRAYED or
// MF_DISABLED. Returns the previous state (MF_GRAYED / MF_DISABLED bits),
// -1 when there is no such item.
int EnableMenuItem(HMENU menu, UINT item, UINT flags);
// Null when the item at pos is not a sub-menu.
HMENU GetSubMenu(HMENU menu, int pos);
int GetMenuItemCount(HMENU menu);  // -1 for a stale handle
// The command of the item at pos; 0 for a separator, 0xFFFFFFFF for a
// sub-menu or no item.
UINT GetMenuItemID(HMENU menu, int pos);
// MF_GRAYED, MF_DISABLED, MF_CHECKED, MF_POPUP, MF_SEPARATOR bits, or
// 0xFFFFFFFF when there is no such item.
UINT GetMenuState(HMENU menu, UINT item, UINT flags);
// Copies at most size-1 units; returns the units copied (0 when none).
int GetMenuString(HMENU menu, UINT item, char16_t* buffer, int size, UINT flags);

void ResetMenusForTests();

}  // namespace wf
