// Fills, inversion, block copies, lines and single pixels.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/backends/screen.h"
#include "platform/drawing/dc_table.h"
#include "platform/drawing/device_context.h"

namespace wf {

using detail::DrawTarget;

namespace {

// Limits inversion and XOR to the colour bits, so the top byte of a pixel keeps its 0xFF.
constexpr Pixel kRgbMask = 0x00FFFFFFu;
// How many pixels beyond the surface an end of a slanted line may lie before LineTo skips the
// line.
constexpr int kLineReach = 4096;

// Calls fn(row pointer, x0, x1, y) for each clipped span of rect (context
// coordinates).
template <typename Fn>
void ForEachSpan(DrawTarget& t, const Rect& rect, Fn&& fn) {
    // From here on everything is in surface coordinates, including the x0, x1 and y handed to fn.
    // x1 is exclusive.
    const Rect r = rect.Offset(t.origin.x, t.origin.y);
    for (int i = 0; i < t.clip.Count(); ++i) {
        const Rect c = Intersect(r, t.clip[i]);
        for (int y = c.top; y < c.bottom; ++y) {
            fn(t.surface->Row(y), c.left, c.right, y);
        }
    }
}

// Called after drawing, even if the clip let nothing through. Drawing into a bitmap leaves the
// screen alone.
void Finish(const DrawTarget& t) {
    if (t.onScreen) {
        MarkScreenDirty();
    }
}

// False only when the context has no target; a rectangle that is clipped away entirely still
// counts as success.
bool FillWithPixel(HDC hdc, const Rect& rect, Pixel p) {
    DrawTarget t;
    if (!detail::ResolveTarget(hdc, &t)) {
        return false;
    }
    ForEachSpan(t, rect,
                [p](Pixel* row, int x0, int x1, int) { std::fill(row + x0, row + x1, p); });
    Finish(t);
    return true;
}

// False means either no brush or a hollow one, with *p untouched. Callers that must tell the two
// apart look the object up themselves.
bool BrushPixel(HGDIOBJ brush, Pixel* p) {
    const detail::GdiObject* o = detail::FindObject(brush);
    if (o == nullptr || o->kind != GdiObjectKind::Brush) {
        return false;
    }
    if (o->hollow) {
        return false;
    }
    *p = PixelFromColor(o->color);
    return true;
}

bool PenPixel(HDC hdc, Pixel* p) {
    const detail::DcRecord* dc = detail::FindDc(hdc);
    const detail::GdiObject* pen = dc != nullptr ? detail::FindObject(dc->pen) : nullptr;
    if (pen == nullptr || pen->hollow) {
        return false;
    }
    *p = PixelFromColor(pen->color);
    return true;
}

// The clip rectangles are disjoint, so at most one holds the point and the search can stop there.
// A point in none of them is dropped.
void PlotIfVisible(DrawTarget& t, int x, int y, Pixel p) {
    const Point s{x + t.origin.x, y + t.origin.y};
    for (int i = 0; i < t.clip.Count(); ++i) {
        if (t.clip[i].Contains(s)) {
            t.surface->Row(s.y)[s.x] = p;
            return;
        }
    }
}

}  // namespace

bool FillRect(HDC hdc, const Rect* rect, HBRUSH brush) {
    Pixel p = 0;
    if (rect == nullptr) {
        return false;
    }
    if (!BrushPixel(brush, &p)) {
        return detail::FindObject(brush) != nullptr;  // a hollow brush fills nothing
    }
    return FillWithPixel(hdc, *rect, p);
}

bool FillSolidRect(HDC hdc, const Rect* rect, COLORREF color) {
    return rect != nullptr && FillWithPixel(hdc, *rect, PixelFromColor(color));
}

bool InvertRect(HDC hdc, const Rect* rect) {
    return rect != nullptr &&
           PatBlt(hdc, rect->left, rect->top, rect->Width(), rect->Height(), DSTINVERT);
}

// Inversion is handled by itself because it depends on the old pixels; the other operations only
// choose a fill colour and share the fill at the end.
bool PatBlt(HDC hdc, int x, int y, int width, int height, std::uint32_t rop) {
    DrawTarget t;
    if (!detail::ResolveTarget(hdc, &t)) {
        return false;
    }
    const Rect rect{x, y, x + width, y + height};
    Pixel fill = 0;
    switch (rop) {
        case DSTINVERT:
            ForEachSpan(t, rect, [](Pixel* row, int x0, int x1, int) {
                for (int i = x0; i < x1; ++i) {
                    // Red 0xFFFF0000 becomes cyan 0xFF00FFFF; a second pass brings the red back.
                    row[i] ^= kRgbMask;
                }
            });
            Finish(t);
            return true;
        case BLACKNESS:
            fill = PixelFromColor(RGB(0, 0, 0));
            break;
        case WHITENESS:
            fill = PixelFromColor(RGB(255, 255, 255));
            break;
        case PATCOPY:
            // FindDc cannot return null here, as ResolveTarget has just found the same context. A
            // hollow brush leaves the block unchanged and counts as success.
            if (!BrushPixel(detail::FindDc(hdc)->brush, &fill)) {
                return true;
            }
            break;
        default:
            return false;
    }
    ForEachSpan(t, rect,
                [fill](Pixel* row, int x0, int x1, int) { std::fill(row + x0, row + x1, fill); });
    Finish(t);
    return true;
}

bool BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
            std::uint32_t rop) {
    // These operations read no source, so the source context may be null for them.
    if (rop == DSTINVERT || rop == BLACKNESS || rop == WHITENESS || rop == PATCOPY) {
        return PatBlt(dest, x, y, width, height, rop);
    }
    if (rop != SRCCOPY && rop != SRCINVERT) {
        return false;
    }
    DrawTarget d;
    DrawTarget s;
    if (!detail::ResolveTarget(dest, &d) || !detail::ResolveTarget(source, &s)) {
        return false;
    }
    // Only source pixels that exist are copied; the rest of the block stays.
    const Rect srcSurfaceRect = Intersect(
        Rect{sourceX, sourceY, sourceX + width, sourceY + height}.Offset(s.origin.x, s.origin.y),
        s.surface->Bounds());
    // Distance from a source pixel to its destination in surface coordinates. With both origins at
    // 0, x = 10 and sourceX = 4, dx is 6, so destination column 12 reads column 6.
    const int dx = (x + d.origin.x) - (sourceX + s.origin.x);
    const int dy = (y + d.origin.y) - (sourceY + s.origin.y);
    // Shifting the trimmed source keeps the pixels aligned: if sourceX is -3, the first three
    // columns are missing and copying starts at x + 3. The source's clip is not applied, only its
    // surface bounds.
    const Rect destRect = srcSurfaceRect.Offset(dx, dy);
    const bool same = d.surface == s.surface;
    for (int i = 0; i < d.clip.Count(); ++i) {
        const Rect c = Intersect(destRect, d.clip[i]);
        if (c.IsEmpty()) {
            continue;
        }
        // Rows in the direction that keeps an overlapping copy intact.
        const bool upward = same && dy > 0;
        for (int k = 0; k < c.Height(); ++k) {
            // Moving down by one within a surface, top row first, would write row 5 over row 6
            // before row 6 had been copied to row 7. Going from the bottom up reads each row
            // first.
            const int rowY = upward ? c.bottom - 1 - k : c.top + k;
            Pixel* out = d.surface->Row(rowY) + c.left;
            const Pixel* in = s.surface->Row(rowY - dy) + (c.left - dx);
            if (rop == SRCCOPY) {
                // memmove, not memcpy: in a sideways copy on one surface, input and output share a
                // row and may overlap.
                std::memmove(out, in, sizeof(Pixel) * static_cast<std::size_t>(c.Width()));
            } else {
                for (int j = 0; j < c.Width(); ++j) {
                    // The top byte is forced to 0xFF, since XOR of two opaque pixels would clear
                    // it. Applying the same source twice restores the destination.
                    out[j] = 0xFF000000u | ((out[j] ^ in[j]) & kRgbMask);
                }
            }
        }
    }
    Finish(d);
    return true;
}

bool MoveToEx(HDC hdc, int x, int y, Point* previous) {
    detail::DcRecord* dc = detail::FindDc(hdc);
    if (dc == nullptr) {
        return false;
    }
    if (previous != nullptr) {
        *previous = dc->position;
    }
    // Kept in context coordinates, so the position stays right if the window moves before LineTo.
    dc->position = {x, y};
    return true;
}

bool LineTo(HDC hdc, int x, int y) {
    detail::DcRecord* dc = detail::FindDc(hdc);
    DrawTarget t;
    if (dc == nullptr || !detail::ResolveTarget(hdc, &t)) {
        return false;
    }
    const Point from = dc->position;
    // The position advances before the pen is looked at, so a hollow pen or a skipped line still
    // moves it.
    dc->position = {x, y};
    Pixel p = 0;
    if (!PenPixel(hdc, &p)) {
        return true;
    }
    // Straight rows and columns, the common case, as clipped spans.
    if (from.y == y || from.x == x) {
        // The end point is left out, whichever way the line runs.
        const auto run = [](int a, int b) {
            // Gives a half-open range without b: 3 to 7 yields {3, 7}, while 7 to 3 yields {4, 8},
            // that is 7, 6, 5 and 4. Equal ends give an empty range, so nothing is drawn.
            return b >= a ? std::pair{a, b} : std::pair{b + 1, a + 1};
        };
        const auto [lo_x, hi_x] = run(from.x, x);
        const auto [lo_y, hi_y] = run(from.y, y);
        const Rect span = from.y == y ? Rect{lo_x, y, hi_x, y + 1} : Rect{x, lo_y, x + 1, hi_y};
        ForEachSpan(t, span,
                    [p](Pixel* row, int x0, int x1, int) { std::fill(row + x0, row + x1, p); });
        Finish(t);
        return true;
    }
    // Slanted lines far off the surface are not walked pixel by pixel.
    const Rect reach = t.surface->Bounds().Offset(-t.origin.x, -t.origin.y);
    // reach is the surface in context coordinates, so it compares directly with the line's ends.
    // For a surface 240 wide at origin 0, x may run from -4096 to 4336; beyond that the whole line
    // is left out.
    const auto far = [&](int v, int lo, int hi) {
        return v < lo - kLineReach || v > hi + kLineReach;
    };
    if (far(from.x, reach.left, reach.right) || far(x, reach.left, reach.right) ||
        far(from.y, reach.top, reach.bottom) || far(y, reach.top, reach.bottom)) {
        return true;
    }
    // Bresenham, leaving out the end point.
    int cx = from.x;
    int cy = from.y;
    const int ax = std::abs(x - cx);
    const int ay = -std::abs(y - cy);
    const int sx = cx < x ? 1 : -1;
    const int sy = cy < y ? 1 : -1;
    // ay is negative, so err balances the two axes. From (0,0) to (4,2), ax is 4, ay is -2 and err
    // starts at 2; the loop plots (0,0), (1,1), (2,1) and (3,2), then stops at (4,2).
    int err = ax + ay;
    while (cx != x || cy != y) {
        PlotIfVisible(t, cx, cy, p);
        // Taken once, before either step, so both tests judge the same error and one round can
        // move diagonally.
        const int e2 = 2 * err;
        if (e2 >= ay) {
            err += ay;
            cx += sx;
        }
        if (e2 <= ax) {
            err += ax;
            cy += sy;
        }
    }
    Finish(t);
    return true;
}

bool Rectangle(HDC hdc, int left, int top, int right, int bottom) {
    const detail::DcRecord* dc = detail::FindDc(hdc);
    if (dc == nullptr) {
        return false;
    }
    Pixel fill = 0;
    if (BrushPixel(dc->brush, &fill)) {
        // The inside leaves a one-pixel border free, also when the pen is hollow: 0, 0, 10, 10
        // fills {1,1,9,9}. Right and bottom are exclusive, so the far edges are drawn at 9.
        FillWithPixel(hdc, {left + 1, top + 1, right - 1, bottom - 1}, fill);
    }
    Pixel pen = 0;
    if (PenPixel(hdc, &pen)) {
        FillWithPixel(hdc, {left, top, right, top + 1}, pen);
        FillWithPixel(hdc, {left, bottom - 1, right, bottom}, pen);
        FillWithPixel(hdc, {left, top, left + 1, bottom}, pen);
        FillWithPixel(hdc, {right - 1, top, right, bottom}, pen);
    }
    return true;
}

bool FrameRect(HDC hdc, const Rect* rect, HBRUSH brush) {
    Pixel p = 0;
    // Unlike FillRect, a hollow brush is a failure here.
    if (rect == nullptr || !BrushPixel(brush, &p)) {
        return false;
    }
    const Rect& r = *rect;
    FillWithPixel(hdc, {r.left, r.top, r.right, r.top + 1}, p);
    FillWithPixel(hdc, {r.left, r.bottom - 1, r.right, r.bottom}, p);
    FillWithPixel(hdc, {r.left, r.top, r.left + 1, r.bottom}, p);
    FillWithPixel(hdc, {r.right - 1, r.top, r.right, r.bottom}, p);
    return true;
}

COLORREF GetPixel(HDC hdc, int x, int y) {
    DrawTarget t;
    if (!detail::ResolveTarget(hdc, &t)) {
        return CLR_INVALID;
    }
    const Point s{x + t.origin.x, y + t.origin.y};
    // Tested against the surface, not the clip, so a pixel the context could not draw on can still
    // be read.
    if (!t.surface->Bounds().Contains(s)) {
        return CLR_INVALID;
    }
    return ColorFromPixel(t.surface->At(s.x, s.y));
}

bool SetPixel(HDC hdc, int x, int y, COLORREF color) {
    DrawTarget t;
    if (!detail::ResolveTarget(hdc, &t)) {
        return false;
    }
    // A point outside the clip is silently skipped and the call still returns true.
    PlotIfVisible(t, x, y, PixelFromColor(color));
    Finish(t);
    return true;
}

}  // namespace wf
