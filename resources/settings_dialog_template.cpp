/*
 * Describes the settings dialog as one constant table of controls plus a frame that points to it.
 * The controls of all tab pages are children of the same dialog and share the same area, so many
 * rectangles overlap. Nothing in the table ties a control to its page; the code using the template
 * has to show and hide controls by id. The order of the entries carries meaning: it sets the tab
 * order, the stacking and which field a spin control belongs to.
 */
#include "resources/settings_dialog_template.h"

#include "platform/controls/button.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/control_classes.h"
#include "platform/controls/edit.h"
#include "platform/controls/list_box.h"
#include "platform/controls/static_control.h"
#include "platform/controls/tab_control.h"
#include "platform/controls/up_down.h"
#include "platform/windows/messages.h"
#include "platform/windows/window.h"
#include "resources/dialog_ids.h"

namespace wf {

namespace {

// The heights of 50 and 60 given to these boxes reach over the rows below, since a drop-down's
// height in a template includes its opened list.
constexpr std::uint32_t kDropDown = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
// An automatic check box flips its own mark when clicked, so the dialog only has to set and read
// it.
constexpr std::uint32_t kCheckBox = BS_AUTOCHECKBOX | WS_TABSTOP;
// IDOK uses BS_DEFPUSHBUTTON in place of this style, which makes it the button that Return
// presses.
constexpr std::uint32_t kPushButton = BS_PUSHBUTTON | WS_TABSTOP;
constexpr std::uint32_t kTextField = WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
// ES_NUMBER limits typing to digits but sets no range. UDS_AUTOBUDDY picks the control just before
// the spin control, so a number field must stay directly ahead of its spin in the table.
constexpr std::uint32_t kNumberField = kTextField | ES_NUMBER;
// Each spin control follows its number field: that field is its buddy.
constexpr std::uint32_t kSpin = UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ARROWKEYS;

// In tab order. The tab control comes last, so that the pages' controls
// lie on top of it.
constexpr DialogItemTemplate kSettingsDialogItems[] = {
    {kDictionarySelectorId, kComboBoxClass, u"", kDropDown, 2, 5, 124, 60},
    {kBackToListButtonId, kButtonClass, u"\u00D7", kPushButton, 130, 7, 9, 9},
    {IDOK, kButtonClass, u"", BS_DEFPUSHBUTTON | WS_TABSTOP, 13, 5, 44, 12},
    {IDCANCEL, kButtonClass, u"", kPushButton, 84, 5, 44, 12},
    {kAddButtonId, kButtonClass, u"", kPushButton, 6, 25, 58, 11},
    {kAddDictionaryButtonId, kButtonClass, u"", kPushButton, 6, 25, 129, 11},
    {kDeleteButtonId, kButtonClass, u"", kPushButton, 77, 25, 58, 11},
    {kDictionaryListId, kListBoxClass, u"", LBS_NOTIFY | WS_BORDER | WS_VSCROLL | WS_TABSTOP, 6, 38,
     129, 45},
    {kReadMeHintId, kStaticClass, u"", SS_CENTER | SS_NOTIFY, 6, 85, 129, 8},
    // Dictionary Details
    {kSettingsNameLabelId, kStaticClass, u"", SS_LEFT, 5, 27, 28, 8},
    {kSettingsNameFieldId, kEditClass, u"", kTextField, 33, 25, 102, 12},
    {kSettingsTitleLabelId, kStaticClass, u"", SS_LEFT, 5, 41, 28, 8},
    {kSettingsTitleFieldId, kEditClass, u"", kTextField, 33, 39, 102, 12},
    {kSettingsFileLabelId, kStaticClass, u"", SS_LEFT, 5, 55, 28, 8},
    {kSettingsFileFieldId, kEditClass, u"", kTextField | ES_READONLY, 33, 53, 102, 12},
    {kSettingsTypeLabelId, kStaticClass, u"", SS_LEFT, 5, 69, 21, 8},
    {kDictionaryTypeBoxId, kComboBoxClass, u"", kDropDown, 33, 68, 45, 50},
    {kDictionaryEncodingBoxId, kComboBoxClass, u"", kDropDown, 82, 68, 53, 50},
    // Search Dialog
    {kSettingsDirectionLabelId, kStaticClass, u"", SS_LEFT, 80, 28, 33, 8},
    {kSettingsDirectionBoxId, kComboBoxClass, u"", kDropDown, 113, 26, 23, 50},
    {kSettingsLineBeginBoxId, kButtonClass, u"", kCheckBox, 6, 27, 74, 10},
    {kSettingsWordBeginBoxId, kButtonClass, u"", kCheckBox, 6, 41, 76, 10},
    {kSettingsWordEndBoxId, kButtonClass, u"", kCheckBox, 82, 41, 54, 10},
    {kSettingsCaseSensitiveBoxId, kButtonClass, u"", kCheckBox, 6, 55, 100, 10},
    {kSettingsMaxHitsLabelId, kStaticClass, u"", SS_LEFT, 5, 70, 88, 8},
    {kSettingsMaxHitsFieldId, kEditClass, u"", kNumberField, 100, 68, 25, 12},
    {kSettingsMaxHitsSpinId, kUpDownClass, u"", kSpin, 127, 66, 12, 14},
    // Search Result
    {kToggleBackgroundBoxId, kButtonClass, u"", kCheckBox, 6, 27, 128, 10},
    {kTargetItalicsBoxId, kButtonClass, u"", kCheckBox, 6, 41, 128, 10},
    {kIndentTargetBoxId, kButtonClass, u"", kCheckBox, 6, 55, 128, 10},
    {kFontSizeLabelId, kStaticClass, u"", SS_LEFT, 5, 70, 92, 8},
    {kSettingsFontSizeFieldId, kEditClass, u"", kNumberField, 100, 68, 25, 12},
    {kFontSizeSpinId, kUpDownClass, u"", kSpin, 127, 66, 12, 14},
    // Others
    {kProgramLanguageLabelId, kStaticClass, u"", SS_LEFT, 5, 28, 70, 8},
    {kProgramLanguageBoxId, kComboBoxClass, u"", kDropDown, 78, 26, 57, 50},
    {kOpenDialogBoxId, kButtonClass, u"", kCheckBox, 6, 41, 128, 10},
    {kReverseOutputBoxId, kButtonClass, u"", kCheckBox, 6, 55, 128, 10},
    {kSettingsTabsId, kTabControlClass, u"", TCS_BOTTOM | WS_TABSTOP, 2, 22, 137, 75},
};

}  // namespace

// DS_CENTER places the dialog, so the position 0, 0 has no effect. The size of 141 by 100 leaves a
// small margin round the tab control, which ends at 2 + 137 = 139 and 22 + 75 = 97. Dialog units
// scale with the font named here, so another font or size changes the pixel size of every control.
const DialogTemplate kSettingsDialogTemplate{
    WS_POPUP | WS_VISIBLE | WS_CAPTION | DS_MODALFRAME | DS_CENTER | DS_SETFONT,
    0,
    0,
    141,
    100,
    u"",
    u"MS Shell Dlg",
    8,
    kSettingsDialogItems};

}  // namespace wf
