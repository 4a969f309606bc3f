/*
 * Breaks the list's text again when the client width has changed, and carries the top row, the
 * selection and the fill position over to the new text.
 */
#include "view/list_reflow.h"

#include <algorithm>
#include <array>

#include "core/result_buffer.h"
#include "platform/windows/paint.h"
#include "platform/windows/window.h"
#include "view/list_scroll_bar.h"
#include "view/result_layout.h"
#include "view/view_state.h"

namespace wf {

void FollowListWidth(HWND window) {
    Rect client;
    GetClientRect(window, &client);
    if (RowCount < 0 || client.Width() == LayoutWidth || client.Width() <= 0) {
        return;
    }
    const bool selected = SelectionLength >= 0;
    const bool hits = ResultFillPos >= 0;
    // Absent positions go in as 0, and their results are ignored below.
    std::array<std::int32_t, 3> follow{
        SelectionStart, selected ? SelectionStart + SelectionLength : 0, hits ? ResultFillPos : 0};
    const RelaidText relaid = LayOutResultTextAgain(window, std::max(TopRowPos, 0), follow);
    RowCount = relaid.rows;
    TopRowPos = relaid.topLine;
    TopRowNumber = relaid.rowsAboveTopLine;
    if (selected) {
        SelectionStart = follow[0];
        // Break opportunities inside the selection may come or go, so both ends are mapped: 40 and
        // 52 becoming 39 and 50 give length 11.
        SelectionLength = follow[1] - follow[0];
    }
    if (hits) {
        ResultFillPos = follow[2];
    }
    SetListScrollPosition(TopRowNumber, false);
    InvalidateRect(window, nullptr, true);
}

}  // namespace wf
