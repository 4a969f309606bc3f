/*
 * Moves values between the dialogs' controls and the option word. One table serves both dialogs:
 * its row picks the dialog, and its column picks both the check box and the flag bit.
 * SetOptionChecks takes the options from its caller, while ReadSearchOptions works straight on
 * AppFlags. The number field's text passes through the shared WideScratch, so whatever that buffer
 * held is lost when the field reports a change.
 */
#include "shell/dialog_controls.h"

#include <array>

#include "core/search_options.h"
#include "core/shared_buffers.h"
#include "platform/controls/button.h"
#include "platform/controls/edit.h"
#include "platform/controls/up_down.h"
#include "platform/dialogs/dialog_items.h"
#include "platform/dialogs/shell_dialog.h"
#include "platform/text/number_reading.h"
#include "platform/windows/messages.h"
#include "resources/dialog_ids.h"

namespace wf {

namespace {

constexpr int kOptionColumns = 4;
// Column j shows AppFlags bit 2 + j.
constexpr int kFirstOptionBit = 2;

// The order within a row is the bit order: column 0 is bit 2 (value 4) and column 3 is bit 5
// (value 32). Moving a box to another column ties it to another option.
constexpr std::array<std::array<int, kOptionColumns>, 2> kOptionCheckBoxes{{
    {kCaseSensitiveBoxId, kLineBeginBoxId, kWordBeginBoxId, kWordEndBoxId},
    {kSettingsCaseSensitiveBoxId, kSettingsLineBeginBoxId, kSettingsWordBeginBoxId,
     kSettingsWordEndBoxId},
}};

std::uint32_t OptionBit(int column) {
    return 1u << (kFirstOptionBit + column);
}

}  // namespace

void SetOptionChecks(HWND dialog, std::uint32_t options, int row) {
    const auto& boxes = kOptionCheckBoxes[static_cast<std::size_t>(row)];
    for (int column = kOptionColumns - 1; column >= 0; --column) {
        const bool set = (options & OptionBit(column)) != 0;
        CheckDlgButton(dialog, boxes[static_cast<std::size_t>(column)],
                       set ? BST_CHECKED : BST_UNCHECKED);
    }
}

// An unticked box leaves its bit as it was, so bits 2-5 have to be cleared beforehand for an
// option to go off.
void ReadSearchOptions(HWND dialog) {
    const auto& boxes = kOptionCheckBoxes[kSearchDialogOptionRow];
    for (int column = kOptionColumns - 1; column >= 0; --column) {
        if (IsDlgButtonChecked(dialog, boxes[static_cast<std::size_t>(column)]) == BST_CHECKED) {
            AppFlags |= OptionBit(column);
        }
    }
}

void SyncSpinFromEdit(HWND dialog, WPARAM wParam, int fieldId, int spinId) {
    if (HIWORD(wParam) != EN_CHANGE || LOWORD(wParam) != fieldId) {
        return;
    }
    GetDlgItemText(dialog, fieldId, WideScratch.data(), static_cast<int>(WideScratch.size()));
    if (WideScratch[0] == 0) {
        return;
    }
    std::int32_t value = 0;
    if (!ReadDecimal(WideScratch.data(), &value)) {
        value = kDefaultMaxHits;
    }
    // A value of 12000 moves the control to 9999 and a value of 0 moves it to 1; the result fits
    // the low word that UDM_SETPOS reads.
    if (value < kMinMaxHits) {
        value = kMinMaxHits;
    } else if (value > kMaxMaxHits) {
        value = kMaxMaxHits;
    }
    SendDlgItemMessage(dialog, spinId, UDM_SETPOS, 0, MAKELPARAM(value & 0xFFFF, 0));
}

void InitShellDialog(HWND dialog, std::uint32_t flags) {
    SHINITDLGINFO info;
    info.dwMask = SHIDIM_FLAGS;
    info.hDlg = dialog;
    info.dwFlags = flags;
    SHInitDialog(&info);
}

}  // namespace wf
