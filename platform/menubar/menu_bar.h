// The menu bar at the bottom of the screen, as the handheld shell makes it
// from a resource for a window.
//
// The bar is a top-level window across the whole width of the screen, at
// its bottom (it follows a change of the screen size). Its buttons stand
// from the left, each as wide as its text. A tap on an enabled plain
// button posts WM_COMMAND with its command to the owner; a tap on a
// drop-down button opens its menu upwards from the button (the owner gets
// WM_INITMENUPOPUP for it and each sub-menu first) and posts the chosen
// command; Left and Right in the menu move to the menus beside it. A
// disabled button does nothing.
//
// The program asks the bar with messages: SHCMBM_GETSUBMENU (lParam the
// button's command) for a drop-down menu, TB_GETBUTTONINFO and
// TB_SETBUTTONINFO (wParam the command, lParam a TBBUTTONINFO*) for a
// button's text and state. The bar's screen rectangle is GetWindowRect's.
#pragma once

#include <cstdint>

#include "platform/menubar/menu_bar_resource.h"
#include "platform/menus/menu.h"
#include "platform/windows/handles.h"
#include "platform/windows/messages.h"

namespace wf {

inline constexpr char16_t kMenuBarClass[] = u"menu_worker";

struct SHMENUBARINFO {
    std::uint32_t cbSize = sizeof(SHMENUBARINFO);
    HWND hwndParent;
    std::uint32_t dwFlags = 0;
    UINT nToolBarId = 0;          // the menu-bar resource
    std::uintptr_t hInstRes = 0;  // the program instance; resources are registered data here
    int nBmpId = 0;
    int cBmpImages = 0;
    HWND hwndMB;  // out: the bar
    std::uint32_t clrBk = 0;
};

// False when the resource is unknown or the bar cannot be made.
bool SHCreateMenuBar(SHMENUBARINFO* info);

inline constexpr UINT TBIF_IMAGE = 0x0001;
inline constexpr UINT TBIF_TEXT = 0x0002;
inline constexpr UINT TBIF_STATE = 0x0004;
inline constexpr UINT TBIF_STYLE = 0x0008;
inline constexpr UINT TBIF_LPARAM = 0x0010;
inline constexpr UINT TBIF_COMMAND = 0x0020;
inline constexpr UINT TBIF_SIZE = 0x0040;

struct TBBUTTONINFO {
    UINT cbSize = sizeof(TBBUTTONINFO);
    std::uint32_t dwMask = 0;
    int idCommand = 0;
    int iImage = 0;
    std::uint8_t fsState = 0;
    std::uint8_t fsStyle = 0;
    std::uint16_t cx = 0;
    std::uintptr_t lParam = 0;
    char16_t* pszText = nullptr;  // get: filled up to cchText units; set: read
    int cchText = 0;
};

// Result: the button's index, -1 when there is no such button.
inline constexpr UINT TB_GETBUTTONINFO = 0x043F;
inline constexpr UINT TB_SETBUTTONINFO = 0x0440;
// Result: the drop-down menu (HMENU::ToParam) of the button with the
// command in lParam, 0 when none.
inline constexpr UINT SHCMBM_GETSUBMENU = 0x0591;
// Result: the bar's whole menu.
inline constexpr UINT SHCMBM_GETMENU = 0x0592;

HMENU SHMenuBar_GetMenu(HWND menuBar, int command);

// Puts the bar across the top of the screen (true), where desktop programs
// keep their menus, or back at its bottom; a drop-down menu then hangs down
// from its button. The owner's place is the caller's to fit.
void SetMenuBarOnTop(HWND menuBar, bool onTop);

// The bar's keys, for the program's message loops to try before they
// dispatch a message: Alt with a button's letter (the one after "&" in its
// text, else its first: Alt+F for File) opens that button's menu, or runs a
// plain button's command; F10 opens the first menu. Opened so, a menu has
// its first item highlighted; Left and Right in it walk to the menus beside
// it, Escape closes it. True when the key was the bar's.
bool TranslateMenuBarKey(const MSG* msg);

}  // namespace wf
