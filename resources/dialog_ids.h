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

// Settings dialog (template 1003): its edit fields and option boxes.
inline constexpr int kSettingsNameFieldId = 4018;
inline constexpr int kSettingsFileFieldId = 4020;  // shown, not edited
inline constexpr int kSettingsTitleFieldId = 4022;
inline constexpr int kSettingsLineBeginBoxId = 4028;
inline constexpr int kSettingsWordBeginBoxId = 4029;
inline constexpr int kSettingsWordEndBoxId = 4030;
inline constexpr int kSettingsCaseSensitiveBoxId = 4031;
inline constexpr int kSettingsMaxHitsFieldId = 4032;
inline constexpr int kSettingsFontSizeFieldId = 4038;

// About dialog (template 1001): program name, version and its text, shown,
// not edited.
inline constexpr int kAboutProgramNameId = 4101;
inline constexpr int kAboutVersionId = 4102;
inline constexpr int kAboutTextFieldId = 4103;

}  // namespace wf
