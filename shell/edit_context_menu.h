// What the program's dialogs add to their edit fields: a tap-and-hold (or
// right click) opens a menu with Cut, Copy, Paste and Clear, and in the
// search field the search history; focus raises and lowers the soft input
// panel; the key-up of Escape erases the character before the caret.
//
// Fields the user cannot edit (the settings dialog's file, the About text)
// get a menu with Copy only and no input-panel or Escape handling; the
// number fields get no menu.
#pragma once

#include <array>
#include <span>

#include "platform/windows/handles.h"
#include "resources/dialog_ids.h"

namespace wf {

// The fields of all three dialogs in one list; each dialog hands its part
// to InstallEditMenu.
inline constexpr std::array<int, 8> kEditMenuFields{
    kAboutTextFieldId,  // About
    kSearchFieldId,     // search
    kMaxHitsFieldId,
    kSettingsNameFieldId,  // settings
    kSettingsTitleFieldId, kSettingsFileFieldId, kSettingsMaxHitsFieldId, kSettingsFontSizeFieldId,
};
inline constexpr std::span<const int> kAboutEditFields{kEditMenuFields.data(), 1};
inline constexpr std::span<const int> kSearchEditFields{kEditMenuFields.data() + 1, 2};
inline constexpr std::span<const int> kSettingsEditFields{kEditMenuFields.data() + 3, 5};

// History entries chosen from the search field's menu come back as this
// plus the entry's number.
inline constexpr UINT kHistoryMenuCommandBase = 32768;

// count > 0 puts EditContextProc on the first `count` controls of `ids`;
// count < 0 puts the saved procedure back on the first -count.
void InstallEditMenu(HWND dialog, const int* ids, int count);

LRESULT EditContextProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace wf
