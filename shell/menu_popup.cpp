#include "shell/menu_popup.h"

#include "core/scan_state.h"
#include "core/search_options.h"
#include "resources/command_ids.h"
#include "shell/menu_bar.h"
#include "view/view_state.h"

namespace wf {

namespace {

// 1 when the active dictionary's scratchpad file exists, 0 when it does
// not yet, -1 when no scratchpad name can be formed. The scratchpad's own
// code answers this once it is part of the program; until then the entries
// keep the state they have.
int ScratchpadFileState() {
    return -1;
}

void EnableEntry(HMENU menu, int command, bool enabled) {
    EnableMenuItem(menu, static_cast<UINT>(command), MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
}

// Create only while there is no file; Show, Clear and Delete only while
// there is one.
void SetScratchpadEntries(HMENU scratchpadMenu) {
    const int state = ScratchpadFileState();
    if (state < 0) {
        return;
    }
    const bool exists = state == 1;
    EnableEntry(scratchpadMenu, kCreateScratchpadCommand, state == 0);
    EnableEntry(scratchpadMenu, kShowScratchpadCommand, exists);
    EnableEntry(scratchpadMenu, kClearScratchpadCommand, exists);
    EnableEntry(scratchpadMenu, kDeleteScratchpadCommand, exists);
}

}  // namespace

void HandleMenuPopup(HWND /*window*/, HMENU menu) {
    if (ScanState == kScanIdle) {
        const bool noDictionary = (AppFlags & kNoDictionary) != 0;
        EnableMenuItem(menu, kScratchpadMenuPosition,
                       MF_BYPOSITION | (noDictionary ? MF_GRAYED : MF_ENABLED));
        const HMENU scratchpadMenu = GetSubMenu(menu, kScratchpadMenuPosition);
        if (!noDictionary && scratchpadMenu) {
            SetScratchpadEntries(scratchpadMenu);
        }
    }
    // Opening a menu ends a pen gesture in the result list.
    if (TapPoint.x != kNoStroke) {
        TapPoint.x = kNoStroke;
    }
}

}  // namespace wf
