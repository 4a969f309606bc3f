// Dialog template ids and the ids of the dialog controls that more than one
// file needs: the dispatcher opens the dialogs by template id, and the edit
// controls' context menu treats some fields by id.
#pragma once

namespace wf {

inline constexpr int kAboutDialogId = 1001;
inline constexpr int kSearchDialogId = 1002;
inline constexpr int kSettingsDialogId = 1003;

// Search dialog (template 1002).
inline constexpr int kSearchFieldId = 4001;
inline constexpr int kCaseSensitiveBoxId = 4002;
inline constexpr int kWordBeginBoxId = 4003;
inline constexpr int kWordEndBoxId = 4004;
inline constexpr int kMaxHitsLabelId = 4005;
inline constexpr int kMaxHitsFieldId = 4006;
inline constexpr int kSearchButtonId = 4007;
inline constexpr int kMaxHitsSpinId = 4008;
inline constexpr int kLineBeginBoxId = 4009;
inline constexpr int kDirectionBoxId = 4010;

// Settings dialog (template 1003).
inline constexpr int kDictionaryListId = 4011;
inline constexpr int kSettingsTabsId = 4012;
inline constexpr int kAddButtonId = 4013;
inline constexpr int kAddDictionaryButtonId = 4014;  // only while the list is empty
inline constexpr int kDeleteButtonId = 4015;
inline constexpr int kReadMeHintId = 4016;  // only while the list is empty
inline constexpr int kSettingsNameLabelId = 4017;
inline constexpr int kSettingsNameFieldId = 4018;
inline constexpr int kSettingsFileLabelId = 4019;
inline constexpr int kSettingsFileFieldId = 4020;  // shown, not edited
inline constexpr int kSettingsTitleLabelId = 4021;
inline constexpr int kSettingsTitleFieldId = 4022;
inline constexpr int kSettingsTypeLabelId = 4023;
inline constexpr int kDictionaryTypeBoxId = 4024;
inline constexpr int kDictionaryEncodingBoxId = 4025;
inline constexpr int kSettingsDirectionLabelId = 4026;
inline constexpr int kSettingsDirectionBoxId = 4027;
inline constexpr int kSettingsLineBeginBoxId = 4028;
inline constexpr int kSettingsWordBeginBoxId = 4029;
inline constexpr int kSettingsWordEndBoxId = 4030;
inline constexpr int kSettingsCaseSensitiveBoxId = 4031;
inline constexpr int kSettingsMaxHitsFieldId = 4032;
inline constexpr int kSettingsMaxHitsSpinId = 4033;
inline constexpr int kToggleBackgroundBoxId = 4034;
inline constexpr int kTargetItalicsBoxId = 4035;
inline constexpr int kIndentTargetBoxId = 4036;
inline constexpr int kFontSizeLabelId = 4037;
inline constexpr int kSettingsFontSizeFieldId = 4038;
inline constexpr int kFontSizeSpinId = 4039;
inline constexpr int kSettingsMaxHitsLabelId = 4040;
inline constexpr int kProgramLanguageLabelId = 4041;
inline constexpr int kProgramLanguageBoxId = 4042;
inline constexpr int kOpenDialogBoxId = 4043;
inline constexpr int kReverseOutputBoxId = 4044;
inline constexpr int kDictionarySelectorId = 4045;  // on tabs 1-4
inline constexpr int kBackToListButtonId = 4046;    // the "x" beside the selector

// The desktop layout's search bar holds the search dialog's controls under
// their ids, and these of its own.
inline constexpr int kHistoryBoxId = 4047;
inline constexpr int kAllowedErrorsLabelId = 4048;
inline constexpr int kAllowedErrorsBoxId = 4049;
inline constexpr int kAsYouTypeBoxId = 4050;

// About dialog (template 1001): program name, version and its text, shown,
// not edited.
inline constexpr int kAboutProgramNameId = 4101;
inline constexpr int kAboutVersionId = 4102;
inline constexpr int kAboutTextFieldId = 4103;

}  // namespace wf
