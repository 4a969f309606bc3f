#include "view/paint_handler.h"

#include "platform/drawing/device_context.h"
#include "platform/windows/paint.h"
#include "platform/windows/window.h"
#include "view/list_frame.h"
#include "view/list_scroll_bar.h"
#include "view/result_painting.h"
#include "view/status_line.h"
#include "view/view_resources.h"
#include "view/view_state.h"

namespace wf {

void HandleResultListPaint(HWND window) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    Rect client;
    GetClientRect(window, &client);
    // The platform has erased the damage already; rows and status line draw
    // through their own contexts, so only the separator uses this one.
    const int separatorY = MeasureListFrame(client).separatorY;
    MoveToEx(dc, client.left, separatorY, nullptr);
    LineTo(dc, client.right, separatorY);
    if (RowCount >= 0) {
        SetListScrollRange(PaintResultList(window, 0), true);
    }
    ShowStatusText(window, nullptr);
    EndPaint(window, &paint);
}

}  // namespace wf
