// Menu and button texts in the interface language, and the scan state of
// the menu bar.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/search_options.h"
#include "platform/menus/menu.h"
#include "shell/main_menu_bar.h"
#include "shell/main_window.h"
#include "tests/shell/main_menu_bar_probe.h"
#include "tests/shell/main_window_fixture.h"

namespace wf::test {
namespace {

// Reads by position, so entries that open a sub-menu can be read without a command id. The array
// starts zeroed and has room for 63 characters and the terminator.
std::u16string EntryText(HMENU menu, int position) {
    std::array<char16_t, 64> text{};
    GetMenuString(menu, position, text.data(), static_cast<int>(text.size()), MF_BYPOSITION);
    return text.data();
}

struct Expected {
    std::u16string file, search, help, about, gettingStarted, settings, scratchpad, create,
        exportMenu, csv, exit;
};

// Needs a live bar, so the window must have been created first. A failed ASSERT leaves only this
// helper, and the calling test goes on.
void ExpectTexts(const Expected& e) {
    EXPECT_EQ(ReadMenuBarButton(kFileButtonCommand).text, e.file);
    EXPECT_EQ(ReadMenuBarButton(kSearchButtonCommand).text, e.search);
    const HMENU file = FileMenuOfBar();
    ASSERT_TRUE(file);
    // Five entries at the even positions and four separators at the odd ones. The look-ups below
    // go by position, so a wrong count stops here instead of comparing the wrong entries.
    ASSERT_EQ(GetMenuItemCount(file), 9);
    EXPECT_EQ(EntryText(file, 0), e.help);
    EXPECT_EQ(EntryText(file, 2), e.settings);
    EXPECT_EQ(EntryText(file, 4), e.scratchpad);
    EXPECT_EQ(EntryText(file, 6), e.exportMenu);
    EXPECT_EQ(EntryText(file, 8), e.exit);
    for (int separator : {1, 3, 5, 7}) {
        EXPECT_NE(GetMenuState(file, separator, MF_BYPOSITION) & MF_SEPARATOR, 0u) << separator;
    }
    const HMENU help = GetSubMenu(file, 0);
    EXPECT_EQ(EntryText(help, 0), e.about);
    EXPECT_EQ(GetMenuItemID(help, 0), 6005u);
    EXPECT_EQ(EntryText(help, 1), e.gettingStarted);
    EXPECT_EQ(GetMenuItemID(help, 1), 6006u);
    EXPECT_EQ(GetMenuItemID(file, 2), 6009u);
    const HMENU scratchpad = GetSubMenu(file, 4);
    ASSERT_EQ(GetMenuItemCount(scratchpad), 4);
    EXPECT_EQ(EntryText(scratchpad, 0), e.create);
    for (int i = 0; i < 4; ++i) {
        // The ids must be consecutive in menu order: 6010 at position 0 up to 6013 at position 3.
        EXPECT_EQ(GetMenuItemID(scratchpad, i), static_cast<UINT>(6010 + i));
    }
    const HMENU exportMenu = GetSubMenu(file, 6);
    EXPECT_EQ(GetMenuItemID(exportMenu, 0), 6003u);
    EXPECT_EQ(GetMenuItemID(exportMenu, 1), 6004u);
    EXPECT_EQ(EntryText(exportMenu, 1), e.csv);
    EXPECT_EQ(GetMenuItemID(file, 8), 6002u);
}

class MenuBarTest : public MainWindowTest {};

TEST_F(MenuBarTest, EnglishTexts) {
    CreateMainWindow();
    ExpectTexts({u"File", u"Search", u"Help", u"About Wordferret", u"Getting Started", u"Settings",
                 u"Scratchpad", u"Create", u"Export", u"CSV", u"Exit"});
}

TEST_F(MenuBarTest, GermanTexts) {
    // Set before the window is created and without a call to SetMenuTexts, so the German texts
    // have to come from the creation itself.
    ProfileFlags |= kGermanUi;
    CreateMainWindow();
    ExpectTexts({u"Datei", u"Suchen", u"Hilfe", u"Über Wordferret", u"Kurzanleitung",
                 u"Einstellungen", u"Notizzettel", u"Anlegen", u"Export", u"CSV", u"Beenden"});
    // The cancelling state replaces the button's text, so that text must follow the language as
    // well.
    EXPECT_EQ(SetMenuBarState(kMenuBarSearchCancels), 0);
    EXPECT_EQ(ReadMenuBarButton(kSearchButtonCommand).text, u"Abbrechen");
}

TEST_F(MenuBarTest, TextsFollowALanguageChange) {
    CreateMainWindow();
    ProfileFlags |= kGermanUi;
    // Works on a bar that already has English texts. The count of 9 afterwards shows that the
    // entries were changed in place and not added a second time.
    SetMenuTexts();
    EXPECT_EQ(EntryText(GetSubMenu(FileMenuOfBar(), 0), 0), u"Über Wordferret");
    EXPECT_EQ(GetMenuItemCount(FileMenuOfBar()), 9);
}

TEST_F(MenuBarTest, ScanStateSwitchesSearchAndGreysFileButNeverExit) {
    CreateMainWindow();
    ExpectIdleMenuBar();
    // Search and File are switched by separate calls, so the bar is compared with the scanning
    // state only after both, and with the idle state only after both are undone.
    EXPECT_EQ(SetMenuBarState(kMenuBarSearchCancels), 0);
    EXPECT_EQ(SetMenuBarState(kMenuBarFileDisabled), 0);
    ExpectScanningMenuBar();
    EXPECT_EQ(SetMenuBarState(kMenuBarFileEnabled), 0);
    EXPECT_EQ(SetMenuBarState(kMenuBarSearchIdle), 0);
    ExpectIdleMenuBar();
}

TEST_F(MenuBarTest, WithoutABarNothingIsChanged) {
    // The test creates no window, so the handle is still null. Each mode must then return
    // kMenuBarInfoUnavailable, not the 0 that means success in the tests above.
    EXPECT_FALSE(MenuBarWindow);
    for (int mode : {2, 1, 0, -1}) {
        EXPECT_EQ(SetMenuBarState(mode), kMenuBarInfoUnavailable) << mode;
    }
    SetMenuTexts();  // nothing to do, and no crash
}

}  // namespace
}  // namespace wf::test
