// The tap-and-hold recognizer.
//
// Called from a pen-down handler: it waits while the pen stays down. Held
// still (within kTapAndHoldSlop pixels) for the delay, it answers the
// context-menu gesture GN_CONTEXTMENU; a right-button press answers it at
// once. A release, or a move beyond the slop, answers 0 and leaves that
// message queued for the window. Other messages wait in the queue.
#pragma once

#include "platform/drawing/geometry.h"
#include "platform/windows/handles.h"

namespace wf {

inline constexpr int GN_CONTEXTMENU = 1000;
inline constexpr UINT SHRG_RETURNCMD = 0x0001;
inline constexpr UINT SHRG_NOTIFYPARENT = 0x0002;
inline constexpr UINT SHRG_LONGDELAY = 0x0008;

inline constexpr UINT kTapAndHoldDelayMs = 500;
inline constexpr UINT kTapAndHoldShortDelayMs = 300;  // without SHRG_LONGDELAY
inline constexpr int kTapAndHoldSlop = 5;

// point is in hwnd's client coordinates, where the pen went down.
int RecognizeTapAndHold(HWND hwnd, Point point, UINT flags);

}  // namespace wf
