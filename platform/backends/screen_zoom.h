// How many desktop pixels one of the program's pixels takes: chosen once
// from what the desktop says about its screen, never from the window's
// size, so that resizing the window changes only how much fits.
#pragma once

#include <string>

#include "platform/drawing/geometry.h"

namespace wf {

// What the desktop tells about its screen; each part may be missing.
struct ZoomSources {
    int requested = 0;      // WF_ZOOM (1-8), 0 when not given
    std::string resources;  // the X resources (RESOURCE_MANAGER), for Xft.dpi
    std::string gdkScale;   // GDK_SCALE as given
    Size usable;            // the desktop's usable area; empty when unknown
};

// The integer zoom, 1-8: WF_ZOOM when given; else Xft.dpi in steps of 96
// dots per inch (rounded); else GDK_SCALE; else 2 where the desktop's usable
// area holds the screen twice over (with room for a window frame), 1 where
// it does not.
int ChooseZoom(const ZoomSources& sources, Size screen);

// Xft.dpi from the X resources' text, 0 when it is missing or no number.
double XftDpiOf(const std::string& resources);

// The X resources of the display in DISPLAY; empty without a display.
std::string ReadXResources();

}  // namespace wf
