// Selecting text in the result list by dragging the pen over it.
//
// A stroke begins where the pen goes down (TapPoint); each move to a new
// point repaints the list with the selection from TapPoint to the pen; the
// lift ends the stroke and the selection stays until the next pen-down,
// scroll or search. A finished selection is also offered as the desktop's
// primary selection. The pen-down that opens the selection's pop-up menu
// on a tap-and-hold belongs to the shell, which offers what lies above the
// view; it starts a stroke here otherwise.
#pragma once

#include "platform/windows/handles.h"

namespace wf {

// The pen-down that opens no menu: the stroke starts at (x, y), and a shown
// selection is dropped and the list drawn without it.
void StartPenStroke(HWND window, int x, int y);

// WM_MOUSEMOVE and WM_LBUTTONUP of the main window, client pixels.
void HandleListPenMove(HWND window, int x, int y, WPARAM keyState);
void HandleListPenUp(HWND window, int x, int y, WPARAM keyState);

}  // namespace wf
