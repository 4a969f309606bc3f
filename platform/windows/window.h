// Window classes and windows.
//
// A window has a class, a procedure, a parent (child windows) or an owner
// (top-level pop-ups), a child id, a rectangle, style bits and a text. There
// is no non-client area: the client rectangle is the whole window. Child
// rectangles are in their parent's client coordinates, top-level rectangles
// in screen coordinates.
//
// Children are kept in creation order. That order is the tab order and the
// drawing order: a later sibling is drawn over an earlier one and wins hit
// tests. A parent never draws over its visible children. Top-level windows
// are composed on the screen in their own z-order (a new one goes on top).
#pragma once

#include <cstdint>

#include "platform/drawing/gdi_handles.h"
#include "platform/drawing/geometry.h"
#include "platform/windows/handles.h"

namespace wf {

// ---- Class styles ----------------------------------------------------------
inline constexpr UINT CS_VREDRAW = 0x0001;  // repaint all after a height change
inline constexpr UINT CS_HREDRAW = 0x0002;  // repaint all after a width change
inline constexpr UINT CS_DBLCLKS = 0x0008;

// ---- Window styles (the low 16 bits belong to the class) --------------------
inline constexpr std::uint32_t WS_OVERLAPPED = 0x00000000;
inline constexpr std::uint32_t WS_POPUP = 0x80000000;
inline constexpr std::uint32_t WS_CHILD = 0x40000000;
inline constexpr std::uint32_t WS_VISIBLE = 0x10000000;
inline constexpr std::uint32_t WS_DISABLED = 0x08000000;
inline constexpr std::uint32_t WS_CLIPSIBLINGS = 0x04000000;
inline constexpr std::uint32_t WS_CLIPCHILDREN = 0x02000000;
inline constexpr std::uint32_t WS_CAPTION = 0x00C00000;
inline constexpr std::uint32_t WS_BORDER = 0x00800000;
inline constexpr std::uint32_t WS_DLGFRAME = 0x00400000;
inline constexpr std::uint32_t WS_VSCROLL = 0x00200000;
inline constexpr std::uint32_t WS_HSCROLL = 0x00100000;
inline constexpr std::uint32_t WS_SYSMENU = 0x00080000;
inline constexpr std::uint32_t WS_GROUP = 0x00020000;
inline constexpr std::uint32_t WS_TABSTOP = 0x00010000;

// ---- Extended styles -------------------------------------------------------------
// A top-level window that never takes the activation or the focus: not when
// created or shown, not when tapped (pop-up menus, drop-down lists).
inline constexpr std::uint32_t WS_EX_NOACTIVATE = 0x08000000;

// Position or size argument meaning "choose for me": a top-level window then
// fills the screen and follows the screen's size when the desktop window is
// resized.
inline constexpr int CW_USEDEFAULT = static_cast<int>(0x80000000u);

// ---- Show commands -----------------------------------------------------------
inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOWNORMAL = 1;
inline constexpr int SW_SHOWNOACTIVATE = 4;
inline constexpr int SW_SHOW = 5;
inline constexpr int SW_SHOWNA = 8;

// ---- SetWindowPos flags ----------------------------------------------------------
inline constexpr UINT SWP_NOSIZE = 0x0001;
inline constexpr UINT SWP_NOMOVE = 0x0002;
inline constexpr UINT SWP_NOZORDER = 0x0004;
inline constexpr UINT SWP_NOREDRAW = 0x0008;
inline constexpr UINT SWP_NOACTIVATE = 0x0010;
inline constexpr UINT SWP_SHOWWINDOW = 0x0040;
inline constexpr UINT SWP_HIDEWINDOW = 0x0080;

// ---- GetWindow relations ---------------------------------------------------------
inline constexpr UINT GW_HWNDFIRST = 0;
inline constexpr UINT GW_HWNDLAST = 1;
inline constexpr UINT GW_HWNDNEXT = 2;
inline constexpr UINT GW_HWNDPREV = 3;
inline constexpr UINT GW_OWNER = 4;
inline constexpr UINT GW_CHILD = 5;

// ---- Classes -------------------------------------------------------------------
struct WindowClass {
    UINT style = 0;
    WNDPROC procedure = nullptr;
    HBRUSH background;                    // erases damaged areas; null: no erase
    const char16_t* className = nullptr;  // copied at registration
};

// Returns false when the name is taken, empty or the class table is full.
bool RegisterClass(const WindowClass& windowClass);
bool UnregisterClass(const char16_t* className);

// ---- Creation and destruction --------------------------------------------------
// What WM_CREATE finds behind its lParam (and WM_INITDIALOG-style callers
// can read createParam from it).
struct CreateParams {
    void* createParam = nullptr;
    const char16_t* className = nullptr;
    const char16_t* title = nullptr;
    std::uint32_t style = 0;
    std::uint32_t exStyle = 0;
    Rect rect;
    HWND parent;
    int id = 0;
};

// Sends WM_CREATE (a result of -1 fails the creation and destroys the window
// again, returning null), then WM_SIZE with the client size. A window with
// WS_VISIBLE is invalidated so that it paints; a visible top-level window is
// also activated (unless WS_EX_NOACTIVATE). For a WS_CHILD window `parent`
// is the parent; otherwise it is the owner, and `id` is ignored.
HWND CreateWindow(const char16_t* className, const char16_t* title, std::uint32_t style, int x,
                  int y, int width, int height, HWND parent, int id, void* createParam = nullptr,
                  std::uint32_t exStyle = 0);

// Sends WM_DESTROY to the window and then to each of its children (and
// owned pop-ups), depth first, and frees them all. Returns false for a handle
// that is no longer valid.
bool DestroyWindow(HWND hwnd);
bool IsWindow(HWND hwnd);

// ---- Relations -----------------------------------------------------------------
HWND GetParent(HWND hwnd);  // parent of a child, owner of a top-level window
HWND GetWindow(HWND hwnd, UINT relation);
bool IsChild(HWND parent, HWND hwnd);  // any depth
HWND GetTopLevelWindow(HWND hwnd);     // the window itself when it is top-level
HWND GetDlgItem(HWND parent, int id);  // direct children only
int GetDlgCtrlID(HWND hwnd);
// Top-level window of the class (and title, when not null); null when none.
// With no such window here and no title given, a running instance of this
// program in another process is asked (see platform/windows/remote_windows.h).
HWND FindWindow(const char16_t* className, const char16_t* title);
const char16_t* GetClassName(HWND hwnd);  // empty string for a stale handle

// ---- Procedure, style, text, data --------------------------------------------
// Returns the previous procedure; a replacement passes what it does not
// handle on with CallWindowProc(previous, ...).
WNDPROC SetWindowProc(HWND hwnd, WNDPROC procedure);
WNDPROC GetWindowProc(HWND hwnd);
LRESULT CallWindowProc(WNDPROC procedure, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

std::uint32_t GetWindowStyle(HWND hwnd);
void SetWindowStyle(HWND hwnd, std::uint32_t style);  // no messages, no redraw
std::uint32_t GetWindowExStyle(HWND hwnd);

// A pointer-sized value a control or dialog keeps with its window.
void SetWindowData(HWND hwnd, void* data);
void* GetWindowData(HWND hwnd);

// Window text (stored as given, UTF-16). WM_SETTEXT / WM_GETTEXT /
// WM_GETTEXTLENGTH go through the procedure; the default procedure stores.
bool SetWindowText(HWND hwnd, const char16_t* text);
// Copies at most size-1 units and a terminating zero; returns units copied.
int GetWindowText(HWND hwnd, char16_t* buffer, int size);
int GetWindowTextLength(HWND hwnd);

// ---- Geometry --------------------------------------------------------------------
bool GetWindowRect(HWND hwnd, Rect* rect);  // screen coordinates
bool GetClientRect(HWND hwnd, Rect* rect);  // (0, 0, width, height)
bool MoveWindow(HWND hwnd, int x, int y, int width, int height, bool repaint);
bool SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int width, int height, UINT flags);
bool ClientToScreen(HWND hwnd, Point* point);
bool ScreenToClient(HWND hwnd, Point* point);
// Deepest visible window under a screen point (disabled ones included).
HWND WindowFromPoint(Point screenPoint);
// Visible child under a point in the parent's client coordinates, or the
// parent itself; null when the point lies outside.
HWND ChildWindowFromPoint(HWND parent, Point clientPoint);

// ---- Visibility, enabling, z-order ---------------------------------------------
// Returns whether the window was visible before.
bool ShowWindow(HWND hwnd, int showCommand);
bool IsWindowVisible(HWND hwnd);  // this window and all its ancestors
// Sends WM_ENABLE; returns whether the window was disabled before. A disabled
// window gets no pen or key input; disabling the focus window moves the
// focus away.
bool EnableWindow(HWND hwnd, bool enable);
bool IsWindowEnabled(HWND hwnd);
bool BringWindowToTop(HWND hwnd);
// Raises the top-level window of hwnd and activates it. Bit 0 set on the
// handle (the handheld's way of saying "with its owned windows") raises the
// owned pop-ups along with it.
bool SetForegroundWindow(HWND hwnd);
HWND GetForegroundWindow();

// ---- Focus and activation -------------------------------------------------------
// Sends WM_KILLFOCUS to the old and WM_SETFOCUS to the new window; returns
// the previous focus. Null removes the focus.
HWND SetFocus(HWND hwnd);
HWND GetFocus();
// Sends WM_ACTIVATE (WA_INACTIVE to the old, WA_ACTIVE to the new top-level
// window); returns the previous active window.
HWND SetActiveWindow(HWND hwnd);
HWND GetActiveWindow();

// ---- Pen capture ----------------------------------------------------------------
// A pen-down captures implicitly until the pen is lifted; SetCapture keeps
// pen input at a window beyond that (tracked menus, drop-downs).
HWND SetCapture(HWND hwnd);
bool ReleaseCapture();
HWND GetCapture();

// Gives the focus back to `window` after a modal dialog, message box or
// menu took the keyboard: only when it still lives, shows, takes input and
// belongs to the active window.
void RestoreFocus(HWND window);

// ---- Screen ----------------------------------------------------------------------
Size GetScreenSize();
// The width the interface's sizes (its font, the scroll bars, the menu bar)
// are derived from, as on a handheld, where a wider screen means finer
// pixels. A handheld's screen is the device's own, so by default the width
// follows it; a desktop window fixes it once at start, so that resizing the
// window changes only how much fits and never how big things are drawn.
int GetInterfaceWidth();
// Fixes that width (0: follow the screen's width again).
void SetInterfaceWidth(int width);

}  // namespace wf
