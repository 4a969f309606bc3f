#include "shell/search_dialog.h"

#include <array>

#include "core/pattern.h"
#include "core/search_options.h"
#include "core/shared_buffers.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/up_down.h"
#include "platform/dialogs/dialog_items.h"
#include "platform/dialogs/shell_dialog.h"
#include "platform/text/formatting.h"
#include "platform/text/number_reading.h"
#include "platform/windows/messages.h"
#include "platform/windows/window.h"
#include "resources/dialog_ids.h"
#include "shell/dialog_controls.h"
#include "shell/edit_context_menu.h"
#include "shell/search_history.h"
#include "texts/interface_texts.h"
#include "view/selection_copy.h"

namespace wf {

namespace {

constexpr int kWideScratchRoom = static_cast<int>(kWideScratchUnits);

struct ControlText {
    int id;
    TextId text;
};

constexpr ControlText kControlTexts[] = {
    {kCaseSensitiveBoxId, TextId::CaseSensitive},
    {kWordBeginBoxId, TextId::BeginningOfWord},
    {kWordEndBoxId, TextId::EndOfWord},
    {kLineBeginBoxId, TextId::BeginningOfLine},
    {kMaxHitsLabelId, TextId::MaximumNumberOfHits},
    {kSearchButtonId, TextId::Search},
    {IDCANCEL, TextId::Cancel},
};

void ShowNumber(HWND dialog, int fieldId, int value) {
    FormatWide(WideScratch.data(), WideScratch.size(), u"%d", value);
    SetDlgItemText(dialog, fieldId, WideScratch.data());
}

INT_PTR OnInitDialog(HWND dialog) {
    SetWindowText(dialog, SelectText(TextId::EnterSearchExpression));
    for (const ControlText& control : kControlTexts) {
        SetDlgItemText(dialog, control.id, SelectText(control.text));
    }
    ShowNumber(dialog, kMaxHitsFieldId, MaxHits);
    // A word selected in the result list becomes the new expression.
    if (CopySelection(HWND{}) == 1) {
        SetDlgItemText(dialog, kSearchFieldId, WideScratch.data());
    } else {
        SetDlgItemText(dialog, kSearchFieldId, SearchHistory[0].data());
    }
    for (const char16_t* direction : kSearchDirectionNames) {
        SendDlgItemMessage(dialog, kDirectionBoxId, CB_ADDSTRING, 0,
                           reinterpret_cast<LPARAM>(direction));
    }
    SendDlgItemMessage(dialog, kDirectionBoxId, CB_SETCURSEL, AppFlags & kSearchDirectionMask, 0);
    SendDlgItemMessage(dialog, kMaxHitsSpinId, UDM_SETRANGE, 0,
                       MAKELPARAM(kMaxMaxHits, kMinMaxHits));
    SendDlgItemMessage(dialog, kMaxHitsSpinId, UDM_SETPOS, 0,
                       MAKELPARAM(static_cast<unsigned>(MaxHits) & 0xFFFF, 0));
    SetOptionChecks(dialog, AppFlags, kSearchDialogOptionRow);
    InstallEditMenu(dialog, kSearchEditFields.data(), static_cast<int>(kSearchEditFields.size()));
    InitShellDialog(dialog, 0);
    return 1;  // the focus goes to the first control, the search field
}

// An empty field keeps the maximum; a field without a number gives the
// default; the result is kept within 1-9999, a 0 becoming the default.
void ReadMaxHits(HWND dialog) {
    GetDlgItemText(dialog, kMaxHitsFieldId, WideScratch.data(), kWideScratchRoom);
    if (WideScratch[0] != 0 && !ReadDecimal(WideScratch.data(), &MaxHits)) {
        MaxHits = kDefaultMaxHits;
    }
    if (MaxHits < kMinMaxHits) {
        MaxHits = kDefaultMaxHits;
    }
    if (MaxHits > kMaxMaxHits) {
        MaxHits = kMaxMaxHits;
    }
}

void ConfirmSearch(HWND dialog) {
    AppFlags &= ~kSearchOptionsMask;
    ReadSearchOptions(dialog);
    const LRESULT direction = SendDlgItemMessage(dialog, kDirectionBoxId, CB_GETCURSEL, 0, 0);
    if (direction != CB_ERR) {
        AppFlags |= static_cast<std::uint32_t>(direction);
    }
    ReadMaxHits(dialog);
    GetDlgItemText(dialog, kSearchFieldId, WideScratch.data(), kHistoryEntryUnits);
    PutExpressionFirst(WideScratch.data());
    PreparePattern((AppFlags & kCaseSensitive) != 0);
}

void EndSearchDialog(HWND dialog, INT_PTR result) {
    InstallEditMenu(dialog, kSearchEditFields.data(), -static_cast<int>(kSearchEditFields.size()));
    EndDialog(dialog, result);
}

}  // namespace

INT_PTR SearchDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM /*lParam*/) {
    switch (message) {
        case WM_INITDIALOG:
            return OnInitDialog(dialog);
        case WM_ACTIVATE:
            SHSipPreference(dialog, SIP_UP);
            return 0;
        case WM_VSCROLL:
            // The up-down control moved: its new position into the field.
            ShowNumber(dialog, kMaxHitsFieldId, HIWORD(wParam));
            return 1;
        case WM_COMMAND:
            if (wParam == IDOK || wParam == static_cast<WPARAM>(kSearchButtonId)) {
                ConfirmSearch(dialog);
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
