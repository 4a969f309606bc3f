// Inside the windows room: the window and class tables. Only the platform
// layer's own files include this.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/drawing/clip_region.h"
#include "platform/drawing/surface.h"
#include "platform/windows/slot_handle.h"
#include "platform/windows/window.h"

namespace wf::detail {

inline constexpr int kMaxWindows = 1024;
inline constexpr int kMaxClasses = 64;

struct ClassRecord {
    bool inUse = false;
    std::u16string name;
    UINT style = 0;
    WNDPROC procedure = nullptr;
    HBRUSH background;
};

struct WindowRecord {
    bool inUse = false;
    bool destroying = false;
    std::uint16_t generation = 1;
    int classIndex = -1;
    WNDPROC procedure = nullptr;
    HWND parent;  // WS_CHILD windows only
    HWND owner;   // top-level windows only
    std::uint32_t style = 0;
    std::uint32_t exStyle = 0;
    int id = 0;
    Rect rect;  // parent client coordinates, or screen coordinates at top level
    std::u16string text;
    void* data = nullptr;
    std::vector<HWND> children;  // creation order: tab order, later drawn on top
    std::uint64_t serial = 0;    // creation order across all windows
    bool followsScreen = false;
    Rect damage;  // client coordinates
    bool erasePending = false;
    Surface surface;  // top-level windows only
};

struct WindowTables {
    std::array<ClassRecord, kMaxClasses> classes;
    std::array<WindowRecord, kMaxWindows> records;
    std::vector<HWND> zOrder;  // top-level windows, bottom first
    std::uint64_t nextSerial = 1;
    HWND focus;
    HWND active;
    HWND capture;
    Size screen{480, 640};
    int interfaceWidth = 0;  // 0: the interface follows the screen's width
};

inline WindowTables Windows;

// Null for a stale or null handle.
WindowRecord* Find(HWND hwnd);
HWND HandleOf(int index);
inline bool IsTopLevel(const WindowRecord& w) {
    return (w.style & WS_CHILD) == 0;
}
inline bool IsStyleVisible(const WindowRecord& w) {
    return (w.style & WS_VISIBLE) != 0;
}

// The top-level window that owns the surface a window draws into, and the
// window's client origin in that surface.
HWND SurfaceOwner(HWND hwnd);
Point SurfaceOrigin(HWND hwnd);
// Where a window context may draw, in surface coordinates; empty when the
// window or an ancestor is hidden.
ClipRegion VisibleRegion(HWND hwnd);
// The topmost visible window other than `leaving` takes over the activation
// (window_state.cpp); used when the active window is hidden or destroyed.
void ActivateTopmostOther(HWND leaving);

// Damage bookkeeping used by window changes.
void AddDamage(HWND hwnd, const Rect& clientRect, bool erase);
// Everything drawn under a child's old area: the parent and earlier siblings.
void DamageUnder(HWND child, const Rect& rectInParent);
// Damages a window and every visible descendant in the rectangle (its
// client coordinates), as when it appears again.
void DamageWithDescendants(HWND hwnd, const Rect& clientRect);
bool AnyDamage();
HWND FirstDamagedWindow(HWND filter);

void ResetWindowTables();
// Counts BeginPaint calls, so dispatch can tell a WM_PAINT that was ignored.
inline std::uint64_t BeginPaintCount = 0;
int FindClassIndex(const char16_t* name);      // -1 when not registered
std::u16string* WindowTextStorage(HWND hwnd);  // for the default procedure

}  // namespace wf::detail
