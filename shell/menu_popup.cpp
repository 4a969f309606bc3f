#include "shell/menu_popup.h"

#include "core/scan_state.h"
#include "core/search_options.h"
#include "core/shared_buffers.h"
#include "output/scratchpad_path.h"
#include "resources/command_ids.h"
#include "shell/main_menu_bar.h"
#include "view/view_state.h"

namespace wf {

namespace {

void EnableEntry(HMENU menu, int command, bool enabled) {
    EnableMenuItem(menu, static_cast<UINT>(command),
                   MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
}

// Create only while there is no file; Show, Clear and Delete only while
// there is one. Without a scratchpad name the entries stay as they are.
void SetScratchpadEntries(HMENU scratchpadMenu) {
    const int state = ScratchpadPath(WideScratch.data());
    if (state == kNoScratchpadName) {
        return;
    }
    const bool exists = state == kScratchpadExists;
    EnableEntry(scratchpadMenu, kCreateScratchpadCommand, state == kScratchpadMissing);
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
