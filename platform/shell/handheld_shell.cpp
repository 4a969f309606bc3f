/*
 * Both handlers answer only whether info is non-null; they never read or change it.
 */
#include "platform/shell/handheld_shell.h"

namespace wf {

bool HandleShellActivate(HWND, WPARAM, LPARAM, SHACTIVATEINFO* info, UINT) {
    return info != nullptr;
}

bool HandleShellSettingChange(HWND, WPARAM, LPARAM, SHACTIVATEINFO* info) {
    return info != nullptr;
}

}  // namespace wf
