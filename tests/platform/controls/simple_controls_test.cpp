// Buttons, static texts, list boxes and drop-down lists used with the pen
// and keys; the command words arrive as the program expects them.
#include <gtest/gtest.h>

#include <functional>

#include "controls_fixture.h"
#include "platform/backends/headless.h"
#include "platform/controls/button.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/control_classes.h"
#include "platform/controls/control_support.h"
#include "platform/controls/list_box.h"
#include "platform/controls/scroll_bar.h"
#include "platform/controls/static_control.h"
#include "platform/drawing/gdi_objects.h"
#include "platform/windows/default_proc.h"
#include "platform/windows/message_queue.h"
#include "platform/windows/messages.h"
#include "platform/windows/paint.h"
#include "platform/windows/window.h"

namespace wf::test {
namespace {

using SimpleControlsTest = ControlsTest;

// The style makes the box flip its own state, so two taps go unchecked, checked, unchecked with no
// help from the parent, which still receives one command word for each tap.
TEST_F(SimpleControlsTest, TappingACheckBoxTicksItAndTellsTheParent) {
    const HWND box = Make(kButtonClass, u"Case Sensitive", BS_AUTOCHECKBOX | WS_TABSTOP,
                          {10, 10, 200, 30}, 4002);
    InjectTap(At(box));
    RunUntilIdle();
    EXPECT_EQ(SendMessage(box, BM_GETCHECK, 0, 0), BST_CHECKED);
    InjectTap(At(box));
    RunUntilIdle();
    EXPECT_EQ(SendMessage(box, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    const auto commands = Of(WM_COMMAND);
    // An ASSERT stops the test here, because the lines below index the vector and would read past
    // its end if a command were absent.
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].wParam, MAKEWPARAM(4002, BN_CLICKED));
    EXPECT_EQ(HWND::FromParam(commands[0].lParam), box);
    SendMessage(box, BM_SETCHECK, BST_CHECKED, 0);
    EXPECT_EQ(SendMessage(box, BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(Of(WM_COMMAND).size(), 2u);  // setting from code is quiet
}

TEST_F(SimpleControlsTest, APushButtonClicksOnlyWhenThePenIsLiftedOverIt) {
    const HWND button = Make(kButtonClass, u"Search", BS_DEFPUSHBUTTON, {10, 10, 110, 40}, 4007);
    // The press starts on the button but ends at (300, 300), well outside its 10..110 by 10..40
    // rectangle, so it counts as given up. The full tap that follows shows that the abandoned
    // press leaves the button usable.
    InjectPenDown(At(button));
    InjectPenMove({300, 300});
    InjectPenUp({300, 300});
    RunUntilIdle();
    EXPECT_TRUE(Of(WM_COMMAND).empty());
    InjectTap(At(button));
    RunUntilIdle();
    ASSERT_EQ(Of(WM_COMMAND).size(), 1u);
    // BN_CLICKED is 0, so the high word is empty and the command word equals the bare control id.
    EXPECT_EQ(Of(WM_COMMAND)[0].wParam, 4007u);
}

TEST_F(SimpleControlsTest, AStaticWithNotifyReportsATapAndUsesTheParentsColours) {
    const HWND hint =
        Make(kStaticClass, u"Refer to ReadMe", SS_CENTER | SS_NOTIFY, {10, 10, 210, 30}, 4016);
    InjectTap(At(hint));
    RunUntilIdle();
    ASSERT_EQ(Of(WM_COMMAND).size(), 1u);
    EXPECT_EQ(Of(WM_COMMAND)[0].wParam, 4016u);  // STN_CLICKED is 0

    // A parent that answers the colour request: blue text on a yellow brush.
    static HBRUSH yellow;
    // The brush is static because the lambda below has to serve as a plain window procedure: it
    // can capture nothing, yet must reach the brush.
    yellow = CreateSolidBrush(RGB(255, 255, 0));
    SetWindowProc(parent_, [](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message == WM_CTLCOLORSTATIC) {
            // For this message wParam carries the device context as a number, so the handle is
            // rebuilt from it before the text colour is set. The brush goes back as the message
            // result and fills the background.
            SetTextColor(HDC{static_cast<std::uint32_t>(wParam)}, RGB(0, 0, 0xC0));
            return yellow.value;
        }
        return DefWindowProc(hwnd, message, wParam, lParam);
    });
    // The static was created under the previous parent procedure; invalidating it with erase makes
    // it ask for its colours again, and this time the new procedure answers.
    InvalidateRect(hint, nullptr, true);
    RunUntilIdle();
    // Two pixels inside the top left corner there is background alone, since the centred text
    // stays clear of the edges.
    EXPECT_EQ(ReadScreenPixel(12, 12), RGB(255, 255, 0));
    bool blueText = false;
    // Row 20 is the middle of the control's 10..30. One blue pixel anywhere along it is enough, so
    // the check does not depend on where the letters fall.
    for (int x = 10; x < 210 && !blueText; ++x) {
        blueText = ReadScreenPixel(x, 20) == RGB(0, 0, 0xC0);
    }
    EXPECT_TRUE(blueText);
}

// Starts each test with three entries, none chosen. LBS_NOTIFY asks for the selection and
// double-tap commands that the tests count.
class ListBoxTest : public ControlsTest {
  protected:
    void SetUp() override {
        ControlsTest::SetUp();
        list_ =
            Make(kListBoxClass, u"", LBS_NOTIFY | WS_BORDER | WS_VSCROLL, {10, 10, 210, 110}, 4011);
        for (const char16_t* name : {u"de-en", u"fr-en", u"es-en"}) {
            SendMessage(list_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
        }
    }
    // Test font: 12-pixel rows plus 2, from one pixel below the border.
    Point Entry(int index) {
        // Gives the screen point in the middle of a row, so index 1 is at y 10 + 1 + 14 + 7 = 32.
        // The index counts visible rows from the top of the box, which matches the entry number
        // while the list is not scrolled.
        Rect r;
        GetWindowRect(list_, &r);
        return {r.left + 30, r.top + 1 + index * 14 + 7};
    }
    HWND list_;
};

TEST_F(ListBoxTest, ChoosingAndDoubleTappingArriveAsTheProgramsCommandWords) {
    InjectTap(Entry(1));
    RunUntilIdle();
    AdvanceHeadlessClock(100);
    InjectTap(Entry(1));
    RunUntilIdle();
    EXPECT_EQ(SendMessage(list_, LB_GETCURSEL, 0, 0), 1);
    const auto commands = Of(WM_COMMAND);
    ASSERT_EQ(commands.size(), 2u);
    // The low word 0x0FAB is 4011 and the high word is the notification: 1 for a selection change,
    // 2 for a double tap. The second tap hits the entry already chosen, so it adds no further
    // selection change.
    EXPECT_EQ(commands[0].wParam, 0x10FABu);  // selection change of 4011
    EXPECT_EQ(commands[1].wParam, 0x20FABu);  // double tap on 4011
}

TEST_F(ListBoxTest, TwoSlowTapsAreNoDoubleTap) {
    InjectTap(Entry(2));
    RunUntilIdle();
    // The clock moves past the double-tap limit between the taps. The second one then is a plain
    // tap on the chosen entry, which changes nothing and sends nothing, leaving one command.
    AdvanceHeadlessClock(kDoubleTapMs + 100);
    InjectTap(Entry(2));
    RunUntilIdle();
    ASSERT_EQ(Of(WM_COMMAND).size(), 1u);
    EXPECT_EQ(Of(WM_COMMAND)[0].wParam, 0x10FABu);
}

TEST_F(ListBoxTest, EntriesAreAddedInsertedAndDeletedByPosition) {
    // The list becomes new.txt, de-en, fr-en, es-en. Deleting entry 0 leaves three and moves the
    // selection from 2 to 1, still on fr-en; deleting that entry leaves two and no selection.
    // Inserting returns the new position, deleting the count that remains, and a position past the
    // end gives LB_ERR.
    EXPECT_EQ(SendMessage(list_, LB_INSERTSTRING, 0, reinterpret_cast<LPARAM>(u"new.txt")), 0);
    EXPECT_EQ(SendMessage(list_, LB_SETCURSEL, 2, 0), 2);  // "fr-en"
    EXPECT_EQ(SendMessage(list_, LB_GETCOUNT, 0, 0), 4);
    char16_t text[32];
    EXPECT_EQ(SendMessage(list_, LB_GETTEXT, 2, reinterpret_cast<LPARAM>(text)), 5);
    EXPECT_EQ(std::u16string(text), u"fr-en");
    EXPECT_EQ(SendMessage(list_, LB_DELETESTRING, 0, 0), 3);
    EXPECT_EQ(SendMessage(list_, LB_GETCURSEL, 0, 0), 1);  // follows its entry
    EXPECT_EQ(SendMessage(list_, LB_DELETESTRING, 1, 0), 2);
    EXPECT_EQ(SendMessage(list_, LB_GETCURSEL, 0, 0), LB_ERR);
    EXPECT_EQ(SendMessage(list_, LB_DELETESTRING, 7, 0), LB_ERR);
    EXPECT_EQ(SendMessage(list_, LB_GETTEXTLEN, 9, 0), LB_ERR);
    EXPECT_TRUE(Of(WM_COMMAND).empty());  // changes from code are quiet
}

TEST_F(ListBoxTest, UpAndDownMoveTheSelectionAndNotify) {
    InjectTap(Entry(0));
    InjectKeyPress(VK_DOWN);
    InjectKeyPress(VK_DOWN);
    InjectKeyPress(VK_DOWN);  // stays on the last entry
    InjectKeyPress(VK_UP);
    RunUntilIdle();
    EXPECT_EQ(SendMessage(list_, LB_GETCURSEL, 0, 0), 1);
    // The tap, the first two Downs and the Up each change the selection. The third Down finds it
    // on the last entry and sends nothing, so five inputs give four commands.
    EXPECT_EQ(Of(WM_COMMAND).size(), 4u);
}

TEST_F(ListBoxTest, TheWheelScrollsTheEntriesThreeANotch) {
    for (int i = 0; i < 10; ++i) {
        SendMessage(list_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(u"more"));
    }
    const int lastTop = 13 - 7;  // seven 14-pixel entries show
    struct Step {
        int delta;
        int top;
    };
    // Each step starts where the one before ended: 0 + 3 = 3, then 3 + 6 = 9 is held at 6, then 6
    // - 3 = 3, then 3 - 12 is held at 0. A negative delta scrolls towards the end.
    const Step steps[] = {{-WHEEL_DELTA, 3},
                          {-2 * WHEEL_DELTA, lastTop},
                          {WHEEL_DELTA, lastTop - 3},
                          {4 * WHEEL_DELTA, 0}};
    for (const Step& step : steps) {
        InjectMouseWheel(Entry(1), step.delta);
        RunUntilIdle();
        EXPECT_EQ(SendMessage(list_, LB_GETTOPINDEX, 0, 0), step.top) << "after " << step.delta;
        // The list's own scroll bar has to follow the top entry, or its thumb would show a
        // different place from the rows.
        EXPECT_EQ(GetScrollPos(list_, SB_VERT), step.top);
    }
    EXPECT_TRUE(Of(WM_COMMAND).empty());  // scrolling chooses nothing
}

// Starts each test with three entries and the first one chosen, so a selection other than 0 shows
// that the input had an effect.
class ComboTest : public ControlsTest {
  protected:
    void SetUp() override {
        ControlsTest::SetUp();
        // A template-like height: the box and its open list together.
        combo_ = Make(kComboBoxClass, u"", CBS_DROPDOWNLIST | WS_VSCROLL, {10, 10, 110, 110}, 4045);
        for (const char16_t* name : {u"<>", u">>", u"<<"}) {
            SendMessage(combo_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
        }
        SendMessage(combo_, CB_SETCURSEL, 0, 0);
    }
    // The open list starts below the box; rows are 14 pixels.
    Point OpenEntry(int index) {
        // The window rectangle covers the closed box alone, 18 pixels from y 10, so its bottom is
        // 28 and entry 2 lies at 28 + 1 + 28 + 7 = 64.
        Rect r;
        GetWindowRect(combo_, &r);
        return {r.left + 20, r.bottom + 1 + index * 14 + 7};
    }
    HWND combo_;
};

TEST_F(ComboTest, TheBoxTakesOneLineAndATapOpensTheListToChooseFrom) {
    Rect r;
    GetWindowRect(combo_, &r);
    EXPECT_EQ(r.Height(), 18);  // one line of the system font and its frame
    // The script is set before the tap that opens the list, because its step has to act while the
    // list is open.
    Script({[&] { InjectTap(OpenEntry(2)); }});
    InjectTap(At(combo_));
    RunUntilIdle();
    EXPECT_EQ(SendMessage(combo_, CB_GETCURSEL, 0, 0), 2);
    std::vector<WPARAM> words;
    for (const Notice& n : Of(WM_COMMAND)) {
        words.push_back(n.wParam);
    }
    // The order matters: the list reports that it closed before the new selection is announced. In
    // the last word 0x0FCD is 4045 and the high word 1 is CBN_SELCHANGE. Choosing the first entry
    // from code in SetUp adds no word.
    const std::vector<WPARAM> expected{MAKEWPARAM(4045, CBN_DROPDOWN),
                                       MAKEWPARAM(4045, CBN_CLOSEUP), 0x10FCDu};
    EXPECT_EQ(words, expected);
    EXPECT_EQ(SendMessage(combo_, CB_GETDROPPEDSTATE, 0, 0), 0);
    EXPECT_EQ(GetFocus(), combo_);  // the keys go on reaching the box
}

TEST_F(ComboTest, F4AndAltDownOpenTheListFromTheKeyboard) {
    struct Case {
        const char* what;
        std::function<void()> open;
        std::function<void()> close;
        int selection;
    };
    // The cases share one box and the selection carries over: 0 to 1, 1 to 2, then 2 back to 1.
    // Alt is released as part of opening, so that the next Down moves the selection as a plain
    // key.
    const Case cases[] = {
        {"F4, Down, Return", [] { InjectKeyPress(VK_F4); },
         [] {
             InjectKeyPress(VK_DOWN);
             InjectKeyPress(VK_RETURN);
         },
         1},
        {"Alt+Down, Down, Alt+Up",
         [] {
             InjectKeyDown(VK_MENU);
             InjectKeyPress(VK_DOWN);
             InjectKeyUp(VK_MENU);
         },
         [] {
             InjectKeyPress(VK_DOWN);
             InjectKeyDown(VK_MENU);
             InjectKeyPress(VK_UP);
             InjectKeyUp(VK_MENU);
         },
         2},
        {"F4, Up, F4", [] { InjectKeyPress(VK_F4); },
         [] {
             InjectKeyPress(VK_UP);
             InjectKeyPress(VK_F4);
         },
         1},
    };
    SetFocus(combo_);
    for (const Case& c : cases) {
        bool wasOpen = false;
        // The open state is read inside the step, since the list is closed again by the time
        // RunUntilIdle returns.
        Script({[&] {
            wasOpen = SendMessage(combo_, CB_GETDROPPEDSTATE, 0, 0) != 0;
            c.close();
        }});
        c.open();
        RunUntilIdle();
        EXPECT_TRUE(wasOpen) << c.what;
        EXPECT_TRUE(ScriptFinished()) << c.what;
        EXPECT_EQ(SendMessage(combo_, CB_GETDROPPEDSTATE, 0, 0), 0) << c.what;
        EXPECT_EQ(SendMessage(combo_, CB_GETCURSEL, 0, 0), c.selection) << c.what;
        EXPECT_EQ(GetFocus(), combo_) << c.what << ": the keys must still reach the box";
    }
}

TEST_F(ComboTest, ATapOutsideTheOpenListClosesItUnchanged) {
    Script({[&] { InjectTap({400, 500}); }});
    InjectTap(At(combo_));
    RunUntilIdle();
    EXPECT_EQ(SendMessage(combo_, CB_GETCURSEL, 0, 0), 0);
    // Opening and closing may still be reported; what must not arrive is a selection change.
    for (const Notice& n : Of(WM_COMMAND)) {
        EXPECT_NE(HIWORD(n.wParam), CBN_SELCHANGE);
    }
}

TEST_F(ComboTest, DestroyingTheBoxWhileItsListIsOpenEndsTheListSafely) {
    Script({[&] {
        // The open list is a window of its own. Finding it before the box is destroyed gives
        // meaning to the last check, that it is gone afterwards.
        EXPECT_TRUE(FindWindow(u"wf_combo_list", nullptr));
        DestroyWindow(combo_);
    }});
    InjectTap(At(combo_));
    RunUntilIdle();
    EXPECT_TRUE(ScriptFinished());
    EXPECT_FALSE(FindWindow(u"wf_combo_list", nullptr));
}

TEST_F(ComboTest, EntriesAreManagedByPositionAndReadBack) {
    // Inserting in front moves the selection from 0 to 1 with its entry. Deleting entry 1 then
    // removes the chosen one, leaving three entries and no selection, and position 5 is past the
    // end.
    EXPECT_EQ(SendMessage(combo_, CB_INSERTSTRING, 0, reinterpret_cast<LPARAM>(u"first")), 0);
    EXPECT_EQ(SendMessage(combo_, CB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(SendMessage(combo_, CB_GETCOUNT, 0, 0), 4);
    char16_t text[16];
    EXPECT_EQ(SendMessage(combo_, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(text)), 5);
    EXPECT_EQ(std::u16string(text), u"first");
    EXPECT_EQ(SendMessage(combo_, CB_DELETESTRING, 1, 0), 3);
    EXPECT_EQ(SendMessage(combo_, CB_GETCURSEL, 0, 0), CB_ERR);
    EXPECT_EQ(SendMessage(combo_, CB_SETCURSEL, 5, 0), CB_ERR);
}

}  // namespace
}  // namespace wf::test
