// The SDL2 back end: the screen in a resizable desktop window.
//
// Settings from the environment:
//   WF_SCREEN_SIZE=WxH  screen size in handheld pixels (default 480x640);
//   WF_ZOOM=N           integer zoom 1-8 (default from the desktop:
//                       screen_zoom.h);
//   WF_RENDERER=accelerated  ask SDL for an accelerated renderer (a GPU, or
//                       whatever OpenGL the system offers) instead of the
//                       default software renderer.
// The left mouse button is the pen, the right button a pen-down that
// counts as tap-and-hold at once. The interface is drawn at the size of a
// handheld 480 pixels wide (narrower when WF_SCREEN_SIZE asks for a smaller
// handheld), whatever size the window is given later. Keys become virtual-key codes, typed text
// WM_CHAR. Resizing the desktop window resizes the screen; closing it asks
// the oldest top-level window to close. While idle the back end sleeps in
// SDL_WaitEvent. A broken X connection ends the process (display_loss.h).
#pragma once

#include "platform/drawing/geometry.h"

namespace wf {

// The width of the handheld whose interface sizes a desktop window shows.
inline constexpr int kHandheldInterfaceWidth = 480;

struct SdlSettings {
    Size screen{480, 640};
    int interfaceWidth = kHandheldInterfaceWidth;  // see GetInterfaceWidth
    int zoom = 0;                                  // 0: choose from the desktop
    bool accelerated = false;
};

// Reads WF_SCREEN_SIZE, WF_ZOOM and WF_RENDERER; malformed values keep the
// defaults.
SdlSettings ReadSdlSettings();
// Parses "WxH" (each 64..4096); false leaves *size alone.
bool ParseScreenSize(const char* text, Size* size);

}  // namespace wf
