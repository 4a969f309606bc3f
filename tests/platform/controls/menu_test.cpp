// Pop-up menus: building them, tracking them with the pen and keys, and
// the menu bar's buttons.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "controls_fixture.h"
#include "platform/backends/headless.h"
#include "platform/controls/control_support.h"
#include "platform/menubar/menu_bar.h"
#include "platform/menus/menu.h"
#include "platform/menus/menu_resource.h"
#include "platform/menus/track_popup.h"
#include "platform/windows/message_queue.h"
#include "platform/windows/messages.h"
#include "platform/windows/paint.h"
#include "platform/windows/window.h"

namespace wf::test {
namespace {

inline constexpr UINT kContextFlags =
    TPM_RETURNCMD | TPM_NONOTIFY | TPM_VCENTERALIGN | TPM_RIGHTBUTTON;

class MenuTest : public ControlsTest {
  protected:
    // "Copy", a separator and "Append to Scratchpad", as the result list
    // builds its pop-up.
    HMENU ContextMenu(bool scratchpadEnabled) {
        const HMENU menu = CreatePopupMenu();
        AppendMenu(menu, MF_STRING, 769, u"Copy");
        AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
        AppendMenu(menu, scratchpadEnabled ? MF_STRING : MF_GRAYED, 32768, u"Append to Scratchpad");
        return menu;
    }
    // The open menu's window (the topmost one) and one of its rows: the
    // interface font is 16 pixels and rows are 16 + 8 high, a separator 8.
    static Point Row(int rowTop) {
        Rect r;
        GetWindowRect(GetActiveOrTopMenu(), &r);
        return {r.left + 20, r.top + 1 + rowTop + 4};
    }
    static HWND GetActiveOrTopMenu() { return FindWindow(u"wf_popup_menu", nullptr); }
};

TEST_F(MenuTest, AlwaysTheFlagsValueOfTheContextMenus) {
    EXPECT_EQ(kContextFlags, 0x192u);
}

TEST_F(MenuTest, ATrackedPopUpReturnsTheTappedCommand) {
    const HMENU menu = ContextMenu(true);
    Script({[] { InjectTap(Row(24 + 8)); }});
    EXPECT_EQ(TrackPopupMenu(menu, kContextFlags, 100, 300, 0, parent_, nullptr), 32768);
    EXPECT_FALSE(FindWindow(u"wf_popup_menu", nullptr));
    EXPECT_TRUE(Of(WM_INITMENUPOPUP).empty());  // TPM_NONOTIFY
    EXPECT_TRUE(Of(WM_COMMAND).empty());        // returned, not sent
    DestroyMenu(menu);
}

TEST_F(MenuTest, TheActiveWindowStaysActiveWhileAndAfterAMenuIsOpen) {
    // Another top-level window above the owner, as the menu bar lies above
    // the main window.
    const HWND above = CreateWindow(u"STATIC", u"", WS_VISIBLE, 0, 600, 200, 30, HWND{}, 0, nullptr,
                                    WS_EX_NOACTIVATE);
    SetActiveWindow(parent_);
    const HMENU menu = ContextMenu(true);
    HWND activeWhileOpen;
    Script({[&] {
        activeWhileOpen = GetActiveWindow();
        InjectKeyPress(VK_ESCAPE);
    }});
    EXPECT_EQ(TrackPopupMenu(menu, kContextFlags, 100, 300, 0, parent_, nullptr), 0);
    EXPECT_EQ(activeWhileOpen, parent_);
    EXPECT_EQ(GetActiveWindow(), parent_) << "keys go on where they went before the menu";
    ShowWindow(above, SW_HIDE);
    DestroyWindow(above);
    DestroyMenu(menu);
}

TEST_F(MenuTest, ATapOutsideAGreyedItemOrTheOpeningReleaseChoosesNothing) {
    const HMENU menu = ContextMenu(false);
    // The release of the tap-and-hold that opened the menu comes first.
    Script({[] { InjectPenUp(Row(0)); }, [] { InjectTap(Row(24 + 8)); },  // greyed: the menu stays
            [] {
                InjectTap({5, 5});
            }});
    EXPECT_EQ(TrackPopupMenu(menu, kContextFlags, 100, 300, 0, parent_, nullptr), 0);
    DestroyMenu(menu);
}

TEST_F(MenuTest, TheHeldPenTremblingBeforeItsLiftChoosesNothing) {
    // The edit fields' menu, opened by a tap-and-hold at (100, 300): the
    // pen is still down and lies on the item in the middle ("Paste").
    const HMENU menu = CreatePopupMenu();
    AppendMenu(menu, MF_STRING, WM_CUT, u"Cut");
    AppendMenu(menu, MF_STRING, WM_COPY, u"Copy");
    AppendMenu(menu, MF_STRING, WM_PASTE, u"Paste");
    AppendMenu(menu, MF_STRING, WM_CLEAR, u"Clear");
    InjectPenDown({100, 300});
    RunUntilIdle();
    Script({[] {
                InjectPenMove({102, 301});  // within the hold's slop
                InjectPenUp({102, 301});
            },
            [] {
                InjectTap({5, 5});
            }});
    EXPECT_EQ(TrackPopupMenu(menu, kContextFlags, 100, 300, 0, parent_, nullptr), 0);
    EXPECT_TRUE(ScriptFinished());
    // Dragging on from the hold to an item and lifting there does choose it.
    InjectPenDown({100, 300});
    RunUntilIdle();
    Script({[] {
        InjectPenMove({110, 300 - 24});  // one row up: "Copy"
        InjectPenUp({110, 300 - 24});
    }});
    EXPECT_EQ(TrackPopupMenu(menu, kContextFlags, 100, 300, 0, parent_, nullptr),
              static_cast<int>(WM_COPY));
    DestroyMenu(menu);
}

TEST_F(MenuTest, TheMenuIsCentredVerticallyOnThePoint) {
    const HMENU menu = ContextMenu(true);
    Rect r;
    Script({[&] {
        GetWindowRect(GetActiveOrTopMenu(), &r);
        InjectKeyPress(VK_ESCAPE);
    }});
    TrackPopupMenu(menu, kContextFlags, 100, 300, 0, parent_, nullptr);
    EXPECT_EQ(r.left, 100);
    EXPECT_EQ(r.Height(), 24 + 8 + 24 + 2);
    EXPECT_EQ(r.top, 300 - r.Height() / 2);
    DestroyMenu(menu);
}

TEST_F(MenuTest, SubMenusOpenBesideTheirItemAndTheOwnerIsToldFirst) {
    const HMENU file = CreatePopupMenu();
    const HMENU help = CreatePopupMenu();
    AppendMenu(help, MF_STRING, 6005, u"About");
    AppendMenu(help, MF_STRING, 6006, u"Getting Started");
    AppendMenu(file, MF_POPUP, help.ToParam(), u"Help");
    AppendMenu(file, MF_SEPARATOR, 0, nullptr);
    AppendMenu(file, MF_STRING, 6002, u"Exit");
    Script({[] { InjectTap(Row(0)); },     // opens Help
            [] { InjectTap(Row(24)); }});  // "Getting Started" in the sub-menu
    EXPECT_EQ(TrackPopupMenu(file, TPM_LEFTALIGN, 50, 50, 0, parent_, nullptr), 1);
    RunUntilIdle();
    const auto inits = Of(WM_INITMENUPOPUP);
    ASSERT_EQ(inits.size(), 2u);
    EXPECT_EQ(HMENU::FromParam(inits[0].wParam), file);
    EXPECT_EQ(HMENU::FromParam(inits[1].wParam), help);
    EXPECT_EQ(LOWORD(inits[1].lParam), 0);
    ASSERT_EQ(Of(WM_COMMAND).size(), 1u);  // without TPM_RETURNCMD it is posted
    EXPECT_EQ(Of(WM_COMMAND)[0].wParam, 6006u);
    DestroyMenu(file);
    EXPECT_FALSE(IsMenu(help));  // went with its parent
}

TEST_F(MenuTest, KeysMoveOverSeparatorsAndChoose) {
    const HMENU menu = ContextMenu(true);
    Script({[] {
        InjectKeyPress(VK_DOWN);  // Copy
        InjectKeyPress(VK_DOWN);  // over the separator
        InjectKeyPress(VK_RETURN);
    }});
    EXPECT_EQ(TrackPopupMenu(menu, kContextFlags, 100, 300, 0, parent_, nullptr), 32768);
    DestroyMenu(menu);
}

TEST_F(MenuTest, ItemsAreInsertedRemovedAndGreyedByPositionOrCommand) {
    const HMENU file = CreatePopupMenu();
    AppendMenu(file, MF_STRING, 6009, u"Settings");
    AppendMenu(file, MF_SEPARATOR, 0, nullptr);
    AppendMenu(file, MF_STRING, 6002, u"Exit");
    // Relabel position 0 the way the menu texts are rewritten.
    EXPECT_TRUE(InsertMenu(file, 0, MF_BYPOSITION | MF_STRING, 6009, u"Einstellungen"));
    EXPECT_TRUE(RemoveMenu(file, 1, MF_BYPOSITION));
    char16_t text[32];
    EXPECT_EQ(GetMenuString(file, 0, text, 32, MF_BYPOSITION), 13);
    EXPECT_EQ(std::u16string(text), u"Einstellungen");
    EXPECT_EQ(GetMenuItemCount(file), 3);
    EXPECT_EQ(GetMenuItemID(file, 1), 0u);  // the separator

    EXPECT_EQ(EnableMenuItem(file, 0, MF_BYPOSITION | MF_GRAYED), static_cast<int>(MF_ENABLED));
    EXPECT_EQ(GetMenuState(file, 6009, MF_BYCOMMAND) & MF_GRAYED, MF_GRAYED);
    EXPECT_EQ(EnableMenuItem(file, 6009, MF_BYCOMMAND | MF_ENABLED), static_cast<int>(MF_GRAYED));
    EXPECT_EQ(EnableMenuItem(file, 9999, MF_BYCOMMAND), -1);

    const HMENU sub = CreatePopupMenu();
    AppendMenu(sub, MF_STRING, 6003, u"HTML");
    EXPECT_TRUE(InsertMenu(file, 2, MF_BYPOSITION | MF_POPUP, sub.ToParam(), u"Export"));
    EXPECT_EQ(GetSubMenu(file, 2), sub);
    EXPECT_FALSE(GetSubMenu(file, 0));
    EXPECT_EQ(EnableMenuItem(file, 6003, MF_BYCOMMAND | MF_GRAYED), 0);  // found in the sub-menu
    EXPECT_TRUE(DeleteMenu(file, 2, MF_BYPOSITION));
    EXPECT_FALSE(IsMenu(sub));
    EXPECT_TRUE(DestroyMenu(file));
    EXPECT_FALSE(DestroyMenu(file));
    EXPECT_FALSE(AppendMenu(file, MF_STRING, 1, u"x"));
}

// The menu bar of the program: File with its drop-down and Search.
constexpr std::array<MenuResourceItem, 2> kHelp{
    {{MF_STRING, 6005, u"About"}, {MF_STRING, 6006, u"Getting Started"}}};
constexpr std::array<MenuResourceItem, 3> kFile{
    {{MF_STRING, 0, u"Help", kHelp}, {MF_SEPARATOR, 0, u""}, {MF_STRING, 6002, u"Exit"}}};
constexpr std::array<MenuResourceItem, 2> kBarMenu{
    {{MF_STRING, 0, u"File", kFile}, {MF_STRING, 6007, u"Search"}}};
constexpr std::array<MenuBarButtonResource, 2> kButtons{{
    {6001, TBSTATE_ENABLED, TBSTYLE_DROPDOWN | TBSTYLE_AUTOSIZE, 12001, u"File", 0},
    {6007, TBSTATE_ENABLED, TBSTYLE_BUTTON | TBSTYLE_AUTOSIZE, 12002, u"Search", -1},
}};
constexpr MenuBarResource kBar{2001, kBarMenu, kButtons};

class MenuBarTest : public MenuTest {
  protected:
    void SetUp() override {
        MenuTest::SetUp();
        ASSERT_TRUE(RegisterMenuBarResource(&kBar));
        SHMENUBARINFO info;
        info.hwndParent = parent_;
        info.nToolBarId = 2001;
        ASSERT_TRUE(SHCreateMenuBar(&info));
        bar_ = info.hwndMB;
        RunUntilIdle();
        Notices.clear();
    }
    // Buttons are their text (8 pixels a unit) and 2 x 10 pixels of room.
    Point Button(int index) {
        Rect r;
        GetWindowRect(bar_, &r);
        return {index == 0 ? 26 : 52 + 34, r.top + r.Height() / 2};
    }
    HWND bar_;
};

TEST_F(MenuBarTest, TheBarLiesAcrossTheBottomOfTheScreen) {
    Rect r;
    ASSERT_TRUE(GetWindowRect(bar_, &r));
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.right, 480);
    EXPECT_EQ(r.bottom, 640);
    EXPECT_EQ(r.Height(), 16 + 10);
    SHMENUBARINFO unknown;
    unknown.hwndParent = parent_;
    unknown.nToolBarId = 2002;
    EXPECT_FALSE(SHCreateMenuBar(&unknown));
}

TEST_F(MenuBarTest, APlainButtonSendsItsCommand) {
    InjectTap(Button(1));
    RunUntilIdle();
    ASSERT_EQ(Of(WM_COMMAND).size(), 1u);
    EXPECT_EQ(Of(WM_COMMAND)[0].wParam, 6007u);
}

TEST_F(MenuBarTest, TheDropDownOpensUpwardsAndSendsTheChosenCommand) {
    const HMENU file = SHMenuBar_GetMenu(bar_, 6001);
    ASSERT_TRUE(file);
    EXPECT_EQ(GetMenuItemCount(file), 3);
    EXPECT_FALSE(SHMenuBar_GetMenu(bar_, 6007));
    Rect menu;
    Script({[&] {
        GetWindowRect(GetActiveOrTopMenu(), &menu);
        InjectTap(Row(24 + 8));  // Exit
    }});
    InjectTap(Button(0));
    RunUntilIdle();
    Rect bar;
    GetWindowRect(bar_, &bar);
    EXPECT_EQ(menu.bottom, bar.top);
    EXPECT_EQ(menu.left, 0);
    ASSERT_EQ(Of(WM_INITMENUPOPUP).size(), 1u);
    EXPECT_EQ(HMENU::FromParam(Of(WM_INITMENUPOPUP)[0].wParam), file);
    ASSERT_EQ(Of(WM_COMMAND).size(), 1u);
    EXPECT_EQ(Of(WM_COMMAND)[0].wParam, 6002u);
}

// After a command that opens no window, the keys must still reach the
// bar's owner, not the bar.
TEST_F(MenuBarTest, TapsOnTheBarLeaveTheKeyboardWithItsOwner) {
    SetActiveWindow(parent_);
    SetFocus(parent_);
    RunUntilIdle();
    InjectTap(Button(1));
    RunUntilIdle();
    EXPECT_EQ(GetActiveWindow(), parent_);
    EXPECT_EQ(GetFocus(), parent_);

    Script({[] { InjectTap(Row(24 + 8)); }});  // Exit
    InjectTap(Button(0));
    RunUntilIdle();
    ASSERT_TRUE(ScriptFinished());
    EXPECT_EQ(GetActiveWindow(), parent_);
    EXPECT_EQ(GetFocus(), parent_);
}

TEST_F(MenuBarTest, ButtonInformationIsReadAndWrittenBack) {
    char16_t text[32] = {};
    TBBUTTONINFO info;
    info.dwMask = TBIF_TEXT | TBIF_STATE;
    info.pszText = text;
    info.cchText = 32;
    EXPECT_EQ(SendMessage(bar_, TB_GETBUTTONINFO, 6007, reinterpret_cast<LPARAM>(&info)), 1);
    EXPECT_EQ(std::u16string(text), u"Search");
    EXPECT_EQ(info.fsState & TBSTATE_ENABLED, TBSTATE_ENABLED);
    info.pszText = const_cast<char16_t*>(u"Cancel");
    EXPECT_EQ(SendMessage(bar_, TB_SETBUTTONINFO, 6007, reinterpret_cast<LPARAM>(&info)), 1);
    info.pszText = text;
    SendMessage(bar_, TB_GETBUTTONINFO, 6007, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(std::u16string(text), u"Cancel");
    EXPECT_EQ(SendMessage(bar_, TB_GETBUTTONINFO, 6099, reinterpret_cast<LPARAM>(&info)), -1);

    // A disabled File button opens nothing.
    TBBUTTONINFO state;
    state.dwMask = TBIF_STATE;
    SendMessage(bar_, TB_GETBUTTONINFO, 6001, reinterpret_cast<LPARAM>(&state));
    state.fsState &= static_cast<std::uint8_t>(~TBSTATE_ENABLED);
    SendMessage(bar_, TB_SETBUTTONINFO, 6001, reinterpret_cast<LPARAM>(&state));
    InjectTap(Button(0));
    RunUntilIdle();
    EXPECT_TRUE(Of(WM_INITMENUPOPUP).empty());
    EXPECT_FALSE(FindWindow(u"wf_popup_menu", nullptr));
}

// A window of the default size fitted above its bar, as the main window
// is, stays fitted when the screen is resized: the bar's height follows the
// interface font, which follows the screen's width.
// The keys a desktop program's menu bar answers, as the program's message
// loop hands them over. A second drop-down, Edit, to walk to.
constexpr std::array<MenuResourceItem, 2> kEdit{
    {{MF_STRING, 6011, u"Undo"}, {MF_STRING, 6012, u"Redo"}}};
constexpr std::array<MenuResourceItem, 3> kTwoMenusMenu{
    {{MF_STRING, 0, u"File", kFile}, {MF_STRING, 6007, u"Search"}, {MF_STRING, 0, u"Edit", kEdit}}};
constexpr std::array<MenuBarButtonResource, 3> kTwoMenusButtons{{
    {6001, TBSTATE_ENABLED, TBSTYLE_DROPDOWN | TBSTYLE_AUTOSIZE, 12001, u"File", 0},
    {6007, TBSTATE_ENABLED, TBSTYLE_BUTTON | TBSTYLE_AUTOSIZE, 12002, u"&Search", -1},
    {6010, TBSTATE_ENABLED, TBSTYLE_DROPDOWN | TBSTYLE_AUTOSIZE, 12003, u"Edit", 2},
}};
constexpr MenuBarResource kTwoMenus{2003, kTwoMenusMenu, kTwoMenusButtons};

class MenuBarKeysTest : public MenuTest {
  protected:
    void SetUp() override {
        MenuTest::SetUp();
        ASSERT_TRUE(RegisterMenuBarResource(&kTwoMenus));
        SHMENUBARINFO info;
        info.hwndParent = parent_;
        info.nToolBarId = 2003;
        ASSERT_TRUE(SHCreateMenuBar(&info));
        bar_ = info.hwndMB;
        SetActiveWindow(parent_);
        SetFocus(parent_);
        RunUntilIdle();
        Notices.clear();
    }
    // Hands a key to the bar as the message loop would, Alt held or not.
    bool Key(int key, bool alt) {
        if (alt) {
            InjectKeyDown(VK_MENU);
            RunUntilIdle();
        }
        const MSG msg{parent_, WM_KEYDOWN, static_cast<WPARAM>(key), 0, 0};
        const bool taken = TranslateMenuBarKey(&msg);
        if (alt) {
            InjectKeyUp(VK_MENU);
        }
        RunUntilIdle();
        return taken;
    }
    std::vector<WPARAM> Commands() const {
        std::vector<WPARAM> commands;
        for (const auto& notice : Of(WM_COMMAND)) {
            commands.push_back(notice.wParam);
        }
        return commands;
    }
    static bool RowIsHot(int rowTop) {
        const Point p = Row(rowTop);
        return ReadScreenPixel(p.x - 15, p.y) == GetSysColor(COLOR_HIGHLIGHT);
    }
    HWND bar_;
};

TEST_F(MenuBarKeysTest, AltWithALetterOpensItsMenuWithTheFirstItemHighlighted) {
    bool firstHot = false;
    bool exitHot = true;
    Script({[&] {
        firstHot = RowIsHot(0);
        exitHot = RowIsHot(24 + 8);
        InjectKeyPress(VK_DOWN);  // over the separator to Exit
        InjectKeyPress(VK_RETURN);
    }});
    EXPECT_TRUE(Key('F', true));
    EXPECT_TRUE(ScriptFinished());
    EXPECT_TRUE(firstHot);
    EXPECT_FALSE(exitHot);
    EXPECT_EQ(Commands(), std::vector<WPARAM>{6002});
}

TEST_F(MenuBarKeysTest, TheLetterAfterTheAmpersandOrTheFirstNamesAButton) {
    EXPECT_TRUE(Key('S', true));  // "&Search", a plain button: its command
    EXPECT_EQ(Commands(), std::vector<WPARAM>{6007});
    EXPECT_FALSE(Key('X', true)) << "no button has X";
    EXPECT_FALSE(Key('F', false)) << "without Alt F is a letter";
    EXPECT_FALSE(Key(VK_F1, false));
    EXPECT_EQ(Commands(), std::vector<WPARAM>{6007});
}

TEST_F(MenuBarKeysTest, F10OpensTheFirstMenuAndEscapeClosesIt) {
    bool open = false;
    Script({[&] {
        open = GetActiveOrTopMenu() && RowIsHot(0);
        InjectKeyPress(VK_ESCAPE);
    }});
    EXPECT_TRUE(Key(VK_F10, false));
    EXPECT_TRUE(open);
    EXPECT_FALSE(GetActiveOrTopMenu());
    EXPECT_TRUE(Commands().empty());
}

// Right past a sub-menu's items and Left on a first level walk the bar's
// drop-downs round, over the plain button between them.
TEST_F(MenuBarKeysTest, TheArrowsWalkToTheMenusBesideIt) {
    Script({[] {
                InjectKeyPress(VK_RIGHT);  // File's Help opens its sub-menu
                InjectKeyPress(VK_RIGHT);  // About has none: on to Edit
            },
            [] { InjectKeyPress(VK_DOWN); },  // Redo
            [] { InjectKeyPress(VK_RETURN); }});
    EXPECT_TRUE(Key(VK_F10, false));
    EXPECT_TRUE(ScriptFinished());
    EXPECT_EQ(Commands(), std::vector<WPARAM>{6012});

    Notices.clear();
    Script({[] { InjectKeyPress(VK_LEFT); },  // from File round to Edit
            [] { InjectKeyPress(VK_LEFT); },  // back to File
            [] { InjectKeyPress(VK_UP); },    // Exit, from the first item upwards
            [] { InjectKeyPress(VK_RETURN); }});
    EXPECT_TRUE(Key('F', true));
    EXPECT_TRUE(ScriptFinished());
    EXPECT_EQ(Commands(), std::vector<WPARAM>{6002});
}

// A mouse over an open menu highlights the item under it, no button down.
TEST_F(MenuBarKeysTest, ThePointerOverAnItemHighlightsIt) {
    bool before = true;
    bool after = false;
    Script({[&] {
                before = RowIsHot(24 + 8);
                InjectPenMove(Row(24 + 8));
            },
            [&] {
                after = RowIsHot(24 + 8);
                InjectKeyPress(VK_ESCAPE);
            }});
    Rect bar;
    GetWindowRect(bar_, &bar);
    InjectTap({bar.left + 10, bar.top + bar.Height() / 2});  // File
    RunUntilIdle();
    EXPECT_TRUE(ScriptFinished());
    EXPECT_FALSE(before);
    EXPECT_TRUE(after);
}

class MenuBarResizeTest : public ControlsTest, public ::testing::WithParamInterface<Size> {};

TEST_P(MenuBarResizeTest, TheWindowFittedAboveTheBarStaysFittedAfterAResize) {
    ASSERT_TRUE(RegisterMenuBarResource(&kBar));
    const HWND window = CreateWindow(u"TestParent", u"", WS_VISIBLE, CW_USEDEFAULT, CW_USEDEFAULT,
                                     CW_USEDEFAULT, CW_USEDEFAULT, {}, 0);
    ASSERT_TRUE(window);
    SHMENUBARINFO info;
    info.hwndParent = window;
    info.nToolBarId = 2001;
    ASSERT_TRUE(SHCreateMenuBar(&info));
    Rect bar;
    GetWindowRect(info.hwndMB, &bar);
    MoveWindow(window, 0, 0, 480, 640 - bar.Height(), false);
    RunUntilIdle();

    const Size screen = GetParam();
    InjectScreenResize(screen);
    RunUntilIdle();
    Rect r;
    ASSERT_TRUE(GetWindowRect(info.hwndMB, &bar));
    ASSERT_TRUE(GetWindowRect(window, &r));
    EXPECT_EQ(bar.bottom, screen.cy);
    EXPECT_EQ(bar.right, screen.cx);
    EXPECT_EQ(r.bottom, bar.top);
    EXPECT_EQ(r.right, screen.cx);

    // What the bar shows is what painting it afresh draws: its buttons in
    // the new font, not the old picture cut to the new size.
    const auto barPixels = [&bar] {
        std::vector<COLORREF> pixels;
        for (int y = bar.top; y < bar.bottom; ++y) {
            for (int x = bar.left; x < bar.right; ++x) {
                pixels.push_back(ReadScreenPixel(x, y));
            }
        }
        return pixels;
    };
    const std::vector<COLORREF> shown = barPixels();
    InvalidateRect(info.hwndMB, nullptr, true);
    RunUntilIdle();
    EXPECT_TRUE(shown == barPixels());
    DestroyWindow(window);  // and its bar with it
}

// Narrower and wider (a smaller and a larger interface font), and taller
// with the width kept (the same font).
INSTANTIATE_TEST_SUITE_P(Sizes, MenuBarResizeTest,
                         ::testing::Values(Size{350, 250}, Size{800, 900}, Size{480, 800}));

}  // namespace
}  // namespace wf::test
