/*
 * Runs the settings dialog. Messages enter at SettingsDialogProc; commands pass through OnCommand
 * to SettingsCommand, whose result decides whether the dialog stays open or ends. The entry being
 * edited is held in SettingsDialogFields, outside the dialog, and selecting, deleting, adding and
 * confirming first read the controls into it and only then act on it. A name is also committed
 * when the user changes the tab or picks another entry in the selector. The edit menu is installed
 * at the start and must be taken back with the same field table before the dialog ends.
 */
#include "shell/settings_dialog.h"

#include "core/search_options.h"
#include "core/shared_buffers.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/control_support.h"
#include "platform/controls/edit.h"
#include "platform/controls/list_box.h"
#include "platform/controls/tab_control.h"
#include "platform/controls/up_down.h"
#include "platform/dialogs/dialog_items.h"
#include "platform/dialogs/shell_dialog.h"
#include "platform/drawing/color.h"
#include "platform/drawing/device_context.h"
#include "platform/text/formatting.h"
#include "platform/text/utf_conversion.h"
#include "platform/windows/input.h"
#include "platform/windows/message_queue.h"
#include "platform/windows/messages.h"
#include "platform/windows/window.h"
#include "resources/dialog_ids.h"
#include "settings/profile_block_store.h"
#include "settings/program_paths.h"
#include "settings/settings_edit.h"
#include "settings/settings_fields.h"
#include "settings/settings_image.h"
#include "shell/command_dispatch.h"
#include "shell/dialog_controls.h"
#include "shell/edit_context_menu.h"
#include "shell/program_file.h"
#include "shell/settings_dialog_add.h"
#include "shell/settings_dialog_fields.h"
#include "shell/settings_dialog_tabs.h"
#include "texts/interface_texts.h"
#include "texts/settings_save_text.h"

namespace wf {

namespace {

// The value is a complete wParam: the high word 1 is the notification code, the low word 0x0FCD is
// 4045, the control's id.
constexpr std::uint32_t kSelectorChangedCommand = 0x10FCD;  // CBN_SELCHANGE of 4045
constexpr COLORREF kHintColor = RGB(0, 0, 0xC0);

struct ControlText {
    int id;
    TextId text;
};

// Holds text ids instead of strings, since the language is known only at run time;
// InitSettingsDialog looks each one up with SelectText.
constexpr ControlText kControlTexts[] = {
    {IDOK, TextId::Ok},
    {IDCANCEL, TextId::Cancel},
    {kAddButtonId, TextId::Add},
    {kAddDictionaryButtonId, TextId::AddDictionary},
    {kDeleteButtonId, TextId::DeleteDictionary},
    {kReadMeHintId, TextId::ReferToReadMe},
    {kSettingsNameLabelId, TextId::NameLabel},
    {kSettingsFileLabelId, TextId::FileLabel},
    {kSettingsTitleLabelId, TextId::TitleLabel},
    {kSettingsTypeLabelId, TextId::TypeLabel},
    {kSettingsDirectionLabelId, TextId::DirectionLabel},
    {kSettingsCaseSensitiveBoxId, TextId::CaseSensitive},
    {kSettingsWordBeginBoxId, TextId::BeginningOfWord},
    {kSettingsWordEndBoxId, TextId::EndOfWord},
    {kSettingsLineBeginBoxId, TextId::BeginningOfLine},
    {kReverseOutputBoxId, TextId::ReverseOutput},
    {kOpenDialogBoxId, TextId::OpenSearchDialogAtStartup},
    {kSettingsMaxHitsLabelId, TextId::MaximumNumberOfHits},
    {kProgramLanguageLabelId, TextId::ProgramLanguageLabel},
    {kFontSizeLabelId, TextId::FontSizeLabel},
    {kIndentTargetBoxId, TextId::IndentTargetLanguage},
    {kTargetItalicsBoxId, TextId::TargetLanguageInItalics},
    {kToggleBackgroundBoxId, TextId::ToggleBackgroundColor},
};

// Appends in array order, so in an unsorted box an entry's list index is its array index. The box
// is not emptied first: a second call for the same dialog would double the entries.
template <std::size_t N>
void FillChoices(HWND dialog, int id, const std::array<const char16_t*, N>& entries) {
    for (const char16_t* entry : entries) {
        SendDlgItemMessage(dialog, id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry));
    }
}

// The message wants the upper limit in the low word and the lower one in the high word, the
// reverse of the parameter order here. For font sizes 8 to 16 that is MAKELPARAM(16, 8).
void SetSpinRange(HWND dialog, int id, int lower, int upper) {
    SendDlgItemMessage(dialog, id, UDM_SETRANGE, 0,
                       MAKELPARAM(static_cast<unsigned>(upper), static_cast<unsigned>(lower)));
}

void InsertTabs(HWND dialog) {
    for (std::size_t i = 0; i < kSettingsTabTexts.size(); ++i) {
        TCITEM item;
        // Only the text member is filled in, and the mask tells the control to ignore the others.
        item.mask = TCIF_TEXT;
        // The cast is needed because pszText also serves for reading a text back; inserting a tab
        // only reads from it.
        item.pszText = const_cast<char16_t*>(SelectText(kSettingsTabTexts[i]));
        SendDlgItemMessage(dialog, kSettingsTabsId, TCM_INSERTITEM, i,
                           reinterpret_cast<LPARAM>(&item));
    }
}

// The ReadMe file of the current interface language, in the program's
// documents folder.
const char16_t* ReadMeName() {
    return SelectText(TextId::ReadMeFileName);
}

bool ReadMeExists() {
    return FileExists(ReadMeName(), true);
}

// Answers 0 only after setting the focus itself; 1 lets the dialog manager give it to the control
// named in wParam. With an empty list, or when the list is that control already, nothing needs to
// be moved. The count is taken after InitSettingsDialog, which shows the list.
INT_PTR OnInitDialog(HWND dialog, WPARAM firstFocus) {
    InitSettingsDialog(dialog);
    InstallEditMenu(dialog, kSettingsEditFields.data(),
                    static_cast<int>(kSettingsEditFields.size()));
    InitShellDialog(dialog, SHIDIF_SIPDOWN);
    const HWND list = GetDlgItem(dialog, kDictionaryListId);
    if (SendMessage(list, LB_GETCOUNT, 0, 0) > 0 &&
        HWND::FromParam(static_cast<std::intptr_t>(firstFocus)) != list) {
        SetFocus(list);
        return 0;
    }
    return 1;
}

// The font-size field holds 8 to 16; anything else becomes 12, and the spin
// control (which writes its buddy) shows it. A lone "1" is left to be
// continued: corrected at once, 10 to 16 could never be typed.
void ApplyFontSizeRule(HWND dialog) {
    std::array<char16_t, kFieldTextUnits> text{};
    GetDlgItemText(dialog, kSettingsFontSizeFieldId, text.data(), static_cast<int>(text.size()));
    if (std::u16string_view(text.data()) == u"1") {
        return;
    }
    // A value outside the range, for example "7", comes back as 12 and replaces what was typed,
    // while "14" stays 14.
    const std::int32_t value = FontSizeFieldValue(text.data());
    SendDlgItemMessage(dialog, kFontSizeSpinId, UDM_SETPOS, 0,
                       MAKELPARAM(static_cast<unsigned>(value), 0));
}

// The field rules run first and do not consume the command: a change in a number field still
// reaches SettingsCommand, which answers kSettingsStaysOpen for whatever it does not know. Any
// other result ends the dialog and becomes its return value.
INT_PTR OnCommand(HWND dialog, WPARAM wParam) {
    if (wParam == static_cast<WPARAM>(kReadMeHintId)) {
        // A missing file leaves the hint in its plain colour, which says
        // enough; an opener that fails must be told, where the user looks.
        if (OpenProgramFile(dialog, ReadMeName()) == 0) {
            SetDlgItemText(dialog, kReadMeHintId, SelectText(TextId::ReadMeOpenError));
        }
        return 1;
    }
    SyncSpinFromEdit(dialog, wParam, kSettingsMaxHitsFieldId, kSettingsMaxHitsSpinId);
    if (wParam == MAKEWPARAM(kSettingsFontSizeFieldId, EN_CHANGE)) {
        ApplyFontSizeRule(dialog);
    }
    const INT_PTR result = SettingsCommand(dialog, static_cast<std::uint32_t>(wParam));
    if (result == kSettingsStaysOpen) {
        return 0;
    }
    InstallEditMenu(dialog, kSettingsEditFields.data(),
                    -static_cast<int>(kSettingsEditFields.size()));
    EndDialog(dialog, result);
    return 1;
}

// The hint is drawn in dark blue when it leads somewhere: to the ReadMe of
// the current language.
INT_PTR OnStaticColor(WPARAM context, LPARAM control) {
    // The id is tested first, so the file is looked up only when the hint itself is drawn, not for
    // every label.
    if (GetDlgCtrlID(HWND::FromParam(control)) != kReadMeHintId || !ReadMeExists()) {
        return 0;
    }
    // The colour takes effect only together with a returned brush; after a 0 the default colours
    // are used. The system brush belongs to Windows and needs no release.
    SetTextColor(HDC{static_cast<std::uint32_t>(context)}, kHintColor);
    return static_cast<INT_PTR>(GetSysColorBrush(COLOR_WINDOW).value);
}

// Any control other than the maximum's up-down counts as the font size's, so a third up-down
// control would need a case of its own here. The new position arrives in the high word of wParam.
INT_PTR OnSpin(HWND dialog, WPARAM wParam, LPARAM control) {
    const bool maxHits = HWND::FromParam(control) == GetDlgItem(dialog, kSettingsMaxHitsSpinId);
    FormatWide(WideScratch.data(), WideScratch.size(), u"%d", static_cast<int>(HIWORD(wParam)));
    SetDlgItemText(dialog, maxHits ? kSettingsMaxHitsFieldId : kSettingsFontSizeFieldId,
                   WideScratch.data());
    return 1;
}

// Up and Down on the tab control move the focus as Shift+Tab and Tab do.
void MoveFocusFromTabs(HWND dialog, int key) {
    if (key == VK_UP) {
        // Shift goes down before Tab and up after it, so that it is held for the whole Tab press;
        // without it the focus would move forward.
        DeliverKeyDown(VK_SHIFT);
        DeliverKeyDown(VK_TAB);
        DeliverKeyUp(VK_TAB);
        DeliverKeyUp(VK_SHIFT);
    } else if (key == VK_DOWN) {
        PostMessage(dialog, WM_KEYDOWN, VK_TAB, 1);
        // The key data of a release: repeat count 1 in the low bits, with bits 30 and 31 set for a
        // key that was down and is now let go.
        PostMessage(dialog, WM_KEYUP, VK_TAB, static_cast<LPARAM>(0xC0000001u));
    }
}

INT_PTR OnNotify(HWND dialog, LPARAM lParam) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header == nullptr || header->idFrom != static_cast<std::uintptr_t>(kSettingsTabsId)) {
        return 0;
    }
    if (header->code == TCN_SELCHANGE) {
        // The name is committed before another tab is shown, so an edit in progress is not left
        // behind.
        CommitEntryName(dialog, -1);
        // TCN_SELCHANGE arrives after the change, so the current selection is already the new tab.
        ShowSettingsTab(dialog, static_cast<int>(SendDlgItemMessage(dialog, kSettingsTabsId,
                                                                    TCM_GETCURSEL, 0, 0)));
    } else if (header->code == TCN_KEYDOWN) {
        // Only this notification code makes lParam an NMTCKEYDOWN, which begins with the same
        // header; the cast must stay behind the test.
        MoveFocusFromTabs(dialog, reinterpret_cast<const NMTCKEYDOWN*>(lParam)->wVKey);
    }
    return 0;
}

// Select and Delete: store the entry in edit, then show the one now in edit.
void ChangeEntry(HWND dialog, std::uint32_t command) {
    SettingsFields& fields = SettingsDialogFields;
    ReadSettingsFields(dialog, fields);
    const bool shown = ChangeDictionaryEntry(fields, command);
    ShowSettingsList(dialog, fields);
    if (command == kDeleteCommand) {
        ShowListLayout(dialog);
    }
    if (shown) {
        ShowSettingsDetails(dialog, fields);
        SetDlgItemText(dialog, kSettingsNameFieldId, fields.name.data());
    }
}

// A failure does not keep the dialog open: SettingsCommand returns kSettingsConfirmed either way,
// and the message is left in StatusText. When the result is 0, StatusText is not touched.
void Confirm(HWND dialog, std::uint32_t command) {
    SettingsFields& fields = SettingsDialogFields;
    ReadSettingsFields(dialog, fields);
    // In the language the dialog was shown in, not the one just saved.
    const std::uint32_t language = ProfileFlags;
    if (const int error = ConfirmSettings(fields, command); error != 0) {
        FormatSettingsSaveError(error, language, StatusText.data(), StatusText.size());
    }
}

}  // namespace

// The choice boxes and ranges are filled before the entry is shown, so that its details find them
// ready. If the settings cannot be opened, only the entry's own data is left out; the texts, tabs
// and layout are still set up. The tabs must be inserted before the first one is shown.
void InitSettingsDialog(HWND dialog) {
    FillChoices(dialog, kDictionaryTypeBoxId, kDictionaryTypeNames);
    FillChoices(dialog, kDictionaryEncodingBoxId, kDictionaryEncodingNames);
    FillChoices(dialog, kSettingsDirectionBoxId, kSearchDirectionNames);
    FillChoices(dialog, kProgramLanguageBoxId, kInterfaceLanguageNames);
    SetSpinRange(dialog, kSettingsMaxHitsSpinId, kMinMaxHits, kMaxMaxHits);
    SetSpinRange(dialog, kFontSizeSpinId, kMinFontSize, kMaxFontSize);

    SettingsFields& fields = SettingsDialogFields;
    if (OpenSettingsFields(fields)) {
        ShowSettingsList(dialog, fields);
        SetDlgItemText(dialog, kSettingsNameFieldId, fields.name.data());
        ShowSettingsDetails(dialog, fields);
    }

    SetWindowText(dialog, SelectText(TextId::Settings));
    for (const ControlText& control : kControlTexts) {
        SetDlgItemText(dialog, control.id, SelectText(control.text));
    }
    InsertTabs(dialog);
    ShowSettingsTab(dialog, 0);
    ShowListLayout(dialog);
}

// The selector's notification and the Add button's id are first translated into the commands they
// stand for, so the switch handles each action once. Notifications of the fields carry a code in
// the high word, match no case and end in the default.
INT_PTR SettingsCommand(HWND dialog, std::uint32_t command) {
    if (command == kSelectorChangedCommand) {
        // When CBN_SELCHANGE arrives the box already reports the new choice, so the index passed
        // on is that of the entry picked, not the one being left.
        CommitEntryName(dialog, static_cast<int>(SendDlgItemMessage(dialog, kDictionarySelectorId,
                                                                    CB_GETCURSEL, 0, 0)));
        command = kSelectCommand;
    } else if (command == static_cast<std::uint32_t>(kAddDictionaryButtonId)) {
        command = kAddCommand;
    }
    switch (command) {
        case kBackToListButtonId:
            // On a tab control without the button style, moving the focus also selects the tab and
            // sends TCN_SELCHANGE, so OnNotify does the rest. TCM_SETCURSEL would send no
            // notification.
            SendDlgItemMessage(dialog, kSettingsTabsId, TCM_SETCURFOCUS, 0, 0);
            return kSettingsStaysOpen;
        case kAddCommand: {
            ReadSettingsFields(dialog, SettingsDialogFields);
            // The argument is evaluated before the call, which fixes the order: read the controls,
            // store the current entry, then add the file.
            AddDictionaryFile(dialog, StoreBeforeAdd(SettingsDialogFields));
            return kSettingsStaysOpen;
        }
        case kDeleteCommand:
        case kSelectCommand:
            ChangeEntry(dialog, command);
            return kSettingsStaysOpen;
        case kConfirmCommand:
        case kDoubleTapCommand:
            Confirm(dialog, command);
            return kSettingsConfirmed;
        case IDCANCEL:
            return kSettingsCancelled;
        default:
            return kSettingsStaysOpen;
    }
}

INT_PTR SettingsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG:
            return OnInitDialog(dialog, wParam);
        case WM_COMMAND:
            return OnCommand(dialog, wParam);
        case WM_CTLCOLORSTATIC:
            return OnStaticColor(wParam, lParam);
        case WM_VSCROLL:
            return OnSpin(dialog, wParam, lParam);
        case WM_NOTIFY:
            return OnNotify(dialog, lParam);
        default:
            return 0;
    }
}

// The test of EditIndex is handed over as a function, so it sees the value at the time
// RunSettingsCommand calls it, not the value on entry here.
void OpenSettingsDialog(HWND window, int /*id*/) {
    RunSettingsCommand(window, SettingsDialogProc, [] { return EditIndex == kEditStartAction; });
}

}  // namespace wf
