// Reading the menu bar's state back, as a person would see it.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/menubar/menu_bar.h"
#include "platform/menus/menu.h"
#include "platform/windows/message_queue.h"
#include "shell/main_menu_bar.h"

namespace wf::test {

// A button that isn't in the bar reads as not found, so check found before relying on the other
// two values.
struct ButtonState {
    bool found = false;
    std::u16string text;
    bool enabled = false;
};

// Asks the bar for text and state in one message, addressing the button by command and not by
// position. The bar writes into the local buffer, which has room for 63 characters and the
// terminator.
inline ButtonState ReadMenuBarButton(int command) {
    std::array<char16_t, 64> text{};
    TBBUTTONINFO info;
    info.dwMask = TBIF_TEXT | TBIF_STATE;
    info.pszText = text.data();
    info.cchText = static_cast<int>(text.size());
    ButtonState state;
    // The reply is the button's index, or a negative number when there is none, so 0 is a hit as
    // well.
    state.found = SendMessage(MenuBarWindow, TB_GETBUTTONINFO, static_cast<WPARAM>(command),
                              reinterpret_cast<LPARAM>(&info)) >= 0;
    state.text = text.data();
    state.enabled = (info.fsState & TBSTATE_ENABLED) != 0;
    return state;
}

// Fetched from the bar on each call, so no handle is kept across a rebuilt window.
inline HMENU FileMenuOfBar() {
    return HMENU::FromParam(static_cast<std::uintptr_t>(
        SendMessage(MenuBarWindow, SHCMBM_GETSUBMENU, 0, kFileButtonCommand)));
}

// Positions count the separators too: Exit, the fifth entry, is position 8.
inline bool FileEntryGreyed(int position) {
    return (GetMenuState(FileMenuOfBar(), position, MF_BYPOSITION) & MF_GRAYED) != 0;
}

// Idle: "Search", File enabled with every entry.
inline void ExpectIdleMenuBar() {
    EXPECT_EQ(ReadMenuBarButton(kSearchButtonCommand).text, u"Search");
    EXPECT_TRUE(ReadMenuBarButton(kFileButtonCommand).enabled);
    // The odd positions in between are separators and have no state worth reading.
    for (int position : {0, 2, 4, 6, 8}) {
        EXPECT_FALSE(FileEntryGreyed(position)) << position;
    }
}

// Scanning: "Cancel", File disabled and its entries greyed but Exit.
inline void ExpectScanningMenuBar() {
    EXPECT_EQ(ReadMenuBarButton(kSearchButtonCommand).text, u"Cancel");
    EXPECT_FALSE(ReadMenuBarButton(kFileButtonCommand).enabled);
    for (int position : {0, 2, 4, 6}) {
        EXPECT_TRUE(FileEntryGreyed(position)) << position;
    }
    EXPECT_FALSE(FileEntryGreyed(8));
}

}  // namespace wf::test
