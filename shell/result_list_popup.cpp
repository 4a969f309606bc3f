#include "shell/result_list_popup.h"

#include "core/result_buffer.h"
#include "core/shared_buffers.h"
#include "output/scratchpad_path.h"
#include "platform/menus/menu.h"
#include "platform/menus/track_popup.h"
#include "platform/windows/window.h"
#include "shell/scratchpad_commands.h"
#include "texts/interface_texts.h"
#include "view/pen_selection.h"
#include "view/selection_copy.h"
#include "view/tap_and_hold.h"
#include "view/view_state.h"

namespace wf {

namespace {

// Left-aligned, centred on the pen's height, the choice returned.
constexpr UINT kSelectionMenuFlags =
    TPM_RETURNCMD | TPM_NONOTIFY | TPM_VCENTERALIGN | TPM_RIGHTBUTTON;

HMENU BuildSelectionMenu() {
    const HMENU menu = CreatePopupMenu();
    AppendMenu(menu, MF_STRING, kCopySelectionCommand, SelectText(TextId::Copy));
    // The scratchpad takes search hits only, not the scratchpad itself or
    // the help text.
    if (ResultFillPos >= 0) {
        const UINT state =
            ScratchpadPath(WideScratch.data()) == kScratchpadExists ? MF_ENABLED : MF_GRAYED;
        AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
        AppendMenu(menu, MF_STRING | state, kAppendSelectionCommand,
                   SelectText(TextId::AppendToScratchpad));
    }
    return menu;
}

// Shows the menu at the pen; the chosen command, 0 for none.
int TrackSelectionMenu(HWND window, int x, int y) {
    const HMENU menu = BuildSelectionMenu();
    Rect frame;
    GetWindowRect(window, &frame);
    const int command = TrackPopupMenu(menu, kSelectionMenuFlags, frame.left + x, frame.top + y, 0,
                                       window, nullptr);
    DestroyMenu(menu);
    return command;
}

}  // namespace

void HandleResultListPenDown(HWND window, int x, int y, WPARAM /*keyState*/) {
    const std::int32_t contentOffset = SelectionContentOffset();
    if (contentOffset >= SelectionLength || !IsTapAndHold(window, x, y)) {
        StartPenStroke(window, x, y);
        return;
    }
    switch (TrackSelectionMenu(window, x, y)) {
        case kCopySelectionCommand:
            CopySelection(window);
            break;
        case kAppendSelectionCommand:
            AppendSelectionToScratchpad(window, contentOffset);
            break;
        default:
            break;  // nothing chosen
    }
    TapPoint.x = kNoStroke;  // the selection stays
}

}  // namespace wf
