#include "view/list_metrics.h"

#include "core/result_buffer.h"
#include "platform/drawing/device_context.h"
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
    metrics.firstRowY = client.top + StatusLineHeight + kListTopGap;
    return metrics;
}

int ViewFontIndex(bool marked, bool italic) {
    return (marked ? kFontSemiBold : 0) + (italic ? kFontItalic : 0);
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
