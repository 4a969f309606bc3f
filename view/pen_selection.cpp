#include "view/pen_selection.h"

#include "core/shared_buffers.h"
#include "platform/shell/clipboard.h"
#include "platform/windows/messages.h"
#include "view/result_painting.h"
#include "view/selection_copy.h"
#include "view/view_state.h"

namespace wf {

void StartPenStroke(HWND window, int x, int y) {
    TapPoint = {x, y};
    if (SelectionLength > 0) {
        SelectionLength = -1;
        PaintResultList(window, 0);
    }
}

void HandleListPenMove(HWND window, int x, int y, WPARAM keyState) {
    if ((keyState & MK_LBUTTON) == 0) {
        return;
    }
    const Point pen{x, y};
    if (TapPoint.x == kNoStroke) {
        TapPoint = pen;
        return;
    }
    if (pen != TapPoint) {
        DragAnchor = TapPoint;
        DragPoint = pen;
        PaintResultList(window, -1);
    }
}

void HandleListPenUp(HWND /*window*/, int /*x*/, int /*y*/, WPARAM /*keyState*/) {
    TapPoint.x = kNoStroke;
    // The desktop's habit: what was just selected can be pasted with the
    // middle button elsewhere.
    if (BuildSelectionText(true) >= 0) {
        OfferPrimarySelection(WideScratch.data());
    }
}

}  // namespace wf
