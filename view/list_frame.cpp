/*
 * Splits the client area into status line, separator and list rows, with the status line at the
 * bottom or on top as StatusLineAtBottom says.
 */
#include "view/list_frame.h"

#include "view/list_metrics.h"
#include "view/view_resources.h"

namespace wf {

ListFrame MeasureListFrame(const Rect& client) {
    ListFrame frame;
    const int h = StatusLineHeight;
    if (StatusLineAtBottom) {
        // With a client bottom of 320 and a status line height of 20, the separator is at 300, the
        // status line runs from 301 to 320, and rows end at 300.
        frame.separatorY = client.bottom - h;
        frame.statusLine = {client.left, frame.separatorY + 1, client.right, client.bottom};
        frame.statusText = {client.left + 1, frame.separatorY + 2};
        frame.firstRowY = client.top + ViewTopInset + kListTopGap;
        frame.listBottom = frame.separatorY;
    } else {
        frame.statusLine = {client.left, client.top, client.right, h - 1};
        frame.statusText = {client.left + 1, client.top + 1};
        frame.separatorY = client.top + h;
        frame.firstRowY = client.top + h + kListTopGap;
        frame.listBottom = client.bottom;
    }
    return frame;
}

}  // namespace wf
