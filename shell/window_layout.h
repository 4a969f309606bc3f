// Which of the two layouts the window takes, and the desktop layout's
// placing of things.
//
// The handheld layout is the original one: status line on top, the list
// below it, the menu bar at the bottom of the screen. The desktop layout,
// the choice for a window wider than 400 pixels, puts the menu bar on top,
// the search bar below it, the list at full width and the status line at
// the bottom, and keeps the history, the bar's options and the window's
// size in the state file between starts. WF_LAYOUT=handheld or =desktop,
// or the state file's "Layout", asks for one of them whatever the width.
// Layout decides where controls go; the commands are the same in both.
#pragma once

#include "platform/windows/handles.h"
#include "settings/remembered_state.h"
#include "shell/shell_state.h"

namespace wf {

inline constexpr int kDesktopLayoutMinWidth = 401;
inline constexpr int kFirstDesktopWidth = 800;
inline constexpr int kFirstDesktopHeight = 600;

inline bool& DesktopLayout = ProgramShell.desktopLayout;

// The choice before any window exists, after the settings were read: the
// asked-for layout, else the window's width (the desktop window given the
// size kept in the state file, or 800 x 600 the first time, unless
// WF_SCREEN_SIZE names one). In the desktop layout the remembered history
// and options replace the empty history and the profile's options.
void ChooseStartLayout();

// After the main window was created: the menu bar on top, the window below
// it, the search bar, the status line at the bottom. Nothing in the
// handheld layout.
void ApplyDesktopLayout(HWND window);

// On WM_SIZE in the desktop layout: the search bar across the width, the
// list's top below it.
void PlaceDesktopControls(int width);

// Writes the history, the bar's options and the window's size into the
// state file (desktop layout only); failures are not reported.
void SaveDesktopState();

// The layout variable's own reading: LayoutChoice::ByWindowWidth unless it
// says "handheld" or "desktop".
LayoutChoice LayoutAskedByEnvironment();

}  // namespace wf
