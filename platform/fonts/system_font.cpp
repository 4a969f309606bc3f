/*
 * Finds a font file for a description, loads it and turns its outlines into coverage bitmaps.
 * Opening runs in a fixed order: the file is matched, the missing bold or italic is noted, the
 * size is set, and then the metrics are taken, partly by rendering the letters a to z. Other
 * glyphs are rendered when first asked for and kept as long as the face. The FreeType library and
 * the fontconfig configuration are shared by the faces and set up on first use.
 */
#include "platform/fonts/system_font.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_SYNTHESIS_H

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <unordered_map>

namespace wf {

namespace {

// Initialised once. After a failure it stays null, and each later Open fails at its first check.
FT_Library Library() {
    static FT_Library library = [] {
        FT_Library lib = nullptr;
        return FT_Init_FreeType(&lib) == 0 ? lib : nullptr;
    }();
    return library;
}

// Units outside ASCII become "?", so such a name matches none of the known ones. The loop also
// ends after the last array element when there is no terminator.
std::string FamilyFor(const FontDescription& d) {
    std::string face;
    for (char16_t c : d.face) {
        if (c == 0) {
            break;
        }
        face.push_back(c < 128 ? static_cast<char>(c) : '?');
    }
    static constexpr std::array<std::string_view, 7> kSansNames = {
        "", "MS Sans Serif", "Tahoma", "System", "Arial", "Segoe UI", "MS Shell Dlg"};
    for (std::string_view name : kSansNames) {
        if (face == name) {
            return "DejaVu Sans";
        }
    }
    if (face == "Courier New" || face == "Courier") {
        return "DejaVu Sans Mono";
    }
    return face;
}

// One fontconfig configuration of our own, released at exit, rather than
// the library's implicit default one, which is never freed.
FcConfig* Config() {
    struct Holder {
        FcConfig* config = FcInitLoadConfigAndFonts();
        ~Holder() {
            if (config != nullptr) {
                FcConfigDestroy(config);
            }
        }
    };
    static Holder holder;
    return holder.config;
}

// The weight and slant are those of the file found, which may differ from those asked for. The
// defaults stand when the match does not tell.
struct MatchedFile {
    std::string path;
    int index = 0;
    int weight = FC_WEIGHT_REGULAR;
    int slant = FC_SLANT_ROMAN;
};

// fontconfig answers with the nearest font it has, so an unknown family still yields a file as a
// rule. Open compares what was found with what was wanted.
bool MatchFile(const FontDescription& d, MatchedFile* out) {
    FcPattern* pattern = FcPatternCreate();
    const std::string family = FamilyFor(d);
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    const int weight = d.weight <= 0 ? FW_NORMAL : d.weight;
    FcPatternAddInteger(pattern, FC_WEIGHT, FcWeightFromOpenType(weight));
    FcPatternAddInteger(pattern, FC_SLANT, d.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    // Both substitutions must come before the match: they apply the configured rules and fill in
    // the properties left unset.
    FcConfigSubstitute(Config(), pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(Config(), pattern, &result);
    FcPatternDestroy(pattern);
    if (match == nullptr) {
        return false;
    }
    FcChar8* file = nullptr;
    const bool found = FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch;
    if (found) {
        // The string belongs to `match`, so it is copied before the pattern is destroyed.
        out->path = reinterpret_cast<const char*>(file);
        FcPatternGetInteger(match, FC_INDEX, 0, &out->index);
        FcPatternGetInteger(match, FC_WEIGHT, 0, &out->weight);
        FcPatternGetInteger(match, FC_SLANT, 0, &out->slant);
    }
    FcPatternDestroy(match);
    return found;
}

class SystemFontFace final : public FontFace {
  public:
    // Also covers an Open that failed after the face was loaded.
    ~SystemFontFace() override {
        if (face_ != nullptr) {
            FT_Done_Face(face_);
        }
    }

    bool Open(const FontDescription& d) {
        MatchedFile file;
        if (Library() == nullptr || !MatchFile(d, &file) ||
            FT_New_Face(Library(), file.path.c_str(), file.index, &face_) != 0) {
            return false;
        }
        const int wantedWeight = d.weight <= 0 ? FW_NORMAL : d.weight;
        // Bold is synthesised only when the file is too light: weight 700 asked for with a regular
        // file is emboldened, with a semi-bold file it is not. Both flags must be set before the
        // first Glyph call, since Render reads them and its result is cached.
        embolden_ = wantedWeight >= FW_SEMIBOLD && file.weight < FC_WEIGHT_DEMIBOLD;
        oblique_ = d.italic && file.slant == FC_SLANT_ROMAN;
        if (!SetSize(d)) {
            return false;
        }
        const FT_Size_Metrics& m = face_->size->metrics;
        // FreeType gives these in 64ths of a pixel; both are rounded up so that no ink is cut. An
        // ascender of 705 gives 768 >> 6 = 12 and a descender of -150 gives 213 >> 6 = 3, a cell
        // of 15. The ascent must be known before any glyph is rendered, because Render places the
        // ink relative to it.
        metrics_.ascent = static_cast<int>((m.ascender + 63) >> 6);
        metrics_.descent = static_cast<int>((-m.descender + 63) >> 6);
        metrics_.height = metrics_.ascent + metrics_.descent;
        metrics_.internalLeading = std::max(0, metrics_.height - pixelSize_);
        // The handheld's average is that of the lower-case letters.
        int sum = 0;
        int widest = 0;
        for (char16_t c = u'a'; c <= u'z'; ++c) {
            sum += Glyph(c).advance;
            widest = std::max(widest, Glyph(c).advance);
        }
        // Adding half of 26 rounds to the nearest pixel: a sum of 176 gives 189 / 26 = 7.
        metrics_.averageCharWidth = (sum + 13) / 26;
        // The face's own widest advance at this size covers every glyph, so
        // no other glyph needs rendering before it is drawn or measured:
        // eight faces of 256 glyphs each were a fifth of the start-up time.
        const int faceWidest = static_cast<int>((m.max_advance + 63) >> 6) + (embolden_ ? 1 : 0);
        metrics_.maxCharWidth = std::max(widest, faceWidest);
        return true;
    }

    const FontMetrics& Metrics() const override { return metrics_; }

    // The returned reference stays valid as long as the face: the array never moves, and an
    // unordered_map keeps its elements in place when it grows. A unit whose rendering failed is
    // not tried again.
    const GlyphBitmap& Glyph(char16_t unit) override {
        if (unit < latin1_.size()) {
            if (!latin1Rendered_[unit]) {
                Render(unit, &latin1_[unit]);
                latin1Rendered_[unit] = true;
            }
            return latin1_[unit];
        }
        auto it = others_.find(unit);
        if (it == others_.end()) {
            it = others_.emplace(unit, GlyphBitmap{}).first;
            Render(unit, &it->second);
        }
        return it->second;
    }

  private:
    bool SetSize(const FontDescription& d) {
        int size = -kSystemFontHeight;
        if (d.height < 0) {
            size = -d.height;
        } else if (d.height > 0) {
            // A positive height is the whole cell: scale the em to fit it.
            const double cell = static_cast<double>(face_->ascender - face_->descender);
            // With 1000 units per em and a cell of 1200 units, a height of 18 gives an em of 15
            // pixels. A face without a usable cell takes the height as the em.
            size = cell > 0 ? static_cast<int>(std::lround(d.height * face_->units_per_EM / cell))
                            : d.height;
        }
        pixelSize_ = std::clamp(size, 1, kMaxFontPixelSize);
        return FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixelSize_)) == 0;
    }

    void Render(char16_t unit, GlyphBitmap* glyph) {
        // Surrogate halves and control units draw nothing but still advance
        // like a blank, so that extents stay additive.
        const bool drawable = unit >= 32 && (unit < 0xD800 || unit > 0xDFFF);
        const FT_ULong code = drawable ? unit : 32;
        // A unit the face lacks loads the face's own "missing" glyph. If loading fails, the glyph
        // stays empty with advance 0.
        if (FT_Load_Char(face_, code, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) != 0) {
            return;
        }
        FT_GlyphSlot slot = face_->glyph;
        if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
            // The outline has to be changed before it is rendered; a finished bitmap would no
            // longer follow.
            if (oblique_) {
                FT_GlyphSlot_Oblique(slot);
            }
            if (embolden_) {
                FT_GlyphSlot_Embolden(slot);
            }
        }
        // Rounded to the nearest pixel: 420 / 64 gives 452 >> 6 = 7. It is read after emboldening,
        // which widens the advance, and set before the return below so that blanks move the pen
        // too.
        glyph->advance = static_cast<int>((slot->advance.x + 32) >> 6);
        if (!drawable || FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) {
            return;
        }
        const FT_Bitmap& bm = slot->bitmap;
        glyph->left = slot->bitmap_left;
        // bitmap_top counts upwards from the baseline, `top` downwards from the cell's top: an
        // ascent of 12 and a bitmap_top of 9 put the first row at 3.
        glyph->top = metrics_.ascent - slot->bitmap_top;
        glyph->width = static_cast<int>(bm.width);
        glyph->height = static_cast<int>(bm.rows);
        glyph->coverage.resize(static_cast<std::size_t>(glyph->width) * glyph->height);
        for (int y = 0; y < glyph->height; ++y) {
            // Rows in FreeType's bitmap lie `pitch` bytes apart, which may exceed the width.
            // Copying row by row packs them tightly.
            const unsigned char* row = bm.buffer + static_cast<std::ptrdiff_t>(y) * bm.pitch;
            std::copy_n(row, glyph->width,
                        glyph->coverage.data() + static_cast<std::size_t>(y) * glyph->width);
        }
    }

    FT_Face face_ = nullptr;
    int pixelSize_ = 12;
    bool embolden_ = false;
    bool oblique_ = false;
    FontMetrics metrics_;
    std::array<GlyphBitmap, 256> latin1_{};
    std::array<bool, 256> latin1Rendered_{};
    std::unordered_map<char16_t, GlyphBitmap> others_;
};

}  // namespace

// On failure the half-opened face is released here, and the null result lets OpenFontFace fall
// back to the test font.
std::shared_ptr<FontFace> OpenSystemFontFace(const FontDescription& description) {
    auto face = std::make_shared<SystemFontFace>();
    if (!face->Open(description)) {
        return nullptr;
    }
    return face;
}

}  // namespace wf
