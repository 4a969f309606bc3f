/*
 * Remembers the current cursor and tells the active back end, at every change, only whether the
 * wait cursor is wanted.
 */
#include "platform/shell/wait_cursor.h"

#include "platform/backends/backend.h"

namespace wf {

namespace {
inline HCURSOR Current = IDC_ARROW;
}  // namespace

HCURSOR LoadCursor(int id) {
    return (id == IDC_ARROW || id == IDC_WAIT) ? id : 0;
}

HCURSOR SetCursor(HCURSOR cursor) {
    const HCURSOR previous = Current;
    Current = cursor;
    ActiveBackend().SetWaitCursor(cursor == IDC_WAIT);
    return previous;
}

}  // namespace wf
