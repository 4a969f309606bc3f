/*
 * Passes range and position to ScrollBarWindow as a scroll bar control (SB_CTL), with 0 fixed as
 * the minimum.
 */
#include "view/list_scroll_bar.h"

#include "platform/controls/scroll_bar.h"
#include "view/view_resources.h"

namespace wf {

void SetListScrollRange(std::int32_t maximum, bool redraw) {
    SetScrollRange(ScrollBarWindow, SB_CTL, 0, maximum, redraw);
}

void SetListScrollPosition(std::int32_t position, bool redraw) {
    SetScrollPos(ScrollBarWindow, SB_CTL, position, redraw);
}

}  // namespace wf
