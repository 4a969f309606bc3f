/*
 * Switches the settings dialog between its pages by showing and hiding controls that all live in
 * one dialog. A flat table assigns controls to tabs, and ShowSettingsTab walks it once per switch.
 * ShowListLayout works apart from the tabs and chooses by the number of entries in the list box.
 * Both set the visibility of "Add" and "Delete", so whichever runs last decides for those two.
 */
#include "shell/settings_dialog_tabs.h"

#include "platform/controls/combo_box.h"
#include "platform/controls/list_box.h"
#include "platform/dialogs/dialog.h"
#include "platform/dialogs/dialog_items.h"
#include "platform/windows/message_queue.h"
#include "platform/windows/messages.h"
#include "platform/windows/window.h"
#include "resources/dialog_ids.h"

namespace wf {

namespace {

// A value of 0 or below opens the group whose number is its negation; a
// positive one is a control of the group opened last.
constexpr int kControlGroups[] = {
    -0,
    IDOK,
    IDCANCEL,
    kDictionaryListId,
    kAddButtonId,
    kDeleteButtonId,
    -1,
    kSettingsNameLabelId,
    kSettingsNameFieldId,
    kSettingsTitleLabelId,
    kSettingsTitleFieldId,
    kSettingsFileLabelId,
    kSettingsFileFieldId,
    kSettingsTypeLabelId,
    kDictionaryTypeBoxId,
    kDictionaryEncodingBoxId,
    -2,
    kSettingsDirectionLabelId,
    kSettingsDirectionBoxId,
    kSettingsLineBeginBoxId,
    kSettingsWordBeginBoxId,
    kSettingsWordEndBoxId,
    kSettingsCaseSensitiveBoxId,
    kSettingsMaxHitsLabelId,
    kSettingsMaxHitsFieldId,
    kSettingsMaxHitsSpinId,
    -3,
    kIndentTargetBoxId,
    kTargetItalicsBoxId,
    kToggleBackgroundBoxId,
    kFontSizeLabelId,
    kSettingsFontSizeFieldId,
    kFontSizeSpinId,
    -4,
    kProgramLanguageLabelId,
    kProgramLanguageBoxId,
    kReverseOutputBoxId,
    kOpenDialogBoxId,
};

// Shown only with an empty list, then shown only with entries.
constexpr int kEmptyListControls[] = {kAddDictionaryButtonId, kReadMeHintId};
// "Add" and "Delete" are in group 0 of the table above as well; the tab control is only here, so
// switching tabs leaves it alone.
constexpr int kListControls[] = {kDeleteButtonId, kSettingsTabsId, kAddButtonId};

void ShowControl(HWND dialog, int id, bool shown) {
    ShowWindow(GetDlgItem(dialog, id), shown ? SW_SHOW : SW_HIDE);
}

}  // namespace

void ShowSettingsTab(HWND dialog, int tab) {
    const bool page = tab != 0;
    if (page) {
        // With nothing selected the list answers -1, and passing that on clears the selector.
        const LRESULT selected = SendDlgItemMessage(dialog, kDictionaryListId, LB_GETCURSEL, 0, 0);
        SendDlgItemMessage(dialog, kDictionarySelectorId, CB_SETCURSEL,
                           static_cast<WPARAM>(selected), 0);
    }
    ShowControl(dialog, kDictionarySelectorId, page);
    ShowControl(dialog, kBackToListButtonId, page);
    int group = 0;
    for (const int entry : kControlGroups) {
        if (entry <= 0) {
            // For tab 2, the entry -2 sets group to 2, so the controls after it are shown until -3
            // makes the group 3 and hiding resumes. Group 0 needs no special case, since -0 is 0
            // and control ids are positive.
            group = -entry;
        } else {
            ShowControl(dialog, entry, group == tab);
        }
    }
    SendMessage(dialog, DM_SETDEFID, static_cast<WPARAM>(page ? kBackToListButtonId : IDOK), 0);
}

void ShowListLayout(HWND dialog) {
    // An error answer is negative and counts as an empty list.
    const bool empty = SendDlgItemMessage(dialog, kDictionaryListId, LB_GETCOUNT, 0, 0) <= 0;
    for (const int id : kEmptyListControls) {
        ShowControl(dialog, id, empty);
    }
    for (const int id : kListControls) {
        ShowControl(dialog, id, !empty);
    }
}

}  // namespace wf
