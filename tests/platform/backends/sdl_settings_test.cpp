/*
 * Checks how text becomes settings for the SDL2 back end: a screen size through ParseScreenSize,
 * and the zoom and renderer that ReadSdlSettings takes from WF_ZOOM and WF_RENDERER. Tables pair
 * each text with its result. The environment belongs to the whole process, so the tests that set a
 * variable unset it after their loop.
 */
#include <gtest/gtest.h>

#include "platform/backends/sdl_backend.h"

namespace wf {
namespace {

TEST(SdlSettingsTest, ScreenSizeIsParsedAndChecked) {
    struct Case {
        const char* text;
        bool ok;
        Size size;
    };
    const Case cases[] = {
        {"480x640", true, {480, 640}},
        {"240X320", true, {240, 320}},
        {"64x64", true, {64, 64}},
        {"4096x4096", true, {4096, 4096}},
        {"63x640", false, {}},
        {"480x5000", false, {}},
        {"480", false, {}},
        {"480x", false, {}},
        {"x640", false, {}},
        {"480x640px", false, {}},
        {"", false, {}},
        {"-480x640", false, {}},
    };
    for (const Case& c : cases) {
        // Starts at {1, 2}, which no case expects as a parsed size, so a refused text such as
        // "480x" is seen to leave the caller's size untouched.
        Size size{1, 2};
        EXPECT_EQ(ParseScreenSize(c.text, &size), c.ok) << c.text;
        EXPECT_EQ(size, c.ok ? c.size : (Size{1, 2})) << c.text;
    }
    Size untouched{1, 2};
    EXPECT_FALSE(ParseScreenSize(nullptr, &untouched));
}

TEST(SdlSettingsTest, ZoomOutsideOneToEightIsIgnored) {
    struct Case {
        const char* text;
        // 0 when the text is ignored.
        int zoom;
    };
    for (const Case& c :
         {Case{"2", 2}, Case{"8", 8}, Case{"0", 0}, Case{"9", 0}, Case{"2x", 0}, Case{"", 0}}) {
        setenv("WF_ZOOM", c.text, 1);
        EXPECT_EQ(ReadSdlSettings().zoom, c.zoom) << c.text;
    }
    unsetenv("WF_ZOOM");
}

TEST(SdlSettingsTest, OnlyAcceleratedAsksForTheAcceleratedRenderer) {
    struct Case {
        const char* text;
        bool accelerated;
    };
    for (const Case& c : {Case{"accelerated", true}, Case{"software", false},
                          Case{"Accelerated", false}, Case{"1", false}, Case{"", false}}) {
        setenv("WF_RENDERER", c.text, 1);
        EXPECT_EQ(ReadSdlSettings().accelerated, c.accelerated) << c.text;
    }
    unsetenv("WF_RENDERER");
    EXPECT_FALSE(ReadSdlSettings().accelerated);
}

}  // namespace
}  // namespace wf
