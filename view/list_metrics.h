// Metrics and colours of the result list, measured from ViewFonts on every
// call so that a rebuilt font set takes effect at once.
//
//   s   width of a blank in the regular font
//   h   height of a blank in the semi-bold font: every display row is h high
//   y0  top of the first row: StatusLineHeight + 3 below the client top
#pragma once

#include "platform/drawing/color.h"
#include "platform/drawing/gdi_handles.h"
#include "platform/drawing/geometry.h"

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

}  // namespace wf
