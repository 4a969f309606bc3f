/*
 * Moves the settings dialog's state between its controls and a SettingsFields record. A store
 * reads the controls with ReadSettingsFields, lets the settings code change the record, and shows
 * the result with ShowSettingsList and ShowSettingsDetails. The dictionary names stand twice, in
 * the list of the first tab and in the selector above the others, and both are changed together so
 * that one index means the same entry in each. The list is the one that is read back.
 */
#include "shell/settings_dialog_fields.h"

#include <array>
#include <string>

#include "core/search_options.h"
#include "core/shared_buffers.h"
#include "platform/controls/button.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/list_box.h"
#include "platform/controls/up_down.h"
#include "platform/dialogs/dialog_items.h"
#include "platform/text/number_reading.h"
#include "platform/text/utf_conversion.h"
#include "resources/dialog_ids.h"
#include "settings/settings_image.h"
#include "shell/dialog_controls.h"

namespace wf {

namespace {

constexpr int kFieldRoom = static_cast<int>(kFieldTextUnits);

// The room comes from the array's own size, so a longer text is cut to N - 1 units and its NUL.
template <std::size_t N>
void ReadText(HWND dialog, int id, std::array<char16_t, N>& field) {
    GetDlgItemText(dialog, id, field.data(), static_cast<int>(N));
}

bool Checked(HWND dialog, int id) {
    return IsDlgButtonChecked(dialog, id) == BST_CHECKED;
}

void Check(HWND dialog, int id, bool checked) {
    CheckDlgButton(dialog, id, checked ? BST_CHECKED : BST_UNCHECKED);
}

// The record uses kNoChoice for a box without a selection, so the control's error value does not
// leave this function.
int Choice(HWND dialog, int id) {
    const LRESULT selected = SendDlgItemMessage(dialog, id, CB_GETCURSEL, 0, 0);
    return selected == CB_ERR ? kNoChoice : static_cast<int>(selected);
}

// A choice of -1 clears the selection of the box.
void Choose(HWND dialog, int id, int choice) {
    SendDlgItemMessage(dialog, id, CB_SETCURSEL, static_cast<WPARAM>(choice), 0);
}

// The entry's text of a list (LB_GETTEXT) or drop-down list (CB_GETLBTEXT).
std::u16string EntryText(HWND dialog, int id, UINT lengthMessage, UINT textMessage, int index) {
    const LRESULT length =
        SendDlgItemMessage(dialog, id, lengthMessage, static_cast<WPARAM>(index), 0);
    // An index outside the list gives a negative length, which ends here as an empty text, before
    // it could be used as a size.
    if (length < 0) {
        return {};
    }
    // One unit more than the length, because the message also writes the closing NUL: "Oak"
    // reports 3 and needs 4.
    std::u16string text(static_cast<std::size_t>(length) + 1, u'\0');
    SendDlgItemMessage(dialog, id, textMessage, static_cast<WPARAM>(index),
                       reinterpret_cast<LPARAM>(text.data()));
    // Cuts the string at the NUL, which drops the extra unit and any surplus in the reported
    // length. Without this, comparing the entry with a name or a record's entry would fail on
    // trailing NULs.
    text.resize(WideLength(text.data()));
    return text;
}

std::u16string ListEntry(HWND dialog, int index) {
    return EntryText(dialog, kDictionaryListId, LB_GETTEXTLEN, LB_GETTEXT, index);
}

std::vector<std::u16string> ListEntries(HWND dialog) {
    const LRESULT count = SendDlgItemMessage(dialog, kDictionaryListId, LB_GETCOUNT, 0, 0);
    std::vector<std::u16string> entries;
    // A failed count is negative, so the loop does not run and the result is empty.
    for (int i = 0; i < count; ++i) {
        entries.push_back(ListEntry(dialog, i));
    }
    return entries;
}

// Puts `text` in place of the entry at `index` of the list and the selector.
void ReplaceEntry(HWND dialog, int index, const char16_t* text) {
    const auto position = static_cast<WPARAM>(index);
    const auto value = reinterpret_cast<LPARAM>(text);
    // There is no message that changes an entry's text, so it is deleted and inserted again at the
    // same index, which keeps the order. The deletion can drop the selection; CommitEntryName
    // selects again afterwards.
    SendDlgItemMessage(dialog, kDictionaryListId, LB_DELETESTRING, position, 0);
    SendDlgItemMessage(dialog, kDictionaryListId, LB_INSERTSTRING, position, value);
    SendDlgItemMessage(dialog, kDictionarySelectorId, CB_DELETESTRING, position, 0);
    SendDlgItemMessage(dialog, kDictionarySelectorId, CB_INSERTSTRING, position, value);
}

// Selects by the same index in both controls; -1 clears both selections.
void SelectEntry(HWND dialog, int position) {
    SendDlgItemMessage(dialog, kDictionaryListId, LB_SETCURSEL, static_cast<WPARAM>(position), 0);
    SendDlgItemMessage(dialog, kDictionarySelectorId, CB_SETCURSEL, static_cast<WPARAM>(position),
                       0);
}

// A number field and the spin control that follows it.
void ShowNumber(HWND dialog, int fieldId, int spinId, const char16_t* text) {
    SetDlgItemText(dialog, fieldId, text);
    std::int32_t value = 0;
    // The text is shown even when it is not a number; the spin control then keeps its former
    // position.
    if (ReadDecimal(text, &value)) {
        // The position travels in the low word, so just the low 16 bits are passed: 200 arrives as
        // 200, 65537 as 1.
        SendDlgItemMessage(dialog, spinId, UDM_SETPOS, 0,
                           MAKELPARAM(static_cast<unsigned>(value) & 0xFFFF, 0));
    }
}

// The four search options as the bits the option check-box table shows.
std::uint32_t SearchOptionBits(const SettingsFields& fields) {
    return (fields.caseSensitive ? kCaseSensitive : 0) | (fields.lineBegin ? kLineBegin : 0) |
           (fields.wordBegin ? kWordBegin : 0) | (fields.wordEnd ? kWordEnd : 0);
}

// The part of the details that a flags value and an options word can describe, shared by
// ShowSettingsDetails and SetProfileControls. Type, file, title and the two numbers are not
// touched here.
void ShowProfileChoices(HWND dialog, const SettingsFields& fields) {
    Choose(dialog, kDictionaryEncodingBoxId, fields.encoding);
    Choose(dialog, kSettingsDirectionBoxId, fields.direction);
    Choose(dialog, kProgramLanguageBoxId, fields.language);
    Check(dialog, kReverseOutputBoxId, fields.reverseOutput);
    Check(dialog, kOpenDialogBoxId, fields.openDialog);
    SetOptionChecks(dialog, SearchOptionBits(fields), kSettingsDialogOptionRow);
    Check(dialog, kToggleBackgroundBoxId, fields.toggleBackground);
    Check(dialog, kTargetItalicsBoxId, fields.targetItalics);
    Check(dialog, kIndentTargetBoxId, fields.indentTarget);
}

}  // namespace

void ReadSettingsFields(HWND dialog, SettingsFields& fields) {
    ReadText(dialog, kSettingsNameFieldId, fields.name);
    ReadText(dialog, kSettingsTitleFieldId, fields.title);
    ReadText(dialog, kSettingsFileFieldId, fields.file);
    fields.type = Choice(dialog, kDictionaryTypeBoxId);
    fields.encoding = Choice(dialog, kDictionaryEncodingBoxId);
    fields.direction = Choice(dialog, kSettingsDirectionBoxId);
    fields.caseSensitive = Checked(dialog, kSettingsCaseSensitiveBoxId);
    fields.lineBegin = Checked(dialog, kSettingsLineBeginBoxId);
    fields.wordBegin = Checked(dialog, kSettingsWordBeginBoxId);
    fields.wordEnd = Checked(dialog, kSettingsWordEndBoxId);
    ReadText(dialog, kSettingsMaxHitsFieldId, fields.maxHits);
    fields.toggleBackground = Checked(dialog, kToggleBackgroundBoxId);
    fields.targetItalics = Checked(dialog, kTargetItalicsBoxId);
    fields.indentTarget = Checked(dialog, kIndentTargetBoxId);
    ReadText(dialog, kSettingsFontSizeFieldId, fields.fontSize);
    fields.language = Choice(dialog, kProgramLanguageBoxId);
    fields.openDialog = Checked(dialog, kOpenDialogBoxId);
    fields.reverseOutput = Checked(dialog, kReverseOutputBoxId);
    // The record keeps no list of its own between calls; whatever it held is replaced by what the
    // control shows now.
    fields.dictionaries = ListEntries(dialog);
    const LRESULT selected = SendDlgItemMessage(dialog, kDictionaryListId, LB_GETCURSEL, 0, 0);
    fields.listSelection = selected == LB_ERR ? kNoChoice : static_cast<int>(selected);
}

void ShowSettingsList(HWND dialog, const SettingsFields& fields) {
    // Order and duplicates count in this comparison. The selector is not compared: it is refilled
    // whenever the list is, so one check serves both.
    if (ListEntries(dialog) != fields.dictionaries) {
        SendDlgItemMessage(dialog, kDictionaryListId, LB_RESETCONTENT, 0, 0);
        SendDlgItemMessage(dialog, kDictionarySelectorId, CB_RESETCONTENT, 0, 0);
        for (const std::u16string& entry : fields.dictionaries) {
            const auto text = reinterpret_cast<LPARAM>(entry.c_str());
            SendDlgItemMessage(dialog, kDictionaryListId, LB_ADDSTRING, 0, text);
            SendDlgItemMessage(dialog, kDictionarySelectorId, CB_ADDSTRING, 0, text);
        }
    }
    // Done without a refill too, since the selection may have changed while the entries did not.
    // After a refill it must come last, because the reset drops the selection.
    SelectEntry(dialog, fields.listSelection);
}

void ShowSettingsDetails(HWND dialog, const SettingsFields& fields) {
    Choose(dialog, kDictionaryTypeBoxId, fields.type);
    ShowProfileChoices(dialog, fields);
    ShowNumber(dialog, kSettingsFontSizeFieldId, kFontSizeSpinId, fields.fontSize.data());
    ShowNumber(dialog, kSettingsMaxHitsFieldId, kSettingsMaxHitsSpinId, fields.maxHits.data());
    SetDlgItemText(dialog, kSettingsFileFieldId, fields.file.data());
    SetDlgItemText(dialog, kSettingsTitleFieldId, fields.title.data());
}

void ShowWorkingProfile(HWND dialog) {
    // The call with a record resolves to the overload that fills the record, not to this function.
    // The controls are then set from the record, so both hold the same values.
    ShowWorkingProfile(SettingsDialogFields);
    ShowSettingsDetails(dialog, SettingsDialogFields);
}

void SetProfileControls(HWND dialog, std::uint32_t flags, std::uint32_t options) {
    // The record is changed first and the controls follow from it; its name, file, title and list
    // are not written to the controls.
    SetProfileFields(SettingsDialogFields, flags, options);
    ShowProfileChoices(dialog, SettingsDialogFields);
}

// The entry renamed is the one selected in the list, which need not be `position`. With entry 2
// selected and `position` 0, entry 2 takes the new name and entry 0 is selected; with -1 the
// selection stays on entry 2.
void CommitEntryName(HWND dialog, int position) {
    std::array<char16_t, kFieldTextUnits> name{};
    GetDlgItemText(dialog, kSettingsNameFieldId, name.data(), kFieldRoom);
    if (name[0] != 0) {
        const LRESULT selected = SendDlgItemMessage(dialog, kDictionaryListId, LB_GETCURSEL, 0, 0);
        if (selected != LB_ERR) {
            const int index = static_cast<int>(selected);
            // An unchanged name skips the deletion and insertion. An empty Name never gets here,
            // so an entry cannot lose its text this way.
            if (ListEntry(dialog, index) != name.data()) {
                ReplaceEntry(dialog, index, name.data());
            }
            if (position < 0) {
                position = index;
            }
        }
    }
    // Still negative when Name was empty or the list had no selection; both controls are then left
    // as they are.
    if (position >= 0) {
        SelectEntry(dialog, position);
    }
}

}  // namespace wf
