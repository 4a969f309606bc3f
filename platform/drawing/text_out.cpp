// Text output, extents, metrics and the simple block layout.
#include <algorithm>
#include <array>

#include "platform/backends/screen.h"
#include "platform/drawing/dc_table.h"
#include "platform/drawing/device_context.h"

namespace wf {

using detail::DrawTarget;

namespace {

// A negative count means the text ends at a zero. Null text counts as empty whatever count says,
// so the loops over the result never touch it.
int Length(const char16_t* text, int count) {
    if (text == nullptr) {
        return 0;
    }
    if (count >= 0) {
        return count;
    }
    int n = 0;
    while (text[n] != 0) {
        ++n;
    }
    return n;
}

FontFace* CurrentFace(HDC hdc) {
    const detail::DcRecord* dc = detail::FindDc(hdc);
    return dc != nullptr ? detail::FaceOf(dc->font) : nullptr;
}

inline std::uint32_t Blend(std::uint32_t dst, std::uint32_t src, std::uint32_t a) {
    return dst + (((src - dst) * a + 127) / 255);
}

// Most glyph pixels land on the text's own background, just filled: their
// blend with it is looked up by coverage in a table made once per pair of
// colours (a few pairs are kept, as the list alternates its backgrounds).
// Every other pixel is blended as it stands.
struct BlendTable {
    std::array<Pixel, 256> pixels{};
    Pixel background = 0;
    Pixel color = 0;
    // Tells an unused slot from a table for the pair 0 and 0, which would otherwise match the
    // zeroed fields.
    bool built = false;
};
// Shared by all calls with no lock, so text is to be drawn from one thread at a time. Slots are
// refilled in turn, so a fifth pair replaces the table built first, even if that one was used
// last.
std::array<BlendTable, 4> BlendTables{};
std::size_t NextBlendTable = 0;

class BackgroundBlend {
  public:
    // Points into the shared slot without owning it, so the object must not outlive the building
    // of four more pairs; ExtTextOut makes one per call and drops it on return.
    BackgroundBlend(Pixel background, Pixel color) : background_(background), color_(color) {
        for (const BlendTable& table : BlendTables) {
            if (table.built && table.background == background && table.color == color) {
                pixels_ = table.pixels.data();
                return;
            }
        }
        BlendTable& table = BlendTables[NextBlendTable];
        NextBlendTable = (NextBlendTable + 1) % BlendTables.size();
        for (std::uint32_t a = 0; a < 256; ++a) {
            table.pixels[a] = BlendPixel(background, color, a);
        }
        table.background = background;
        table.color = color;
        table.built = true;
        pixels_ = table.pixels.data();
    }

    static Pixel BlendPixel(Pixel d, Pixel color, std::uint32_t a) {
        return 0xFF000000u | (Blend((d >> 16) & 0xFF, (color >> 16) & 0xFF, a) << 16) |
               (Blend((d >> 8) & 0xFF, (color >> 8) & 0xFF, a) << 8) |
               Blend(d & 0xFF, color & 0xFF, a);
    }

    // The test is on the pixel really there, so a picture behind transparent text, or ink from an
    // overlapping neighbour glyph, is blended directly instead of through the table.
    Pixel Over(Pixel d, std::uint32_t a) const {
        return d == background_ ? pixels_[a] : BlendPixel(d, color_, a);
    }

  private:
    Pixel background_;
    Pixel color_;
    const Pixel* pixels_ = nullptr;
};

// Places the glyph by its offsets from the pen and the cell's top. A partly covered pixel lying in
// two clip rectangles would be blended twice, so the caller's rectangles must not overlap.
void BlendGlyph(DrawTarget& t, const Rect& clipRect, const GlyphBitmap& g, int penX, int top,
                Pixel color, const BackgroundBlend& blend) {
    if (g.width == 0 || g.height == 0) {
        return;
    }
    const int gx = penX + g.left;
    const int gy = top + g.top;
    const Rect box = Intersect({gx, gy, gx + g.width, gy + g.height}, clipRect);
    if (box.IsEmpty()) {
        return;
    }
    for (int y = box.top; y < box.bottom; ++y) {
        Pixel* row = t.surface->Row(y);
        // Coverage is indexed from the glyph's own corner, not the clipped box: with gx 8, width
        // 10 and a clip starting at 12, x runs from 12 to 17 and reads columns 4 to 9.
        const std::uint8_t* cov = g.coverage.data() + static_cast<std::size_t>(y - gy) * g.width;
        for (int x = box.left; x < box.right; ++x) {
            const std::uint32_t a = cov[x - gx];
            if (a == 0) {
                continue;
            }
            if (a == 255) {
                row[x] = color;
                continue;
            }
            row[x] = blend.Over(row[x], a);
        }
    }
}

void FillClipped(DrawTarget& t, const Rect& surfaceRect, const Rect& limit, Pixel p) {
    for (int i = 0; i < t.clip.Count(); ++i) {
        const Rect c = Intersect(Intersect(surfaceRect, t.clip[i]), limit);
        for (int y = c.top; y < c.bottom; ++y) {
            std::fill(t.surface->Row(y) + c.left, t.surface->Row(y) + c.right, p);
        }
    }
}

// Sums the advances with no kerning. ExtTextOut moves its pen by the glyph's own advance, so the
// two must agree for the background cell to end where the text does.
int MeasureRun(FontFace* face, const char16_t* text, int n) {
    int width = 0;
    for (int i = 0; i < n; ++i) {
        width += face->Advance(text[i]);
    }
    return width;
}

}  // namespace

// Works in surface coordinates after adding the target's origin. The order matters: opaque
// rectangle, then the cell behind the text, then the glyphs, which blend with what they find
// there.
bool ExtTextOut(HDC hdc, int x, int y, UINT options, const Rect* rect, const char16_t* text,
                int count) {
    const detail::DcRecord* dc = detail::FindDc(hdc);
    FontFace* face = CurrentFace(hdc);
    DrawTarget t;
    if (dc == nullptr || face == nullptr || !detail::ResolveTarget(hdc, &t)) {
        return false;
    }
    const int n = Length(text, count);
    const Point o = t.origin;
    const Rect everywhere = t.surface->Bounds();
    // Without ETO_CLIPPED the rectangle does not confine the text, but the surface bounds still
    // must, to keep Row() within the pixels.
    const Rect limit = (rect != nullptr && (options & ETO_CLIPPED) != 0)
                           ? Intersect(rect->Offset(o.x, o.y), everywhere)
                           : everywhere;
    const Pixel bk = PixelFromColor(dc->bkColor);
    if (rect != nullptr && (options & ETO_OPAQUE) != 0) {
        FillClipped(t, rect->Offset(o.x, o.y), everywhere, bk);
    }
    const int top = y + o.y;
    // The opaque rectangle, when it also clips, already covers the cell.
    const bool cellFilled =
        rect != nullptr && (options & ETO_OPAQUE) != 0 && (options & ETO_CLIPPED) != 0;
    // An opaque rectangle that does not clip may be narrower than the text: with a rectangle 50
    // wide and text 80 wide from the same left edge, the last 30 pixels get their background only
    // here.
    if (dc->bkMode == OPAQUE && n > 0 && !cellFilled) {
        const Rect cell{x + o.x, top, x + o.x + MeasureRun(face, text, n),
                        top + face->Metrics().height};
        FillClipped(t, cell, limit, bk);
    }
    const Pixel ink = PixelFromColor(dc->textColor);
    const BackgroundBlend blend(bk, ink);
    int pen = x + o.x;
    for (int i = 0; i < n; ++i) {
        const GlyphBitmap& g = face->Glyph(text[i]);
        for (int k = 0; k < t.clip.Count(); ++k) {
            BlendGlyph(t, Intersect(t.clip[k], limit), g, pen, top, ink, blend);
        }
        pen += g.advance;
    }
    if (t.onScreen) {
        MarkScreenDirty();
    }
    return true;
}

bool TextOut(HDC hdc, int x, int y, const char16_t* text, int count) {
    return ExtTextOut(hdc, x, y, 0, nullptr, text, count);
}

bool GetTextExtentPoint32(HDC hdc, const char16_t* text, int count, Size* size) {
    FontFace* face = CurrentFace(hdc);
    if (face == nullptr || size == nullptr) {
        return false;
    }
    *size = {MeasureRun(face, text, Length(text, count)), face->Metrics().height};
    return true;
}

bool GetTextExtentExPoint(HDC hdc, const char16_t* text, int count, int maxWidth, int* fitCount,
                          int* widths, Size* size) {
    FontFace* face = CurrentFace(hdc);
    if (face == nullptr) {
        return false;
    }
    const int n = Length(text, count);
    int width = 0;
    int fit = 0;
    for (int i = 0; i < n; ++i) {
        width += face->Advance(text[i]);
        // fit == i holds only while every earlier character fitted. Advances of 5, 5, 5 with
        // maxWidth 12 give widths 5 and 10 and a fit of 2, while size still reports the full 15;
        // widths past the fit are left untouched.
        if (width <= maxWidth && fit == i) {
            fit = i + 1;
            if (widths != nullptr) {
                widths[i] = width;
            }
        }
    }
    if (fitCount != nullptr) {
        *fitCount = fit;
    }
    if (size != nullptr) {
        *size = {width, face->Metrics().height};
    }
    return true;
}

bool GetTextMetrics(HDC hdc, TEXTMETRIC* metrics) {
    const detail::DcRecord* dc = detail::FindDc(hdc);
    FontFace* face = CurrentFace(hdc);
    if (face == nullptr || metrics == nullptr) {
        return false;
    }
    const FontMetrics& m = face->Metrics();
    FontDescription d;
    GetFontDescription(dc->font, &d);
    *metrics = TEXTMETRIC{m.height,
                          m.ascent,
                          m.descent,
                          m.internalLeading,
                          m.averageCharWidth,
                          m.maxCharWidth,
                          d.weight <= 0 ? FW_NORMAL : d.weight,
                          d.italic};
    return true;
}

namespace {

struct LineSpan {
    int start = 0;
    int length = 0;
    int width = 0;
};

// Next line of text: ends at a line break, or with DT_WORDBREAK before the
// word that would cross maxWidth (a word wider than the line stays whole).
LineSpan NextLine(FontFace* face, const char16_t* text, int n, int start, int maxWidth, bool wrap,
                  int* nextStart) {
    LineSpan line{start, 0, 0};
    int i = start;
    int lastBreak = -1;
    int widthAtBreak = 0;
    while (i < n && text[i] != u'\n' && text[i] != u'\r') {
        const int w = face->Advance(text[i]);
        // Noted before the width test, so a space that itself crosses the limit can end the line.
        // widthAtBreak leaves the space out.
        if (wrap && text[i] == u' ') {
            lastBreak = i;
            widthAtBreak = line.width;
        }
        // With advances of 10 and maxWidth 40, "ab cd" crosses at the d: the line becomes "ab",
        // width 20, and the next starts at 3, past the space. A space at start is no break, as it
        // would give an empty line.
        if (wrap && line.width + w > maxWidth && lastBreak > start) {
            line.length = lastBreak - start;
            line.width = widthAtBreak;
            *nextStart = lastBreak + 1;
            return line;
        }
        line.width += w;
        ++i;
    }
    line.length = i - start;
    if (i < n && text[i] == u'\r' && i + 1 < n && text[i + 1] == u'\n') {
        ++i;
    }
    *nextStart = i < n ? i + 1 : n;
    return line;
}

constexpr char16_t kEllipsis = u'\u2026';

// The start of a line too wide for `rect`: the characters that fit together
// with an ellipsis, drawn from the rectangle's left edge.
void DrawEndEllipsis(HDC hdc, FontFace* face, const char16_t* text, int n, const Rect& rect, int y,
                     UINT clip) {
    const int room = rect.Width() - face->Advance(kEllipsis);
    int fit = 0;
    // The room may be negative in a narrow rectangle, which leaves fit at 0. With room 40 and
    // advances of 9, four characters fit at 36 and the fifth would need 45.
    for (int width = 0; fit < n && width + face->Advance(text[fit]) <= room; ++fit) {
        width += face->Advance(text[fit]);
    }
    if (fit == 0) {
        // Not even one character beside the ellipsis: its first ones, cut.
        ExtTextOut(hdc, rect.left, y, clip, &rect, text, n);
        return;
    }
    while (fit > 1 && text[fit - 1] == u' ') {
        --fit;  // "Search..." rather than "Search ..."
    }
    ExtTextOut(hdc, rect.left, y, clip, &rect, text, fit);
    ExtTextOut(hdc, rect.left + MeasureRun(face, text, fit), y, clip, &rect, &kEllipsis, 1);
}

}  // namespace

int DrawText(HDC hdc, const char16_t* text, int count, Rect* rect, UINT format) {
    FontFace* face = CurrentFace(hdc);
    if (face == nullptr || rect == nullptr) {
        return 0;
    }
    const int n = Length(text, count);
    const int lineHeight = face->Metrics().height;
    const bool single = (format & DT_SINGLELINE) != 0;
    const bool wrap = !single && (format & DT_WORDBREAK) != 0;

    // Lines are gathered before drawing, as DT_CALCRECT needs the widest one. At most 64 are kept;
    // wrapped or broken text beyond them is neither measured nor drawn.
    std::array<LineSpan, 64> lines{};
    int lineCount = 0;
    int widest = 0;
    for (int pos = 0; lineCount < static_cast<int>(lines.size());) {
        int next = n;
        LineSpan line = single ? LineSpan{0, n, MeasureRun(face, text, n)}
                               : NextLine(face, text, n, pos, rect->Width(), wrap, &next);
        lines[lineCount++] = line;
        widest = std::max(widest, line.width);
        // A break that ends the text adds no further line: an a and a line feed give next 2, equal
        // to n. Empty text still makes one line of zero width, so its height is one line.
        if (single || next >= n) {
            break;
        }
        pos = next;
    }
    const int totalHeight = lineCount * lineHeight;
    // Only the right and bottom edges move, and nothing is drawn. A word wider than the rectangle
    // can make it grow.
    if ((format & DT_CALCRECT) != 0) {
        rect->right = rect->left + widest;
        rect->bottom = rect->top + totalHeight;
        return totalHeight;
    }
    int y = rect->top;
    if (single && (format & DT_VCENTER) != 0) {
        y = rect->top + (rect->Height() - lineHeight) / 2;
    } else if (single && (format & DT_BOTTOM) != 0) {
        y = rect->bottom - lineHeight;
    }
    const UINT clip = (format & DT_NOCLIP) != 0 ? 0 : ETO_CLIPPED;
    // A line too wide starts at the left edge here, whatever DT_CENTER or DT_RIGHT say.
    if (single && (format & DT_END_ELLIPSIS) != 0 && lines[0].width > rect->Width()) {
        DrawEndEllipsis(hdc, face, text, n, *rect, y, clip);
        return totalHeight;
    }
    for (int i = 0; i < lineCount; ++i) {
        const LineSpan& line = lines[i];
        int x = rect->left;
        if ((format & DT_CENTER) != 0) {
            x = rect->left + (rect->Width() - line.width) / 2;
        } else if ((format & DT_RIGHT) != 0) {
            x = rect->right - line.width;
        }
        ExtTextOut(hdc, x, y, clip, rect, text + line.start, line.length);
        y += lineHeight;
    }
    return totalHeight;
}

}  // namespace wf
