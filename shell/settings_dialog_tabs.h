// The settings dialog's pages: which controls each of the five tabs shows,
// and the two layouts of the dictionaries page (empty list or not).
#pragma once

#include <array>

#include "platform/windows/handles.h"
#include "texts/interface_texts.h"

namespace wf {

// The tabs of control 4012, in index order.
inline constexpr std::array<TextId, 5> kSettingsTabTexts{
    TextId::Dictionaries, TextId::DictionaryDetails, TextId::SearchDialog, TextId::SearchResult,
    TextId::Others,
};

// Shows the controls of `tab` and hides those of the others. On tabs 1-4
// the dictionary selector (showing the entry selected in the list) and the
// "x" button stand above the page, and "x" is the default button; on tab 0
// OK is.
void ShowSettingsTab(HWND dialog, int tab);

// Without dictionaries only "Add Dictionary" and the readme hint are shown;
// with dictionaries the tab control, "Add" and "Delete" instead.
void ShowListLayout(HWND dialog);

}  // namespace wf
