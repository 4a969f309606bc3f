// The edit control driven by pen and keys as a person uses it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls_fixture.h"
#include "platform/backends/headless.h"
#include "platform/controls/control_classes.h"
#include "platform/controls/control_support.h"
#include "platform/controls/edit.h"
#include "platform/controls/scroll_bar.h"
#include "platform/shell/clipboard.h"
#include "platform/windows/message_queue.h"
#include "platform/windows/messages.h"
#include "platform/windows/window.h"

namespace wf::test {
namespace {

// Drives edit controls with injected pen, key, text and wheel input and checks the text, selection
// and notices that result. A test makes its window, injects input, calls RunUntilIdle so the
// message loop can handle it, and then reads the state back; a SendMessage call acts at once and
// needs no such wait. Tap positions come from CharPoint, which relies on the fixed unit width of
// the test font and on a field that has not scrolled. Notices add up over a test, so ChangeNotices
// gives a running total.
class EditTest : public ControlsTest {
  protected:
    HWND MakeEdit(const char16_t* text, std::uint32_t style = WS_BORDER | ES_AUTOHSCROLL) {
        return Make(kEditClass, text, style, {10, 10, 210, 40}, 4001);
    }

    std::pair<DWORD, DWORD> Selection(HWND edit) {
        // 99 lies beyond the end of every text whose selection is read here, so a control that
        // leaves the variables unwritten fails the comparison instead of passing as 0, 0.
        DWORD start = 99;
        DWORD end = 99;
        SendMessage(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                    reinterpret_cast<LPARAM>(&end));
        return {start, end};
    }

    // Counts the EN_CHANGE notices recorded so far. The whole wParam is compared, so this works
    // only for fields from MakeEdit; one made with another id, such as 4006, would fail the check.
    int ChangeNotices() {
        int n = 0;
        for (const Notice& c : Of(WM_COMMAND)) {
            if (HIWORD(c.wParam) == EN_CHANGE) {
                EXPECT_EQ(c.wParam, 0x03000FA1u);  // id 4001 in the low word
                ++n;
            }
        }
        return n;
    }

    // Test font at the system size: every unit is 6 pixels wide; the text
    // starts 3 pixels in (border and padding).
    static Point CharPoint(HWND edit, int index) {
        Rect r;
        GetWindowRect(edit, &r);
        // The extra pixel puts the point just inside the unit's left edge, so a tap sets the caret
        // before that unit: index 2 gives left + 16, between the second and third units. An index
        // equal to the text length lands just behind the last unit.
        return {r.left + 3 + index * 6 + 1, r.top + r.Height() / 2};
    }
};

TEST_F(EditTest, TypedTextIsInsertedAtTheTappedCaretAndEachChangeNotifies) {
    const HWND edit = MakeEdit(u"hello");
    InjectTap(CharPoint(edit, 2));
    InjectText(u"XY");
    RunUntilIdle();
    EXPECT_EQ(TextOf(edit), u"heXYllo");
    EXPECT_EQ(Selection(edit), std::make_pair(DWORD{4}, DWORD{4}));
    // One notice for each typed unit, not one for the whole injected string.
    EXPECT_EQ(ChangeNotices(), 2);
    EXPECT_EQ(GetFocus(), edit);
}

TEST_F(EditTest, KeysMoveTheCaretAndDeleteAndBackspaceRemoveOneCharacter) {
    const HWND edit = MakeEdit(u"abcdef");
    InjectTap(CharPoint(edit, 0));
    // The caret goes to 6, then back to 4, so Backspace takes the unit at index 3 and leaves
    // "abcef". From Home and one step right, Delete takes the unit at index 1. Only these two keys
    // change the text, hence two notices below.
    InjectKeyPress(VK_END);
    InjectKeyPress(VK_LEFT);
    InjectKeyPress(VK_LEFT);
    InjectKeyPress(VK_BACK);  // removes "d", before the caret
    InjectKeyPress(VK_HOME);
    InjectKeyPress(VK_RIGHT);
    InjectKeyPress(VK_DELETE);  // removes "b", after the caret
    RunUntilIdle();
    EXPECT_EQ(TextOf(edit), u"acef");
    EXPECT_EQ(Selection(edit), std::make_pair(DWORD{1}, DWORD{1}));
    EXPECT_EQ(ChangeNotices(), 2);
}

// Ctrl+Left and Ctrl+Right step over words (blanks and punctuation lie
// between them), with Shift they select; Ctrl+Backspace and Ctrl+Delete
// erase a word.
TEST_F(EditTest, ControlWithArrowsStepsByWordsAndErasesWords) {
    const HWND edit = MakeEdit(u"über, zwei drei");
    struct Step {
        std::vector<int> keys;  // pressed with Ctrl held
        bool shift;
        std::u16string text;
        std::pair<DWORD, DWORD> selection;
    };
    // The steps build on each other: each starts with the text and caret the one before left
    // behind, so they can't be reordered. Ctrl+Right stops at the end of a word (4, 10, 15) and
    // stays at the end of the text, while Ctrl+Left stops at the start of a word (11, 6, 0).
    // Ctrl+Backspace from 7 erases back to 2, taking "zwei" along with the blank behind it.
    const Step steps[] = {
        {{VK_RIGHT}, false, u"über, zwei drei", {4, 4}},
        {{VK_RIGHT}, false, u"über, zwei drei", {10, 10}},
        {{VK_RIGHT, VK_RIGHT}, false, u"über, zwei drei", {15, 15}},
        {{VK_LEFT}, false, u"über, zwei drei", {11, 11}},
        {{VK_LEFT}, true, u"über, zwei drei", {6, 11}},
        {{VK_LEFT}, false, u"über, zwei drei", {0, 0}},
        {{VK_DELETE}, false, u", zwei drei", {0, 0}},
        {{VK_END}, false, u", zwei drei", {11, 11}},
        {{VK_BACK}, false, u", zwei ", {7, 7}},
        {{VK_BACK}, false, u", ", {2, 2}},
        {{VK_BACK}, false, u"", {0, 0}},
    };
    InjectTap(CharPoint(edit, 0));
    RunUntilIdle();
    // The tap gives the field the focus; this fixes the starting caret at 0, on which all
    // positions in the table depend.
    SendMessage(edit, EM_SETSEL, 0, 0);
    for (const Step& step : steps) {
        if (step.shift) {
            InjectKeyDown(VK_SHIFT);
        }
        for (int key : step.keys) {
            // End is pressed without Ctrl, as it only carries the caret to the end for the erasing
            // steps that follow.
            if (key == VK_END) {
                InjectKeyPress(key);
                continue;
            }
            InjectKeyDown(VK_CONTROL);
            InjectKeyPress(key);
            InjectKeyUp(VK_CONTROL);
        }
        if (step.shift) {
            InjectKeyUp(VK_SHIFT);
        }
        RunUntilIdle();
        EXPECT_EQ(TextOf(edit), step.text);
        EXPECT_EQ(Selection(edit), step.selection) << step.text.size();
    }
}

TEST_F(EditTest, DraggingThePenSelectsAndTypingReplacesTheSelection) {
    const HWND edit = MakeEdit(u"one two three");
    InjectPenDown(CharPoint(edit, 4));
    // "two" covers units 4 to 6. The selection's end is exclusive, so the pen has to reach the
    // left edge of unit 7 to include the "o".
    InjectPenMove(CharPoint(edit, 6));
    InjectPenMove(CharPoint(edit, 7));
    InjectPenUp(CharPoint(edit, 7));
    RunUntilIdle();
    EXPECT_EQ(Selection(edit), std::make_pair(DWORD{4}, DWORD{7}));
    InjectText(u"2");
    RunUntilIdle();
    EXPECT_EQ(TextOf(edit), u"one 2 three");
}

TEST_F(EditTest, ShiftWithArrowsSelectsAndDeleteRemovesTheSelection) {
    const HWND edit = MakeEdit(u"abcdef");
    InjectTap(CharPoint(edit, 1));
    // Shift stays down over both arrows, so the selection grows from the anchor at 1 to 3, and
    // Delete removes "bc" as a whole.
    InjectKeyDown(VK_SHIFT);
    InjectKeyPress(VK_RIGHT);
    InjectKeyPress(VK_RIGHT);
    InjectKeyUp(VK_SHIFT);
    InjectKeyPress(VK_DELETE);
    RunUntilIdle();
    EXPECT_EQ(TextOf(edit), u"adef");
}

TEST_F(EditTest, SetSelZeroMinusOneSelectsAllAndReplaceSelInsertsAtTheCaret) {
    const HWND edit = MakeEdit(u"abc");
    SendMessage(edit, EM_SETSEL, 0, -1);
    EXPECT_EQ(Selection(edit), std::make_pair(DWORD{0}, DWORD{3}));
    // With null pointers the selection is still returned, packed with the start in the low word
    // and the end in the high word.
    EXPECT_EQ(SendMessage(edit, EM_GETSEL, 0, 0), MAKELPARAM(0, 3));
    SendMessage(edit, EM_SETSEL, 1, 1);
    // The line break counts as two units and is kept even though the field is not ES_MULTILINE.
    // Four units inserted at 1 put the caret at 5.
    SendMessage(edit, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(u"\r\nxy"));
    EXPECT_EQ(TextOf(edit), u"a\r\nxybc");
    EXPECT_EQ(Selection(edit), std::make_pair(DWORD{5}, DWORD{5}));
}

TEST_F(EditTest, CutCopyPasteAndClearGoThroughTheClipboard) {
    const HWND edit = MakeEdit(u"alpha beta");
    SendMessage(edit, EM_SETSEL, 0, 6);
    SendMessage(edit, WM_CUT, 0, 0);
    EXPECT_EQ(TextOf(edit), u"beta");
    ASSERT_TRUE(OpenClipboard(parent_));
    const auto* held = static_cast<const char16_t*>(GetClipboardData(CF_UNICODETEXT));
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(std::u16string(held), u"alpha ");
    // The held pointer belongs to the clipboard, so its text is compared before closing. The
    // clipboard must also be free again before WM_PASTE below can use it.
    CloseClipboard();

    SendMessage(edit, EM_SETSEL, 4, 4);
    SendMessage(edit, WM_PASTE, 0, 0);
    EXPECT_EQ(TextOf(edit), u"betaalpha ");

    SendMessage(edit, EM_SETSEL, 0, 4);
    SendMessage(edit, WM_COPY, 0, 0);
    SendMessage(edit, WM_CLEAR, 0, 0);
    EXPECT_EQ(TextOf(edit), u"alpha ");
    // A start of -1 only drops the selection. The caret stays at 0, where WM_CLEAR left it, so the
    // paste goes in front of "alpha ". That it pastes "beta" shows that WM_CLEAR left the
    // clipboard as WM_COPY had filled it.
    SendMessage(edit, EM_SETSEL, -1, 0);
    SendMessage(edit, WM_PASTE, 0, 0);
    EXPECT_EQ(TextOf(edit), u"betaalpha ");
}

TEST_F(EditTest, CtrlKeysCopyAndPasteLikeTheMessages) {
    const HWND edit = MakeEdit(u"word");
    InjectTap(CharPoint(edit, 0));
    InjectKeyDown(VK_CONTROL);
    InjectKeyPress('A');
    InjectKeyPress('C');
    InjectKeyUp(VK_CONTROL);
    // End drops the selection made by Ctrl+A. Without it the paste would replace "word" with
    // itself, and the text would not show that anything had been pasted.
    InjectKeyPress(VK_END);
    InjectKeyDown(VK_CONTROL);
    InjectKeyPress('V');
    InjectKeyUp(VK_CONTROL);
    RunUntilIdle();
    EXPECT_EQ(TextOf(edit), u"wordword");
}

TEST_F(EditTest, ReadOnlyRefusesEditsButCopiesAndDigitsOnlyRefusesLetters) {
    const HWND readOnly = MakeEdit(u"fixed", WS_BORDER | ES_READONLY);
    InjectTap(CharPoint(readOnly, 5));
    InjectText(u"x");
    InjectKeyPress(VK_BACK);
    RunUntilIdle();
    SendMessage(readOnly, WM_CUT, 0, 0);
    EXPECT_EQ(TextOf(readOnly), u"fixed");
    SendMessage(readOnly, EM_SETSEL, 0, -1);
    SendMessage(readOnly, WM_COPY, 0, 0);
    SendMessage(readOnly, WM_PASTE, 0, 0);
    EXPECT_EQ(TextOf(readOnly), u"fixed");

    const HWND digits = Make(kEditClass, u"", WS_BORDER | ES_NUMBER, {10, 60, 110, 90}, 4006);
    InjectTap(At(digits));
    // Each unit is judged by itself: "a" and "-" are dropped while the digits around them still go
    // in.
    InjectText(u"1a2-3");
    RunUntilIdle();
    EXPECT_EQ(TextOf(digits), u"123");
}

TEST_F(EditTest, AutoScrollFollowsTheCaretAndAFieldWithoutItTakesWhatItShows) {
    // 200 pixels less frame and padding: 32 units of 6 pixels fit.
    const HWND scrolling = MakeEdit(u"");
    InjectTap(At(scrolling));
    // 40 units are typed where 32 fit, so the view has to move to keep the caret visible.
    InjectText(u"0123456789012345678901234567890123456789");
    RunUntilIdle();
    InjectTap(CharPoint(scrolling, 0));  // the left edge now shows a later unit
    RunUntilIdle();
    DWORD start = 0;
    SendMessage(scrolling, EM_GETSEL, reinterpret_cast<WPARAM>(&start), 0);
    EXPECT_GT(start, 0u);

    // Without ES_AUTOHSCROLL the field stops taking input once it is full: of the same 40 units,
    // the first 32 stay and the last 8 are refused.
    const HWND fixed = Make(kEditClass, u"", WS_BORDER, {10, 60, 210, 90}, 4022);
    InjectTap(At(fixed));
    InjectText(u"0123456789012345678901234567890123456789");
    RunUntilIdle();
    EXPECT_EQ(TextOf(fixed), u"01234567890123456789012345678901");
}

TEST_F(EditTest, SettingTheTextFromCodeNotifiesOnlyARealChange) {
    const HWND edit = MakeEdit(u"same");
    SetWindowText(edit, u"same");
    // Checked before the second call because the count is never reset; the 1 below is therefore
    // the total of both calls.
    EXPECT_EQ(ChangeNotices(), 0);
    SetWindowText(edit, u"other");
    EXPECT_EQ(ChangeNotices(), 1);
    EXPECT_EQ(GetWindowTextLength(edit), 5);
}

TEST_F(EditTest, MultiLineWrapsAtBlanksAndScrollsWithItsBar) {
    const HWND edit = Make(kEditClass, u"", WS_BORDER | ES_MULTILINE | ES_READONLY | WS_VSCROLL,
                           {10, 10, 210, 50}, 4103);
    SetWindowText(edit, u"aaaa bbbb cccc dddd eeee ffff gggg hhhh");
    // The text has 39 units. Five words with their blanks take 24, a sixth would make 29, so the
    // row breaks before "ffff" and the rest fits on the second row.
    EXPECT_EQ(SendMessage(edit, EM_GETLINECOUNT, 0, 0), 2);  // 26 units fit on a row

    std::u16string text;
    for (int i = 0; i < 12; ++i) {
        text += i > 0 ? u"\r\nline " : u"line ";
        // The break goes in front of every line but the first, so the text does not end in an
        // empty thirteenth row.
        text += static_cast<char16_t>(u'a' + i);
    }
    SetWindowText(edit, text.c_str());
    EXPECT_EQ(SendMessage(edit, EM_GETLINECOUNT, 0, 0), 12);
    EXPECT_EQ(GetScrollPos(edit, SB_VERT), 0);
    const HWND bar = GetDlgItem(edit, kOwnScrollBarId);
    ASSERT_TRUE(bar);
    InjectTap(At(bar, 0.5, 0.95));  // the down arrow
    RunUntilIdle();
    EXPECT_EQ(GetScrollPos(edit, SB_VERT), 1);
}

TEST_F(EditTest, TheWheelScrollsAMultiLineTextThreeRowsANotch) {
    const HWND edit = Make(kEditClass, u"", WS_BORDER | ES_MULTILINE | ES_READONLY | WS_VSCROLL,
                           {10, 10, 210, 50}, 4103);
    std::u16string text;
    for (int i = 0; i < 12; ++i) {
        text += i > 0 ? u"\r\nline " : u"line ";
        text += static_cast<char16_t>(u'a' + i);
    }
    SetWindowText(edit, text.c_str());
    const int lastTop = 12 - 2;  // two 12-pixel rows show
    struct Step {
        int delta;
        int top;
    };
    // Each step starts from the top row the last one left: 0, 3, 9, then 12 held at 10, then 7. A
    // quarter notch comes to less than one row (0.75) but still moves by one, to 8, and ten
    // notches up stop at 0.
    const Step steps[] = {
        {-WHEEL_DELTA, 3},          {-2 * WHEEL_DELTA, 9},           {-WHEEL_DELTA, lastTop},
        {WHEEL_DELTA, lastTop - 3}, {-WHEEL_DELTA / 4, lastTop - 2}, {10 * WHEEL_DELTA, 0}};
    for (const Step& step : steps) {
        InjectMouseWheel(At(edit), step.delta);
        RunUntilIdle();
        EXPECT_EQ(GetScrollPos(edit, SB_VERT), step.top) << "after " << step.delta;
    }
}

}  // namespace
}  // namespace wf::test
