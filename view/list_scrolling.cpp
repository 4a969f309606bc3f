/*
 * Turns a scroll code into a target row, moves TopRowPos and TopRowNumber there together, then
 * repaints and updates the bar. RequestedRow picks the row, HandleListScroll drops it when it is
 * out of range or already on top, and one of the two walks counts row ends towards it. A walk can
 * stop on a row end or before the text, so SettleOnRowStart has to run before painting.
 */
#include "view/list_scrolling.h"

#include <algorithm>
#include <cstdlib>

#include "core/result_buffer.h"
#include "platform/controls/scroll_bar.h"
#include "platform/windows/messages.h"
#include "view/result_painting.h"
#include "view/view_state.h"

namespace wf {

namespace {

constexpr std::int32_t kNoPosition = -1;

bool IsRowEnd(char16_t unit) {
    return unit == kSoftBreak || unit == kLineEnd || unit == kBreakOpportunity;
}

// The row a scroll code asks for, or kNoPosition.
std::int32_t RequestedRow(int code, std::uint16_t thumb) {
    const std::int32_t page = std::abs(VisibleRows);
    // With 100 rows and 20 visible this is 80: a page down from 70 gives 80, a line down at 80
    // gives kNoPosition. When the list is shorter than a page it is negative, and the caller
    // refuses such a target.
    const std::int32_t maximum = RowCount - page;
    const std::int32_t current = TopRowNumber;
    switch (code) {
        case SB_LINEUP:
            return current != 0 ? current - 1 : kNoPosition;
        case SB_LINEDOWN:
            return current + page < RowCount ? current + 1 : kNoPosition;
        case SB_PAGEUP:
            return current < page ? 0 : current - page;
        case SB_PAGEDOWN:
            return std::min(current + page, maximum);
        case SB_THUMBPOSITION:
        case SB_THUMBTRACK:
            return std::min<std::int32_t>(thumb, maximum);
        case SB_TOP:
            return 0;
        case SB_BOTTOM:
            return maximum;
        default:
            return kNoPosition;
    }
}

void WalkUpTo(std::int32_t target) {
    // With row ends at 4 and 8 and row 2 on top, this goes from 9 to 8, which is not counted; the
    // loop then stops at 4 with row 1.
    --TopRowPos;  // onto the end of the row above
    do {
        --TopRowPos;
        // Row 0 has no row end before it; from -1 SettleOnRowStart steps to 0.
        if (TopRowPos < 0) {
            TopRowPos = -1;
            TopRowNumber = 0;
            return;
        }
        if (IsRowEnd(ResultBuffer[TopRowPos])) {
            --TopRowNumber;
        }
    } while (TopRowNumber != target);
}

void WalkDownTo(std::int32_t target) {
    do {
        if (ResultBuffer[TopRowPos] == 0) {
            return;  // the rows counted ran past the text: stay on its last row
        }
        ++TopRowPos;
        if (IsRowEnd(ResultBuffer[TopRowPos])) {
            ++TopRowNumber;
        }
    } while (TopRowNumber != target);
}

// TopRowPos stopped on a row end or before the text: the row begins just
// after it.
void SettleOnRowStart() {
    if (TopRowPos < 0 || IsRowEnd(ResultBuffer[TopRowPos])) {
        ++TopRowPos;
    }
}

}  // namespace

void HandleListScroll(HWND window, HWND scrollBar, int code, std::uint16_t thumb) {
    const std::int32_t maximum = RowCount - std::abs(VisibleRows);
    const std::int32_t target = RequestedRow(code, thumb);
    if (target == kNoPosition || target == TopRowNumber || target < 0 || target > maximum) {
        return;
    }
    if (target < TopRowNumber) {
        WalkUpTo(target);
    } else {
        WalkDownTo(target);
    }
    SettleOnRowStart();
    SelectionLength = -1;
    const std::int32_t scrollMaximum = PaintResultList(window, 0);
    // The range goes first because the position is clamped to it. For thumb codes neither call
    // redraws the bar.
    SetScrollRange(scrollBar, SB_CTL, 0, scrollMaximum, false);
    const bool thumbCode = code == SB_THUMBPOSITION || code == SB_THUMBTRACK;
    SetScrollPos(scrollBar, SB_CTL, TopRowNumber, !thumbCode);
}

}  // namespace wf
