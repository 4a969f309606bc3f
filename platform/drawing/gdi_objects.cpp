// The object table, stock objects, creation and deletion.
#include "platform/drawing/gdi_objects.h"

#include <algorithm>

#include "platform/drawing/dc_table.h"

namespace wf {

using detail::Gdi;
using detail::GdiObject;

namespace {

// Upper bound for stock indices; each index assigned in EnsureStock must be below it. Entries
// without an object stay null.
constexpr int kStockCount = 18;
inline std::array<HGDIOBJ, kStockCount> StockHandles{};

HGDIOBJ ObjectHandleOf(int index) {
    return detail::SlotHandle<HGDIOBJ>(index, Gdi.objects[index].generation);
}

// Takes the first free slot from 1 on. The handle and *out are set together or are both null, so
// callers need to test only one of them.
HGDIOBJ Allocate(GdiObjectKind kind, GdiObject** out) {
    for (int i = 1; i < detail::kMaxGdiObjects; ++i) {
        GdiObject& o = Gdi.objects[i];
        if (!o.inUse) {
            // Carried over the reset so that handles to the slot's former object stay stale.
            const std::uint16_t generation = o.generation;
            o = GdiObject{};
            o.generation = generation;
            o.inUse = true;
            o.kind = kind;
            *out = &o;
            return ObjectHandleOf(i);
        }
    }
    *out = nullptr;
    return {};
}

HGDIOBJ MakeStockBrush(COLORREF color, bool hollow) {
    GdiObject* o = nullptr;
    HGDIOBJ h = Allocate(GdiObjectKind::Brush, &o);
    if (o != nullptr) {
        // The stock mark makes DeleteObject refuse the object, so shared handles remain valid
        // whatever callers do.
        o->stock = true;
        o->color = color;
        o->hollow = hollow;
    }
    return h;
}

HGDIOBJ MakeStockPen(COLORREF color, bool hollow) {
    GdiObject* o = nullptr;
    HGDIOBJ h = Allocate(GdiObjectKind::Pen, &o);
    if (o != nullptr) {
        o->stock = true;
        o->color = color;
        o->hollow = hollow;
    }
    return h;
}

HGDIOBJ MakeStockFont() {
    FontDescription d;
    d.height = kSystemFontHeight;
    d.weight = FW_NORMAL;
    const char16_t face[] = u"MS Sans Serif";
    // std::end of the array lies past the terminating zero, so 14 units are copied for the 13
    // letters and spaces.
    std::copy(std::begin(face), std::end(face), d.face.begin());
    HGDIOBJ h = CreateFontIndirect(d);
    // If the face could not be opened, h is null and so is the system font's handle.
    if (GdiObject* o = detail::FindObject(h)) {
        o->stock = true;
    }
    return h;
}

void EnsureStock() {
    if (Gdi.stockReady) {
        return;
    }
    // Set before the objects are made, so creation is tried once: one that fails stays null until
    // ResetGdiTables clears the flag.
    Gdi.stockReady = true;
    StockHandles = {};
    StockHandles[WHITE_BRUSH] = MakeStockBrush(RGB(255, 255, 255), false);
    StockHandles[LTGRAY_BRUSH] = MakeStockBrush(RGB(192, 192, 192), false);
    StockHandles[GRAY_BRUSH] = MakeStockBrush(RGB(128, 128, 128), false);
    StockHandles[DKGRAY_BRUSH] = MakeStockBrush(RGB(64, 64, 64), false);
    StockHandles[BLACK_BRUSH] = MakeStockBrush(RGB(0, 0, 0), false);
    StockHandles[NULL_BRUSH] = MakeStockBrush(0, true);
    StockHandles[WHITE_PEN] = MakeStockPen(RGB(255, 255, 255), false);
    StockHandles[BLACK_PEN] = MakeStockPen(RGB(0, 0, 0), false);
    StockHandles[NULL_PEN] = MakeStockPen(0, true);
    StockHandles[SYSTEM_FONT] = MakeStockFont();
    // Both indices share one font object.
    StockHandles[DEFAULT_GUI_FONT] = StockHandles[SYSTEM_FONT];
}

}  // namespace

namespace detail {

GdiObject* FindObject(HGDIOBJ handle) {
    return FindSlot(Gdi.objects, handle);
}

// A stale handle or one of another kind falls back to the system font. The object owns the
// returned face, so the pointer should not be kept: a change of font source or deletion of the
// font can release it.
FontFace* FaceOf(HGDIOBJ font) {
    GdiObject* o = FindObject(font);
    if (o == nullptr || o->kind != GdiObjectKind::Font) {
        o = FindObject(GetStockObject(SYSTEM_FONT));
        if (o == nullptr) {
            return nullptr;
        }
    }
    if (o->face == nullptr || o->faceSource != GetFontSource()) {
        // If opening fails, face is null and null is returned; the next call then tries again.
        o->face = OpenFontFace(o->font);
        o->faceSource = GetFontSource();
    }
    return o->face.get();
}

// Clears both tables outright, so the bitmaps owned by memory contexts go with the object table
// and need no DeleteObject. Old stock handles stay in StockHandles until EnsureStock rebuilds
// them.
void ResetGdiTables() {
    for (auto& o : Gdi.objects) {
        ClearSlot(o);
    }
    for (auto& dc : Gdi.dcs) {
        ClearSlot(dc);
    }
    Gdi.stockReady = false;
}

}  // namespace detail

// Builds the stock on first use, so no separate start-up call is needed.
HGDIOBJ GetStockObject(int index) {
    EnsureStock();
    if (index < 0 || index >= kStockCount) {
        return {};
    }
    return StockHandles[index];
}

HBRUSH CreateSolidBrush(COLORREF color) {
    GdiObject* o = nullptr;
    HGDIOBJ h = Allocate(GdiObjectKind::Brush, &o);
    if (o != nullptr) {
        o->color = color & 0xFFFFFF;
    }
    return h;
}

// The width is ignored, as lines are drawn one pixel wide. Of the styles only PS_NULL matters; it
// makes the pen hollow.
HPEN CreatePen(int style, int /*width*/, COLORREF color) {
    GdiObject* o = nullptr;
    HGDIOBJ h = Allocate(GdiObjectKind::Pen, &o);
    if (o != nullptr) {
        o->color = color & 0xFFFFFF;
        o->hollow = style == PS_NULL;
    }
    return h;
}

HFONT CreateFontIndirect(const FontDescription& description) {
    // Opened before a slot is taken, so a font that cannot be opened uses none.
    std::shared_ptr<FontFace> face = OpenFontFace(description);
    if (face == nullptr) {
        return {};
    }
    GdiObject* o = nullptr;
    HGDIOBJ h = Allocate(GdiObjectKind::Font, &o);
    if (o != nullptr) {
        o->font = description;
        o->font.face.back() = 0;  // always terminated
        o->face = std::move(face);
        // Remembers which source the face came from; FaceOf compares it to decide whether to
        // reopen.
        o->faceSource = GetFontSource();
    }
    return h;
}

// Each side must be from 1 to kMaxBitmapSide. The new bitmap is all white.
HBITMAP CreateBitmap(int width, int height) {
    if (width <= 0 || height <= 0 || width > kMaxBitmapSide || height > kMaxBitmapSide) {
        return {};
    }
    GdiObject* o = nullptr;
    HGDIOBJ h = Allocate(GdiObjectKind::Bitmap, &o);
    if (o != nullptr) {
        o->bitmap.Resize(width, height, PixelFromColor(RGB(255, 255, 255)));
    }
    return h;
}

// Refuses stock objects and those selected in a live context. That is why a context's font, brush,
// pen and bitmap stay valid while it holds them.
bool DeleteObject(HGDIOBJ object) {
    GdiObject* o = detail::FindObject(object);
    if (o == nullptr || o->stock) {
        return false;
    }
    for (const auto& dc : Gdi.dcs) {
        if (dc.inUse &&
            (dc.font == object || dc.brush == object || dc.pen == object || dc.bitmap == object)) {
            return false;  // still selected
        }
    }
    detail::ClearSlot(*o);
    return true;
}

GdiObjectKind GetObjectKind(HGDIOBJ object) {
    const GdiObject* o = detail::FindObject(object);
    return o != nullptr ? o->kind : GdiObjectKind::None;
}

bool GetFontDescription(HFONT font, FontDescription* description) {
    const GdiObject* o = detail::FindObject(font);
    if (o == nullptr || o->kind != GdiObjectKind::Font || description == nullptr) {
        return false;
    }
    *description = o->font;
    return true;
}

bool GetBrushColor(HBRUSH brush, COLORREF* color) {
    const GdiObject* o = detail::FindObject(brush);
    // A hollow brush has no colour to report, so it fails like a wrong handle and *color is left
    // alone.
    if (o == nullptr || o->kind != GdiObjectKind::Brush || o->hollow || color == nullptr) {
        return false;
    }
    *color = o->color;
    return true;
}

bool GetBitmapSize(HBITMAP bitmap, int* width, int* height) {
    const GdiObject* o = detail::FindObject(bitmap);
    if (o == nullptr || o->kind != GdiObjectKind::Bitmap) {
        return false;
    }
    // Either pointer may be null when the caller wants just one side.
    if (width != nullptr) {
        *width = o->bitmap.Width();
    }
    if (height != nullptr) {
        *height = o->bitmap.Height();
    }
    return true;
}

}  // namespace wf
