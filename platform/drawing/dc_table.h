// Inside the drawing room: the object and context tables and how a context
// finds the pixels it draws on.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "platform/drawing/clip_region.h"
#include "platform/drawing/gdi_objects.h"
#include "platform/drawing/surface.h"
#include "platform/fonts/font_face.h"
#include "platform/windows/handles.h"
#include "platform/windows/slot_handle.h"

namespace wf::detail {

inline constexpr int kMaxGdiObjects = 2048;
inline constexpr int kMaxDcs = 256;

struct GdiObject {
    bool inUse = false;
    bool stock = false;
    std::uint16_t generation = 1;
    GdiObjectKind kind = GdiObjectKind::None;
    COLORREF color = 0;
    bool hollow = false;  // NULL_BRUSH, NULL_PEN
    FontDescription font;
    std::shared_ptr<FontFace> face;
    FontSourceKind faceSource = FontSourceKind::Test;
    Surface bitmap;
};

enum class DcKind { Window, Paint, Memory };

struct DcRecord {
    bool inUse = false;
    std::uint16_t generation = 1;
    DcKind kind = DcKind::Window;
    HWND hwnd;
    Rect paintClip;  // client coordinates, paint contexts only
    HGDIOBJ font;
    HGDIOBJ brush;
    HGDIOBJ pen;
    HGDIOBJ bitmap;     // memory contexts only
    HGDIOBJ ownBitmap;  // the 1x1 bitmap a memory context starts with
    COLORREF textColor = 0;
    COLORREF bkColor = 0xFFFFFF;
    int bkMode = 2;
    Point position;
};

struct GdiTables {
    std::array<GdiObject, kMaxGdiObjects> objects;
    std::array<DcRecord, kMaxDcs> dcs;
    bool stockReady = false;
};

inline GdiTables Gdi;

GdiObject* FindObject(HGDIOBJ handle);
DcRecord* FindDc(HDC handle);
// The object's face, reopened when the font source changed since.
FontFace* FaceOf(HGDIOBJ font);

HDC CreatePaintDC(HWND hwnd, const Rect& damage);

// Where a context's drawing lands: surface, origin of its coordinates in
// the surface, and the clip in surface coordinates.
struct DrawTarget {
    Surface* surface = nullptr;
    Point origin;
    ClipRegion clip;
    bool onScreen = false;
};
bool ResolveTarget(HDC hdc, DrawTarget* target);

void ResetGdiTables();

}  // namespace wf::detail
