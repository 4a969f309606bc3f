/*
 * Table tests for how the display zoom is worked out. XftDpiOf takes a resolution from X resource
 * text, and ChooseZoom weighs a requested zoom, that text, a scale string and the usable desktop
 * size against the size of the screen to show. The rows are independent, and a failing one prints
 * its inputs.
 */
#include "platform/backends/screen_zoom.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

TEST(ScreenZoomTest, XftDpiIsReadFromTheResources) {
    struct Case {
        const char* resources;
        // 0 means that no usable resolution was found: an absent, empty, non-numeric or negative
        // value all give it.
        double dpi;
    };
    const Case cases[] = {
        {"Xft.dpi:\t192\n", 192},
        {"Xcursor.size:\t24\nXft.dpi: 144.5\nXft.hinting:\t1\n", 144.5},
        {"  Xft.dpi :\t120  \n", 120},
        {"Xft.dpi:\t96\nXft.dpi:\t192\n", 192},  // the later line wins
        {"Xft.dpi:\t\n", 0},
        {"Xft.dpi:\tbig\n", 0},
        {"Xft.dpi:\t-96\n", 0},
        {"Xft.dpix:\t192\n", 0},
        {"*dpi:\t192\n", 0},
        {"", 0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(XftDpiOf(c.resources), c.dpi) << c.resources;
    }
}

// The window's size is no input at all: only what the desktop says.
TEST(ScreenZoomTest, TheZoomFollowsTheDesktopInItsOrder) {
    // Twice this screen is 960x1280, but the size rule wants some height to spare: 960x1343 still
    // gives 1 and 960x1344 gives 2.
    const Size screen{480, 640};
    const Size roomy{2560, 1600};
    const Size small{1280, 1024};
    struct Case {
        int requested;
        const char* resources;
        const char* gdkScale;
        Size usable;
        // With a resolution given, the rows fit dpi / 96, rounded and held within 1 to 8: 144 is
        // 1.5 and gives 2, 120 is 1.25 and gives 1, 9600 stops at 8.
        int zoom;
    };
    const Case cases[] = {
        {3, "Xft.dpi:\t96\n", "1", roomy, 3},  // WF_ZOOM wins over everything
        {0, "Xft.dpi:\t192\n", "1", small, 2},
        {0, "Xft.dpi:\t96\n", "2", roomy, 1},  // a plain resolution said so
        {0, "Xft.dpi:\t144\n", "", small, 2},
        {0, "Xft.dpi:\t120\n", "", roomy, 1},
        {0, "Xft.dpi:\t9600\n", "", small, 8},
        {0, "Xft.dpi:\t10\n", "", roomy, 1},
        {0, "", "2", small, 2},
        {0, "", " 3 ", small, 3},
        {0, "", "2.5", small, 1},  // no whole number: the rule of 2 decides
        {0, "", "9", roomy, 2},
        {0, "", "", roomy, 2},
        {0, "", "", small, 1},
        {0, "", "", {960, 1344}, 2},
        {0, "", "", {960, 1343}, 1},
        {0, "", "", {}, 1},
    };
    for (const Case& c : cases) {
        const ZoomSources sources{c.requested, c.resources, c.gdkScale, c.usable};
        EXPECT_EQ(ChooseZoom(sources, screen), c.zoom)
            << c.requested << " '" << c.resources << "' '" << c.gdkScale << "' " << c.usable.cx
            << "x" << c.usable.cy;
    }
}

}  // namespace
}  // namespace wf
