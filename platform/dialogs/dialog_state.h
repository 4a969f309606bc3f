// Inside the dialogs room: what a dialog window keeps.
#pragma once

#include <vector>

#include "platform/dialogs/dialog.h"
#include "platform/drawing/gdi_handles.h"

namespace wf::detail {

struct DialogState {
    DLGPROC procedure = nullptr;
    bool ended = false;
    INT_PTR result = 0;
    int defaultId = 0;
    HFONT font;
    int captionHeight = 0;
    std::vector<HWND> tabOrder;  // the controls in template order
    HWND lastFocus;
};

// Null for a window that is not one of our dialogs.
DialogState* DialogStateOf(HWND dialog);
LRESULT DialogWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace wf::detail
