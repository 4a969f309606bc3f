// Showing a pop-up menu and waiting for the user's choice.
//
// TrackPopupMenu opens the menu at a screen point and runs a nested message
// loop until the user chooses an item, taps outside every open level or
// presses Escape. Pen: the release of a stroke that began (or passed)
// inside the menu chooses the item under it, so the lift that ends a
// tap-and-hold does not, nor does it after the held pen trembled within the
// hold's slop of the point; hovering or tapping a sub-menu item opens that
// sub-menu beside it; with a mouse the item under the pointer is
// highlighted as it moves. Keys: Up, Down, Right (open), Left (close),
// Enter, Escape. Greyed items and separators are never chosen.
//
// Before any level opens, the owner gets WM_INITMENUPOPUP (wParam the
// menu, low word of lParam its position in the parent level, 0 for the
// first), unless TPM_NONOTIFY is given.
//
// Result: with TPM_RETURNCMD the chosen command, 0 for none; without it
// WM_COMMAND with the command is posted to the owner and the result is
// nonzero when something was chosen.
#pragma once

#include "platform/drawing/geometry.h"
#include "platform/menus/menu.h"
#include "platform/windows/handles.h"

namespace wf {

inline constexpr UINT TPM_LEFTALIGN = 0x0000;
inline constexpr UINT TPM_LEFTBUTTON = 0x0000;
inline constexpr UINT TPM_TOPALIGN = 0x0000;
inline constexpr UINT TPM_RIGHTBUTTON = 0x0002;
inline constexpr UINT TPM_CENTERALIGN = 0x0004;
inline constexpr UINT TPM_RIGHTALIGN = 0x0008;
inline constexpr UINT TPM_VCENTERALIGN = 0x0010;
inline constexpr UINT TPM_BOTTOMALIGN = 0x0020;
inline constexpr UINT TPM_NONOTIFY = 0x0080;
inline constexpr UINT TPM_RETURNCMD = 0x0100;

// The menu is kept on the screen; `exclude` (may be null) is ignored.
int TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner,
                   const Rect* exclude);
bool IsMenuTracking();

// A menu bar's drop-down, tracked as TrackPopupMenu does. Opened from the
// keyboard, its first item is highlighted at once. Left on its first level
// and Right on an item without a sub-menu end it with nothing chosen and
// `neighbour` -1 or +1: the bar then opens the menu beside it.
struct MenuBarTracking {
    bool fromKeyboard = false;
    int neighbour = 0;  // out
};
int TrackMenuBarDropDown(HMENU menu, UINT flags, int x, int y, HWND owner, MenuBarTracking* bar);

}  // namespace wf
