#include "view/view_state.h"

#include "platform/drawing/device_context.h"
#include "platform/drawing/gdi_objects.h"
#include "view/list_frame.h"
#include "view/list_wheel.h"
#include "view/view_resources.h"

namespace wf {

void ReleaseBackBuffer() {
    if (!BackBuffer.bitmap) {
        return;
    }
    // The context goes first: a bitmap still selected cannot be deleted.
    DeleteDC(BackBuffer.dc);
    DeleteObject(BackBuffer.bitmap);
    BackBuffer = RowBackBuffer{};
}

void ResetViewStateForTests() {
    ReleaseBackBuffer();
    RowCount = -1;
    TopRowPos = 0;
    TopRowNumber = 0;
    VisibleRows = 0;
    LayoutWidth = 0;
    SelectionStart = 0;
    SelectionLength = -1;
    DragAnchor = Point{};
    DragPoint = Point{};
    TapPoint = Point{kNoStroke, 0};
    WheelRemainder = 0;
    ViewTopInset = 0;
    StatusLineAtBottom = false;
    ViewFonts.fill(HFONT{});
    StatusLineHeight = kInitialStatusLineHeight;
    ScrollBarWindow = HWND{};
}

}  // namespace wf
