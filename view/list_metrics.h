// Metrics and colours of the result list, measured from ViewFonts on every
// call so that a rebuilt font set takes effect at once.
//
//   s   width of a blank in the regular font
//   h   height of a blank in the semi-bold font: every display row is h high
//   y0  top of the first row: 3 below the status line's separator, or
//       below the desktop layout's search bar (list_frame.h)
#pragma once

#include <array>
#include <cstdint>

#include "platform/drawing/color.h"
#include "platform/drawing/gdi_handles.h"
#include "platform/drawing/geometry.h"
#include "view/view_resources.h"

namespace wf {

inline constexpr COLORREF kRowBackground = RGB(255, 255, 255);
inline constexpr COLORREF kAlternateRowBackground = RGB(222, 222, 222);

// Room kept free at the right for the scroll bar when laying out rows.
inline constexpr int kScrollBarRoom = 18;
// Gap between the status line's separator and the first row.
inline constexpr int kListTopGap = 3;

struct ListMetrics {
    int blankWidth = 0;
    int rowHeight = 0;
    int firstRowY = 0;
};

ListMetrics MeasureListMetrics(HDC dc, const Rect& client);

// The ViewFonts index for a segment.
int ViewFontIndex(bool marked, bool italic);

// Width of units [begin, end) of ResultBuffer in the given view font.
int MeasureResultText(HDC dc, int fontIndex, int begin, int end);

// Widths of single units in the view fonts, each measured once: a run of
// text is as wide as its units together, so the layout can add them up as
// it walks. Good for as long as ViewFonts stay the same; a scan keeps one,
// as the fonts change only while no scan runs. Units beyond Latin-1 are
// measured every time.
class UnitWidthCache {
  public:
    UnitWidthCache();
    int Width(HDC dc, int fontIndex, char16_t unit) {
        const std::int16_t known = unit < 256 ? latin1_[fontIndex][unit] : kUnknown;
        return known != kUnknown ? known : MeasureUnit(dc, fontIndex, unit);
    }

    // The known Latin-1 widths in a font, negative where not measured yet.
    const std::int16_t* Latin1Widths(int fontIndex) const { return latin1_[fontIndex].data(); }

  private:
    static constexpr std::int16_t kUnknown = -1;
    int MeasureUnit(HDC dc, int fontIndex, char16_t unit);
    std::array<std::array<std::int16_t, 256>, kViewFontCount> latin1_;
};

}  // namespace wf
