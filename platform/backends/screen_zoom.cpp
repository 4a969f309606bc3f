/*
 * Works out the whole-number zoom from what the desktop reports. ChooseZoom tries its sources in a
 * fixed order and takes the first usable one; the parsers turn malformed text into 0, which passes
 * the choice on to the next source.
 */
#include "platform/backends/screen_zoom.h"

#include <X11/Xlib.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace wf {

namespace {

constexpr int kMaxZoom = 8;
constexpr double kPlainDpi = 96.0;
// A window frame and a panel need room beside the window itself.
constexpr int kFrameRoom = 64;

int ClampZoom(long zoom) {
    return static_cast<int>(std::clamp<long>(zoom, 1, kMaxZoom));
}

// A whole number 1-8 and nothing else, or 0.
int WholeZoomOf(const std::string& text) {
    char* end = nullptr;
    const long z = std::strtol(text.c_str(), &end, 10);
    return end != text.c_str() && *end == 0 && z >= 1 && z <= kMaxZoom ? static_cast<int>(z) : 0;
}

std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

double XftDpiOf(const std::string& resources) {
    std::istringstream lines(resources);
    std::string line;
    double dpi = 0;
    // A later line of the same name wins, as in the resource database.
    while (std::getline(lines, line)) {
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos || Trimmed(line.substr(0, colon)) != "Xft.dpi") {
            continue;
        }
        const std::string value = Trimmed(line.substr(colon + 1));
        char* end = nullptr;
        const double d = std::strtod(value.c_str(), &end);
        // A malformed later line sets the result back to 0 rather than leaving an earlier value in
        // force.
        dpi = end != value.c_str() && *end == 0 && d > 0 && std::isfinite(d) ? d : 0;
    }
    return dpi;
}

int ChooseZoom(const ZoomSources& sources, Size screen) {
    if (sources.requested >= 1 && sources.requested <= kMaxZoom) {
        return sources.requested;
    }
    if (const double dpi = XftDpiOf(sources.resources); dpi > 0) {
        // 144 dpi is 1.5 and rounds to 2, 120 dpi is 1.25 and gives 1; 40 dpi rounds to 0, which
        // the clamp raises to 1.
        return ClampZoom(std::lround(dpi / kPlainDpi));
    }
    if (const int gdk = WholeZoomOf(Trimmed(sources.gdkScale)); gdk > 0) {
        return gdk;
    }
    // A screen of 480 by 640 needs a usable area of at least 960 by 1344. An unknown area is empty
    // and fails the test.
    if (sources.usable.cy >= screen.cy * 2 + kFrameRoom && sources.usable.cx >= screen.cx * 2) {
        return 2;
    }
    return 1;
}

std::string ReadXResources() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return {};
    }
    const char* text = XResourceManagerString(display);
    // The string belongs to the connection, so it is copied before XCloseDisplay.
    std::string resources = text != nullptr ? text : "";
    XCloseDisplay(display);
    return resources;
}

}  // namespace wf
