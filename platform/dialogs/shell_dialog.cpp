/*
 * Answers the shell's two dialog calls from the window handle alone; mask, flags and panel state
 * change nothing.
 */
#include "platform/dialogs/shell_dialog.h"

#include "platform/dialogs/dialog_state.h"
#include "platform/windows/window.h"

namespace wf {

bool SHInitDialog(const SHINITDLGINFO* info) {
    return info != nullptr && detail::DialogStateOf(info->hDlg) != nullptr;
}

bool SHSipPreference(HWND hwnd, SIPSTATE /*state*/) {
    return IsWindow(hwnd);
}

}  // namespace wf
