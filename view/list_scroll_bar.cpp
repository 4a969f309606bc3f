#include "view/list_scroll_bar.h"

#include "platform/windows/message_queue.h"
#include "view/view_resources.h"

namespace wf {

namespace {

// Scroll-bar control messages (their well-known values).
constexpr UINT kSetPosition = 0x00E0;
constexpr UINT kSetRange = 0x00E2;
constexpr UINT kSetRangeRedraw = 0x00E6;

}  // namespace

void SetListScrollRange(std::int32_t maximum, bool redraw) {
    SendMessage(ScrollBarWindow, redraw ? kSetRangeRedraw : kSetRange, 0,
                static_cast<LPARAM>(maximum));
}

void SetListScrollPosition(std::int32_t position, bool redraw) {
    SendMessage(ScrollBarWindow, kSetPosition, static_cast<WPARAM>(position), redraw ? 1 : 0);
}

}  // namespace wf
