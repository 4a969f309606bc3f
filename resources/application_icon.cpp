/*
 * Paints a square icon from flat shapes given in a 64-unit design space. DrawApplicationIcon makes
 * a transparent surface and passes one painter over it to DrawBook and then DrawMagnifier. Shapes
 * overwrite pixels without blending, so the order of the calls is the layering: whatever comes
 * later lies on top.
 */
#include "resources/application_icon.h"

#include <algorithm>
#include <cmath>

namespace wf {

namespace {

constexpr Pixel kClear = 0x00000000u;
constexpr Pixel kOutline = 0xFF2B2B33u;
constexpr Pixel kCover = 0xFF2F5FA8u;
constexpr Pixel kPage = 0xFFFAF7EEu;
constexpr Pixel kPageShade = 0xFFE3DDCCu;
constexpr Pixel kTextLine = 0xFF9A9AA6u;
constexpr Pixel kMatchLine = 0xFF2B2B33u;
constexpr Pixel kGlass = 0xFFCFE8FAu;
constexpr Pixel kGlassShine = 0xFFFFFFFFu;
constexpr Pixel kRim = 0xFF55555Fu;
constexpr Pixel kHandle = 0xFF8A5526u;

// Draws in a 64-unit design space scaled to the surface.
class IconPainter {
  public:
    explicit IconPainter(Surface& surface) : surface_(surface), scale_(surface.Width() / 64.0) {}

    // Right and bottom are exclusive, and edges are rounded to whole pixels, so rectangles sharing
    // an edge meet without a gap. At 64 pixels, 23 to 24.6 fills rows 23 and 24.
    void Rect(double left, double top, double right, double bottom, Pixel color) {
        for (int y = Px(top); y < Px(bottom); ++y) {
            for (int x = Px(left); x < Px(right); ++x) {
                Put(x, y, color);
            }
        }
    }

    // A ring (or disc when inner is 0) around (cx, cy).
    void Ring(double cx, double cy, double inner, double outer, Pixel color) {
        for (int y = 0; y < surface_.Height(); ++y) {
            for (int x = 0; x < surface_.Width(); ++x) {
                // Distances are measured from the pixel's centre, hence the 0.5, and in design
                // units, so the radii need no scaling.
                const double dx = (x + 0.5) / scale_ - cx;
                const double dy = (y + 0.5) / scale_ - cy;
                const double d = std::sqrt(dx * dx + dy * dy);
                if (d >= inner && d < outer) {
                    Put(x, y, color);
                }
            }
        }
    }

    // A thick straight stroke from (x0, y0) to (x1, y1).
    void Stroke(double x0, double y0, double x1, double y1, double width, Pixel color) {
        const double lx = x1 - x0;
        const double ly = y1 - y0;
        const double length2 = lx * lx + ly * ly;
        for (int y = 0; y < surface_.Height(); ++y) {
            for (int x = 0; x < surface_.Width(); ++x) {
                const double px = (x + 0.5) / scale_ - x0;
                const double py = (y + 0.5) / scale_ - y0;
                // t is the nearest point along the stroke, 0 at the start and 1 at the end; the
                // clamp rounds off both ends. The end points must differ, or length2 is zero.
                const double t = std::clamp((px * lx + py * ly) / length2, 0.0, 1.0);
                const double dx = px - t * lx;
                const double dy = py - t * ly;
                // Compares squares to avoid a root: width 8 allows a distance of 4, so the limit
                // is 64 / 4 = 16.
                if (dx * dx + dy * dy <= width * width / 4) {
                    Put(x, y, color);
                }
            }
        }
    }

  private:
    int Px(double v) const { return static_cast<int>(std::lround(v * scale_)); }
    void Put(int x, int y, Pixel color) {
        if (x >= 0 && y >= 0 && x < surface_.Width() && y < surface_.Height()) {
            surface_.Row(y)[x] = color;
        }
    }

    Surface& surface_;
    double scale_;
};

void DrawBook(IconPainter& p) {
    p.Rect(4, 20, 60, 58, kOutline);  // cover edge
    p.Rect(6, 22, 58, 56, kCover);
    p.Rect(8, 18, 31, 52, kOutline);  // left page block
    p.Rect(33, 18, 56, 52, kOutline);
    p.Rect(9, 19, 31, 51, kPage);
    p.Rect(33, 19, 55, 51, kPage);
    p.Rect(29, 19, 31, 51, kPageShade);  // the fold
    p.Rect(33, 19, 35, 51, kPageShade);
    // Tops run from 23 to 23 + 6 * 4 = 47, inside the page that ends at 51.
    for (int line = 0; line < 7; ++line) {
        const double y = 23 + line * 4;
        p.Rect(12, y, 28, y + 1.6, line == 3 ? kMatchLine : kTextLine);
        p.Rect(37, y, 52, y + 1.6, kTextLine);
    }
}

void DrawMagnifier(IconPainter& p) {
    // The handle goes first so that the lens covers its upper end; the narrower brown stroke
    // leaves a dark edge of 1.5 units.
    p.Stroke(41, 37, 57, 55, 8, kOutline);
    p.Stroke(42, 38, 56, 54, 5, kHandle);
    p.Ring(30, 26, 0, 13, kGlass);
    p.Ring(25, 21, 0, 3.2, kGlassShine);
    p.Rect(20, 25, 40, 27.4, kMatchLine);  // the found line, enlarged
    p.Ring(30, 26, 12, 15, kRim);
    p.Ring(30, 26, 14.5, 16, kOutline);
}

}  // namespace

Surface DrawApplicationIcon(int size) {
    size = std::max(size, 16);
    Surface icon(size, size, kClear);
    IconPainter painter(icon);
    DrawBook(painter);
    DrawMagnifier(painter);
    return icon;
}

}  // namespace wf
