// Real fonts through fontconfig and FreeType.
#include <gtest/gtest.h>

#include "platform/fonts/font_face.h"
#include "platform/fonts/system_font.h"

namespace wf {
namespace {

// The copy stops at kFaceNameSize - 1 characters, so a long name is cut and the last slot is left
// free. No terminator is written here; the code relies on d.face starting out zeroed.
FontDescription Describe(int height, int weight, bool italic, const char16_t* face) {
    FontDescription d;
    d.height = height;
    d.weight = weight;
    d.italic = italic;
    for (int i = 0; face[i] != 0 && i < kFaceNameSize - 1; ++i) {
        d.face[i] = face[i];
    }
    return d;
}

// Sums the advances one UTF-16 unit at a time, with no kerning, so equal sums suggest equal faces
// and a heavier face gives a larger sum.
int Width(FontFace& face, std::u16string_view text) {
    int w = 0;
    for (char16_t c : text) {
        w += face.Advance(c);
    }
    return w;
}

TEST(SystemFontTest, HandheldFaceNamesLoadTheDefaultFace) {
    auto tahoma = OpenSystemFontFace(Describe(-14, 400, false, u"Tahoma"));
    auto plain = OpenSystemFontFace(Describe(-14, 400, false, u""));
    ASSERT_NE(tahoma, nullptr);
    ASSERT_NE(plain, nullptr);
    // The ö makes the comparison cover a letter outside ASCII as well.
    EXPECT_EQ(Width(*tahoma, u"Wörterbuch"), Width(*plain, u"Wörterbuch"));
    // A character height of 14 gives a cell a little taller than 14.
    EXPECT_GE(tahoma->Metrics().height, 14);
    EXPECT_LE(tahoma->Metrics().height, 20);
    // Ascent and descent must fill the cell exactly, with no rounding gap between them.
    EXPECT_EQ(tahoma->Metrics().ascent + tahoma->Metrics().descent, tahoma->Metrics().height);
}

TEST(SystemFontTest, SemiBoldAndItalicDifferFromRegular) {
    auto regular = OpenSystemFontFace(Describe(-12, 400, false, u"MS Sans Serif"));
    auto semibold = OpenSystemFontFace(Describe(-12, 600, false, u"MS Sans Serif"));
    auto italic = OpenSystemFontFace(Describe(-12, 400, true, u"MS Sans Serif"));
    ASSERT_NE(regular, nullptr);
    ASSERT_NE(semibold, nullptr);
    ASSERT_NE(italic, nullptr);
    EXPECT_GT(Width(*semibold, u"dictionary"), Width(*regular, u"dictionary"));
    // Ink of the oblique 'l' leans: its top row starts right of its bottom row.
    const GlyphBitmap& upright = regular->Glyph(u'l');
    const GlyphBitmap& slanted = italic->Glyph(u'l');
    ASSERT_GT(slanted.width, 0);
    // Only the widths are compared: at the same size and weight, a leaning stem spreads over more
    // pixel columns than an upright one.
    EXPECT_GT(slanted.width, upright.width);
}

TEST(SystemFontTest, GlyphsHaveInkAndBlanksHaveNone) {
    auto face = OpenSystemFontFace(Describe(-12, 400, false, u""));
    ASSERT_NE(face, nullptr);
    const GlyphBitmap& a = face->Glyph(u'a');
    int ink = 0;
    for (std::uint8_t c : a.coverage) {
        // Counts only pixels covered by more than half, so faint antialiased edges alone cannot
        // pass for a drawn letter.
        ink += c > 128 ? 1 : 0;
    }
    EXPECT_GT(ink, 5);
    // A blank must still move the pen although it has no bitmap.
    EXPECT_GT(face->Advance(u' '), 0);
    EXPECT_TRUE(face->Glyph(u' ').coverage.empty());
    // Beyond Latin-1: rendered on first use, then kept.
    const GlyphBitmap* euro = &face->Glyph(u'€');
    EXPECT_GT(euro->advance, 0);
    // Compares addresses, not pixels: a second rendering into a new entry would fail even if it
    // looked the same.
    EXPECT_EQ(euro, &face->Glyph(u'€'));
}

}  // namespace
}  // namespace wf
