/*
 * Computes a font from the description alone, with no file or library, so that its sizes are the
 * same on every machine. The constructor prepares two glyphs, a blank and a box, and each unit is
 * answered with one of them.
 */
#include "platform/fonts/test_font.h"

namespace wf {

namespace {

class TestFontFace final : public FontFace {
  public:
    explicit TestFontFace(const FontDescription& d) {
        const int p = TestFontPixelSize(d);
        const int advance = TestFontAdvance(d);
        metrics_.height = p;
        // Subtracting the rounded quarter keeps ascent plus descent equal to the height: at 10
        // pixels they are 8 and 2.
        metrics_.ascent = p - p / 4;
        metrics_.descent = p / 4;
        metrics_.averageCharWidth = advance;
        metrics_.maxCharWidth = advance;
        blank_.advance = advance;
        box_.advance = advance;
        box_.left = 0;
        box_.top = 1;
        // The free column keeps neighbouring boxes apart. At 12 pixels regular the box is 5 by 10;
        // at tiny sizes it stays at least 1 by 1.
        box_.width = advance - 1 > 0 ? advance - 1 : 1;
        box_.height = p - 2 > 0 ? p - 2 : 1;
        box_.coverage.assign(static_cast<std::size_t>(box_.width) * box_.height, 255);
    }

    const FontMetrics& Metrics() const override { return metrics_; }
    const GlyphBitmap& Glyph(char16_t unit) override {
        return (unit <= 32 || unit == 160) ? blank_ : box_;
    }

  private:
    FontMetrics metrics_;
    GlyphBitmap blank_;
    GlyphBitmap box_;
};

}  // namespace

int TestFontPixelSize(const FontDescription& d) {
    int p = -kSystemFontHeight;
    if (d.height < 0) {
        p = -d.height;
    } else if (d.height > 0) {
        p = d.height;
    }
    // A height of 1000 or -1000 ends up as 400.
    return p < 1 ? 1 : (p > kMaxFontPixelSize ? kMaxFontPixelSize : p);
}

int TestFontAdvance(const FontDescription& d) {
    return TestFontPixelSize(d) / 2 + (d.weight >= FW_SEMIBOLD ? 1 : 0) + (d.italic ? 2 : 0);
}

std::shared_ptr<FontFace> OpenTestFontFace(const FontDescription& description) {
    return std::make_shared<TestFontFace>(description);
}

}  // namespace wf
