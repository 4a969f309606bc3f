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

UnitWidthCache::UnitWidthCache() {
    for (auto& widths : latin1_) {
        widths.fill(kUnknown);
    }
}

int UnitWidthCache::Measure(HDC dc, int fontIndex, int begin, int end) {
    int width = 0;
    for (int i = begin; i < end; ++i) {
        const char16_t unit = ResultBuffer[i];
        std::int16_t* known = unit < 256 ? &latin1_[fontIndex][unit] : nullptr;
        if (known != nullptr && *known != kUnknown) {
            width += *known;
            continue;
        }
        const int measured = MeasureResultText(dc, fontIndex, i, i + 1);
        if (known != nullptr && measured >= 0 && measured <= INT16_MAX) {
            *known = static_cast<std::int16_t>(measured);
        }
        width += measured;
    }
    return width;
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
