/*
 * Runs the search dialog from its first display to its end and hands the reading and showing of
 * the shared controls to search_controls. The handle of the open dialog is kept in the shell
 * state, so that code outside the dialog procedure can end it too. Every way out goes through
 * EndSearchDialog, which undoes what the initialisation set up.
 */
#include "shell/search_dialog.h"

#include "core/search_options.h"
#include "core/shared_buffers.h"
#include "platform/dialogs/dialog_items.h"
#include "platform/dialogs/shell_dialog.h"
#include "platform/windows/messages.h"
#include "platform/windows/window.h"
#include "resources/dialog_ids.h"
#include "shell/dialog_controls.h"
#include "shell/edit_context_menu.h"
#include "shell/search_controls.h"
#include "shell/shell_state.h"
#include "texts/interface_texts.h"
#include "view/selection_copy.h"

namespace wf {

namespace {

// Set while the dialog is initialised and nulled by EndSearchDialog; CancelOpenSearchDialog finds
// the dialog through it.
HWND& OpenSearchDialog = ProgramShell.openSearchDialog;

INT_PTR OnInitDialog(HWND dialog) {
    OpenSearchDialog = dialog;
    SetWindowText(dialog, SelectText(TextId::EnterSearchExpression));
    SetDlgItemText(dialog, kSearchButtonId, SelectText(TextId::Search));
    SetDlgItemText(dialog, IDCANCEL, SelectText(TextId::Cancel));
    // Has to run before CopySelection: it formats the maximum in WideScratch, where the copied
    // word is expected afterwards.
    ShowSearchControls(dialog);
    // A word selected in the result list becomes the new expression.
    if (CopySelection(HWND{}) == 1) {
        SetDlgItemText(dialog, kSearchFieldId, WideScratch.data());
    } else {
        SetDlgItemText(dialog, kSearchFieldId, SearchHistory[0].data());
    }
    InstallEditMenu(dialog, kSearchEditFields.data(), static_cast<int>(kSearchEditFields.size()));
    InitShellDialog(dialog, 0);
    return 1;  // the focus goes to the first control, the search field
}

// The negated count is the counterpart of the InstallEditMenu call in OnInitDialog, so both must
// name the same field table. It runs before EndDialog, while the dialog's controls still exist.
void EndSearchDialog(HWND dialog, INT_PTR result) {
    OpenSearchDialog = HWND{};
    InstallEditMenu(dialog, kSearchEditFields.data(), -static_cast<int>(kSearchEditFields.size()));
    EndDialog(dialog, result);
}

}  // namespace

bool CancelOpenSearchDialog() {
    // Covers both a null handle and one whose window is already gone.
    if (!IsWindow(OpenSearchDialog)) {
        return false;
    }
    EndSearchDialog(OpenSearchDialog, 0);
    return true;
}

INT_PTR SearchDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM /*lParam*/) {
    switch (message) {
        case WM_INITDIALOG:
            return OnInitDialog(dialog);
        case WM_ACTIVATE:
            SHSipPreference(dialog, SIP_UP);
            return 0;
        case WM_VSCROLL:
            // The up-down control moved: its new position into the field.
            ShowMaxHits(dialog, HIWORD(wParam));
            return 1;
        case WM_COMMAND:
            // The whole wParam is compared, so only a notification code of 0, a button click,
            // matches. Other notifications, such as a change in the maximum field, go on to
            // SyncSpinFromEdit.
            if (wParam == IDOK || wParam == static_cast<WPARAM>(kSearchButtonId)) {
                // The controls are read before the dialog ends; on Cancel this step is left out,
                // which is why the options stay as they were.
                ReadSearchControls(dialog);
                EndSearchDialog(dialog, 1);
                return 1;
            }
            if (wParam == IDCANCEL) {
                EndSearchDialog(dialog, 0);
                return 1;
            }
            SyncSpinFromEdit(dialog, wParam, kMaxHitsFieldId, kMaxHitsSpinId);
            return 0;
        default:
            return 0;
    }
}

}  // namespace wf
