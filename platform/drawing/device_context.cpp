// Contexts: creation, release, selection and drawing state.
#include "platform/drawing/device_context.h"

#include "platform/drawing/dc_table.h"
#include "platform/drawing/gdi_objects.h"
#include "platform/windows/window_table.h"

namespace wf {

using detail::DcKind;
using detail::DcRecord;
using detail::Gdi;

namespace {

HDC DcHandleOf(int index) {
    return detail::SlotHandle<HDC>(index, Gdi.dcs[index].generation);
}

// Takes the first free slot and gives it the default drawing state. The search starts at 1, so
// index 0 is never handed out, and a full table yields a null handle.
HDC Allocate(DcKind kind, HWND hwnd) {
    for (int i = 1; i < detail::kMaxDcs; ++i) {
        DcRecord& dc = Gdi.dcs[i];
        if (!dc.inUse) {
            // DcRecord{} would set the generation back to 1, and handles from an earlier use of
            // the slot could match again.
            const std::uint16_t generation = dc.generation;
            dc = DcRecord{};
            dc.generation = generation;
            dc.inUse = true;
            dc.kind = kind;
            dc.hwnd = hwnd;
            dc.font = GetStockObject(SYSTEM_FONT);
            dc.brush = GetStockObject(WHITE_BRUSH);
            dc.pen = GetStockObject(BLACK_PEN);
            dc.textColor = RGB(0, 0, 0);
            dc.bkColor = RGB(255, 255, 255);
            dc.bkMode = OPAQUE;
            return DcHandleOf(i);
        }
    }
    return {};
}

// Shared end of ReleaseDC and DeleteDC. A bitmap the caller selected is left alive; only the
// context's own 1x1 bitmap goes with it.
void Free(HDC hdc) {
    DcRecord* dc = detail::FindDc(hdc);
    if (dc == nullptr) {
        return;
    }
    const HGDIOBJ ownBitmap = dc->ownBitmap;
    // The slot is cleared before the bitmap is deleted, because DeleteObject refuses a bitmap that
    // a context in use still has selected. The handle is copied out first for the same reason.
    detail::ClearSlot(*dc);
    if (ownBitmap) {
        DeleteObject(ownBitmap);
    }
}

}  // namespace

namespace detail {

DcRecord* FindDc(HDC handle) {
    return FindSlot(Gdi.dcs, handle);
}

// The damage stays in client coordinates here; ResolveTarget moves it into surface coordinates on
// each drawing call.
HDC CreatePaintDC(HWND hwnd, const Rect& damage) {
    if (!IsWindow(hwnd)) {
        return {};
    }
    HDC hdc = Allocate(DcKind::Paint, hwnd);
    if (DcRecord* dc = FindDc(hdc)) {
        dc->paintClip = damage;
    }
    return hdc;
}

// Run anew by each drawing call, so a window context follows moves and changes of visibility made
// since it was taken. On false the target must not be used.
bool ResolveTarget(HDC hdc, DrawTarget* target) {
    DcRecord* dc = FindDc(hdc);
    if (dc == nullptr) {
        return false;
    }
    if (dc->kind == DcKind::Memory) {
        GdiObject* bitmap = FindObject(dc->bitmap);
        if (bitmap == nullptr) {
            return false;
        }
        target->surface = &bitmap->bitmap;
        target->origin = {};
        // A memory context has no window to clip to, so the whole bitmap is open to drawing.
        target->clip.Reset(bitmap->bitmap.Bounds());
        target->onScreen = false;
        return true;
    }
    WindowRecord* top = detail::Find(detail::SurfaceOwner(dc->hwnd));
    if (top == nullptr) {
        return false;  // the window is gone: draw nothing
    }
    target->surface = &top->surface;
    target->origin = detail::SurfaceOrigin(dc->hwnd);
    target->clip = detail::VisibleRegion(dc->hwnd);
    if (dc->kind == DcKind::Paint) {
        // The clip is in surface coordinates, so the damage must be shifted first: with the origin
        // at (10, 20), damage {0,0,5,5} becomes {10,20,15,25}.
        target->clip.IntersectWith(dc->paintClip.Offset(target->origin.x, target->origin.y));
    }
    target->onScreen = true;
    return true;
}

}  // namespace detail

HDC GetDC(HWND hwnd) {
    if (!IsWindow(hwnd)) {
        return {};
    }
    return Allocate(DcKind::Window, hwnd);
}

// Ends window and paint contexts. The context is found by its own handle, and the window argument
// plays no part.
bool ReleaseDC(HWND /*hwnd*/, HDC hdc) {
    DcRecord* dc = detail::FindDc(hdc);
    if (dc == nullptr || dc->kind == DcKind::Memory) {
        return false;
    }
    Free(hdc);
    return true;
}

// The argument is ignored, since bitmaps here have one pixel format whatever the context.
HDC CreateCompatibleDC(HDC /*hdc*/) {
    HDC hdc = Allocate(DcKind::Memory, {});
    DcRecord* dc = detail::FindDc(hdc);
    if (dc == nullptr) {
        return {};
    }
    dc->ownBitmap = CreateBitmap(1, 1);
    dc->bitmap = dc->ownBitmap;
    if (!dc->bitmap) {
        // Without a bitmap there is nothing to draw on, so the slot is given back instead of being
        // left in use.
        Free(hdc);
        return {};
    }
    return hdc;
}

bool DeleteDC(HDC hdc) {
    DcRecord* dc = detail::FindDc(hdc);
    if (dc == nullptr || dc->kind != DcKind::Memory) {
        return false;
    }
    Free(hdc);
    return true;
}

HBITMAP CreateCompatibleBitmap(HDC /*hdc*/, int width, int height) {
    return CreateBitmap(width, height);
}

// The kind of the object decides which field is replaced. Callers keep the returned handle and
// select it back before deleting their own object, as DeleteObject refuses one that is still
// selected.
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object) {
    DcRecord* dc = detail::FindDc(hdc);
    if (dc == nullptr) {
        return {};
    }
    HGDIOBJ* slot = nullptr;
    switch (GetObjectKind(object)) {
        case GdiObjectKind::Font:
            slot = &dc->font;
            break;
        case GdiObjectKind::Brush:
            slot = &dc->brush;
            break;
        case GdiObjectKind::Pen:
            slot = &dc->pen;
            break;
        case GdiObjectKind::Bitmap:
            if (dc->kind != DcKind::Memory) {
                return {};
            }
            for (const auto& other : Gdi.dcs) {
                // The context itself is skipped, so selecting the bitmap it already holds succeeds
                // and returns that same bitmap.
                if (other.inUse && &other != dc && other.bitmap == object) {
                    return {};  // a bitmap lives in one context at a time
                }
            }
            slot = &dc->bitmap;
            break;
        // Null and stale handles end here too, because GetObjectKind reports None for them.
        case GdiObjectKind::None:
            return {};
    }
    const HGDIOBJ previous = *slot;
    *slot = object;
    return previous;
}

// Asking a window or paint context for its bitmap gives null, as that field is filled for memory
// contexts only.
HGDIOBJ GetCurrentObject(HDC hdc, int kindIndex) {
    const DcRecord* dc = detail::FindDc(hdc);
    if (dc == nullptr) {
        return {};
    }
    switch (kindIndex) {
        case OBJ_PEN:
            return dc->pen;
        case OBJ_BRUSH:
            return dc->brush;
        case OBJ_FONT:
            return dc->font;
        case OBJ_BITMAP:
            return dc->bitmap;
        default:
            return {};
    }
}

COLORREF SetTextColor(HDC hdc, COLORREF color) {
    DcRecord* dc = detail::FindDc(hdc);
    if (dc == nullptr) {
        return CLR_INVALID;
    }
    const COLORREF previous = dc->textColor;
    // Dropping the top byte keeps a stored colour from ever equalling CLR_INVALID, so that value
    // remains a clear sign of failure.
    dc->textColor = color & 0xFFFFFF;
    return previous;
}

COLORREF SetBkColor(HDC hdc, COLORREF color) {
    DcRecord* dc = detail::FindDc(hdc);
    if (dc == nullptr) {
        return CLR_INVALID;
    }
    const COLORREF previous = dc->bkColor;
    dc->bkColor = color & 0xFFFFFF;
    return previous;
}

int SetBkMode(HDC hdc, int mode) {
    DcRecord* dc = detail::FindDc(hdc);
    // The two valid modes are 1 and 2, which leaves 0 free to mean failure.
    if (dc == nullptr || (mode != TRANSPARENT && mode != OPAQUE)) {
        return 0;
    }
    const int previous = dc->bkMode;
    dc->bkMode = mode;
    return previous;
}

COLORREF GetTextColor(HDC hdc) {
    const DcRecord* dc = detail::FindDc(hdc);
    return dc != nullptr ? dc->textColor : CLR_INVALID;
}

COLORREF GetBkColor(HDC hdc) {
    const DcRecord* dc = detail::FindDc(hdc);
    return dc != nullptr ? dc->bkColor : CLR_INVALID;
}

int GetBkMode(HDC hdc) {
    const DcRecord* dc = detail::FindDc(hdc);
    return dc != nullptr ? dc->bkMode : 0;
}

}  // namespace wf
