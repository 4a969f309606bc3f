/*
 * Measures text in the view fonts for the list's rows and for breaking lines. Each measurement
 * selects its font into the context and leaves it selected, so callers cannot count on the font
 * they had.
 */
#include "view/list_metrics.h"

#include "core/result_buffer.h"
#include "platform/drawing/device_context.h"
#include "view/list_frame.h"
#include "view/view_resources.h"

namespace wf {

namespace {

Size BlankExtent(HDC dc, int fontIndex) {
    SelectObject(dc, ViewFonts[fontIndex]);
    Size size;
    GetTextExtentPoint32(dc, u" ", 1, &size);
    return size;
}

}  // namespace

ListMetrics MeasureListMetrics(HDC dc, const Rect& client) {
    ListMetrics metrics;
    metrics.blankWidth = BlankExtent(dc, 0).cx;
    metrics.rowHeight = BlankExtent(dc, kFontSemiBold).cy;
    metrics.firstRowY = MeasureListFrame(client).firstRowY;
    return metrics;
}

int ViewFontIndex(bool marked, bool italic) {
    // The two offsets add up, so ViewFonts must hold the font that is both semi-bold and italic at
    // their sum.
    return (marked ? kFontSemiBold : 0) + (italic ? kFontItalic : 0);
}

UnitWidthCache::UnitWidthCache() {
    for (auto& widths : latin1_) {
        widths.fill(kUnknown);
    }
}

int UnitWidthCache::MeasureUnit(HDC dc, int fontIndex, char16_t unit) {
    SelectObject(dc, ViewFonts[fontIndex]);
    Size size;
    GetTextExtentPoint32(dc, &unit, 1, &size);
    // A width that does not fit the table, or a negative one that could pass for kUnknown, is not
    // stored and is measured again next time.
    if (unit < 256 && size.cx >= 0 && size.cx <= INT16_MAX) {
        latin1_[fontIndex][unit] = static_cast<std::int16_t>(size.cx);
    }
    return size.cx;
}

int MeasureResultText(HDC dc, int fontIndex, int begin, int end) {
    if (end <= begin) {
        return 0;
    }
    SelectObject(dc, ViewFonts[fontIndex]);
    Size size;
    GetTextExtentPoint32(dc, ResultBuffer.data() + begin, end - begin, &size);
    return size.cx;
}

}  // namespace wf
