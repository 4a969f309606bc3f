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

HDC Allocate(DcKind kind, HWND hwnd) {
    for (int i = 1; i < detail::kMaxDcs; ++i) {
        DcRecord& dc = Gdi.dcs[i];
        if (!dc.in_use) {
            const std::uint16_t generation = dc.generation;
            dc = DcRecord{};
            dc.generation = generation;
            dc.in_use = true;
            dc.kind = kind;
            dc.hwnd = hwnd;
            dc.font = GetStockObject(SYSTEM_FONT);
            dc.brush = GetStockObject(WHITE_BRUSH);
            dc.pen = GetStockObject(BLACK_PEN);
            dc.text_color = RGB(0, 0, 0);
            dc.bk_color = RGB(255, 255, 255);
            dc.bk_mode = OPAQUE;
            return DcHandleOf(i);
        }
    }
    return {};
}

void Free(HDC hdc) {
    DcRecord* dc = detail::FindDc(hdc);
    if (dc == nullptr) {
        return;
    }
    const HGDIOBJ own_bitmap = dc->own_bitmap;
    detail::ClearSlot(*dc);
    if (own_bitmap) {
        DeleteObject(own_bitmap);
    }
}

}  // namespace

namespace detail {

DcRecord* FindDc(HDC handle) {
    return FindSlot(Gdi.dcs, handle);
}

HDC CreatePaintDC(HWND hwnd, const Rect& damage) {
    if (!IsWindow(hwnd)) {
        return {};
    }
    HDC hdc = Allocate(DcKind::Paint, hwnd);
    if (DcRecord* dc = FindDc(hdc)) {
        dc->paint_clip = damage;
    }
    return hdc;
}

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
        target->clip.Reset(bitmap->bitmap.Bounds());
        target->on_screen = false;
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
        target->clip.IntersectWith(dc->paint_clip.Offset(target->origin.x, target->origin.y));
    }
    target->on_screen = true;
    return true;
}

}  // namespace detail

HDC GetDC(HWND hwnd) {
    if (!IsWindow(hwnd)) {
        return {};
    }
    return Allocate(DcKind::Window, hwnd);
}

bool ReleaseDC(HWND /*hwnd*/, HDC hdc) {
    DcRecord* dc = detail::FindDc(hdc);
    if (dc == nullptr || dc->kind == DcKind::Memory) {
        return false;
    }
    Free(hdc);
    return true;
}

HDC CreateCompatibleDC(HDC /*hdc*/) {
    HDC hdc = Allocate(DcKind::Memory, {});
    DcRecord* dc = detail::FindDc(hdc);
    if (dc == nullptr) {
        return {};
    }
    dc->own_bitmap = CreateBitmap(1, 1);
    dc->bitmap = dc->own_bitmap;
    if (!dc->bitmap) {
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
                if (other.in_use && &other != dc && other.bitmap == object) {
                    return {};  // a bitmap lives in one context at a time
                }
            }
            slot = &dc->bitmap;
            break;
        case GdiObjectKind::None:
            return {};
    }
    const HGDIOBJ previous = *slot;
    *slot = object;
    return previous;
}

HGDIOBJ GetCurrentObject(HDC hdc, int kind_index) {
    const DcRecord* dc = detail::FindDc(hdc);
    if (dc == nullptr) {
        return {};
    }
    switch (kind_index) {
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
    const COLORREF previous = dc->text_color;
    dc->text_color = color & 0xFFFFFF;
    return previous;
}

COLORREF SetBkColor(HDC hdc, COLORREF color) {
    DcRecord* dc = detail::FindDc(hdc);
    if (dc == nullptr) {
        return CLR_INVALID;
    }
    const COLORREF previous = dc->bk_color;
    dc->bk_color = color & 0xFFFFFF;
    return previous;
}

int SetBkMode(HDC hdc, int mode) {
    DcRecord* dc = detail::FindDc(hdc);
    if (dc == nullptr || (mode != TRANSPARENT && mode != OPAQUE)) {
        return 0;
    }
    const int previous = dc->bk_mode;
    dc->bk_mode = mode;
    return previous;
}

COLORREF GetTextColor(HDC hdc) {
    const DcRecord* dc = detail::FindDc(hdc);
    return dc != nullptr ? dc->text_color : CLR_INVALID;
}

COLORREF GetBkColor(HDC hdc) {
    const DcRecord* dc = detail::FindDc(hdc);
    return dc != nullptr ? dc->bk_color : CLR_INVALID;
}

int GetBkMode(HDC hdc) {
    const DcRecord* dc = detail::FindDc(hdc);
    return dc != nullptr ? dc->bk_mode : 0;
}

}  // namespace wf
