// Modal dialogs from templates, the dialog manager's keys and the message box.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "controls_fixture.h"
#include "platform/backends/headless.h"
#include "platform/controls/button.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/control_classes.h"
#include "platform/controls/control_support.h"
#include "platform/controls/edit.h"
#include "platform/controls/static_control.h"
#include "platform/controls/tab_control.h"
#include "platform/dialogs/dialog.h"
#include "platform/dialogs/dialog_codes.h"
#include "platform/dialogs/dialog_items.h"
#include "platform/dialogs/dialog_units.h"
#include "platform/dialogs/message_box.h"
#include "platform/dialogs/shell_dialog.h"
#include "platform/windows/message_queue.h"
#include "platform/windows/messages.h"
#include "platform/windows/window.h"

namespace wf::test {
namespace {

// A small search dialog: field, default button, cancel, a check box.
constexpr std::array<DialogItemTemplate, 5> kItems{{
    {4001, kEditClass, u"", WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 4, 5, 56, 12},
    {4007, kButtonClass, u"Search", BS_DEFPUSHBUTTON | WS_TABSTOP, 91, 5, 44, 12},
    {2, kButtonClass, u"Cancel", BS_PUSHBUTTON | WS_TABSTOP, 91, 21, 44, 12},
    {4005, kStaticClass, u"Max:", SS_LEFT, 4, 64, 92, 8},
    {4002, kButtonClass, u"Case", BS_AUTOCHECKBOX | WS_TABSTOP, 4, 50, 100, 10},
}};
// Position and size are in dialog units, not pixels. With DS_CENTER the 5 does not decide where
// the dialog appears: the tests expect it in the middle of the screen's width.
constexpr DialogTemplate kTemplate{WS_POPUP | WS_VISIBLE | WS_CAPTION | DS_MODALFRAME | DS_CENTER,
                                   5,
                                   16,
                                   139,
                                   78,
                                   u"",
                                   u"MS Shell Dlg",
                                   8,
                                   kItems};

struct Seen {
    UINT message;
    WPARAM wParam;
};
// What SearchLikeProc was sent, in order. SetUp empties it, and a test that opens several dialogs
// has to empty it between them if it compares the commands of each.
std::vector<Seen> DialogLog;
HWND SeenOwner;
// Overwritten at each WM_COMMAND, so after a dialog it holds the owner's state at the last one.
// SetUp does not reset it.
bool OwnerWasDisabled = false;

// Ends the dialog with 1 for Search or IDOK and with 0 for Cancel, so the result of the modal call
// tells which way it closed. The field's first text arrives as a string pointer in lParam.
INT_PTR SearchLikeProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG:
            DialogLog.push_back({message, wParam});
            SetWindowText(dialog, u"Enter Search Expression");
            SetDlgItemText(dialog, 4001, reinterpret_cast<const char16_t*>(lParam));
            // True leaves the first focus to the dialog manager, which gives it to the first tab
            // stop, the field 4001.
            return 1;
        case WM_COMMAND:
            DialogLog.push_back({message, wParam});
            OwnerWasDisabled = !IsWindowEnabled(SeenOwner);
            if (LOWORD(wParam) == 4007 || LOWORD(wParam) == IDOK) {
                EndDialog(dialog, 1);
                return 1;
            }
            if (LOWORD(wParam) == IDCANCEL) {
                EndDialog(dialog, 0);
                return 1;
            }
            // Other commands, such as a notification from the field while text is typed, are
            // logged but left unclaimed.
            return 0;
        default:
            return 0;
    }
}

class DialogTest : public ControlsTest {
  protected:
    // The base class creates parent_, so it has to run before SeenOwner takes the handle.
    void SetUp() override {
        ControlsTest::SetUp();
        DialogLog.clear();
        SeenOwner = parent_;
    }
    // Does not return until the procedure calls EndDialog, so the keys and taps that close the
    // dialog must already be set with Script.
    INT_PTR Run(const char16_t* text = u"word") {
        return DialogBoxIndirectParam(kTemplate, parent_, SearchLikeProc,
                                      reinterpret_cast<LPARAM>(text));
    }
    std::vector<WPARAM> Commands() {
        std::vector<WPARAM> out;
        for (const Seen& s : DialogLog) {
            // Notifications of the field arrive as WM_COMMAND too, so the high word has to say
            // BN_CLICKED. That code is 0, which makes the whole wParam equal to the button's id
            // and lets the tests compare it with a bare 4007 or IDCANCEL.
            if (s.message == WM_COMMAND && HIWORD(s.wParam) == BN_CLICKED) {
                out.push_back(s.wParam);
            }
        }
        return out;
    }
};

TEST_F(DialogTest, EnterInTheFieldClicksTheDefaultButtonAndEndsWithItsResult) {
    std::u16string typed;
    Script({[&] {
        EXPECT_EQ(GetFocus(), Item(4001));  // WM_INITDIALOG said true
        InjectText(u"s");
        InjectKeyPress(VK_RETURN);
    }});
    EXPECT_EQ(Run(), 1);
    EXPECT_TRUE(ScriptFinished());
    // The command carries the id of the template's default button, not IDOK: Enter clicks the
    // button that holds the default style. The single entry also shows that typing the letter
    // clicked nothing.
    EXPECT_EQ(Commands(), (std::vector<WPARAM>{4007}));
    // Sampled while the click was handled. The next two checks look after the call, when the owner
    // must be enabled and active again.
    EXPECT_TRUE(OwnerWasDisabled);
    EXPECT_TRUE(IsWindowEnabled(parent_));
    EXPECT_EQ(GetActiveWindow(), parent_);
}

// The template's Cancel button has the id 2, which is IDCANCEL, so the procedure handles Escape
// and a tap on that button through the same branch.
TEST_F(DialogTest, EscapeSendsCancel) {
    Script({[] { InjectKeyPress(VK_ESCAPE); }});
    EXPECT_EQ(Run(), 0);
    EXPECT_TRUE(ScriptFinished());
    EXPECT_EQ(Commands(), (std::vector<WPARAM>{IDCANCEL}));
}

// The edit control's own procedure, which EscapeErasesProc calls for what it does not handle
// itself. EscapeFieldProc fills it at WM_INITDIALOG, before the new procedure can get a message,
// and again for each new dialog.
WNDPROC SavedFieldProc = nullptr;

// A field procedure put on top of the edit control, as a program's own does
// it: Escape is kept from the dialog manager, and its key-up erases the
// character before the caret by posting Left and Delete to the field.
LRESULT EscapeErasesProc(HWND field, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_GETDLGCODE) {
        // The edit control answers first, so the keys it claims for itself stay claimed and
        // DLGC_WANTMESSAGE is only added to them.
        const LRESULT code = CallWindowProc(SavedFieldProc, field, message, wParam, lParam);
        const auto* msg = reinterpret_cast<const MSG*>(lParam);
        // lParam is null when the question is about the control in general and not about one
        // message. WM_CHAR is claimed along with WM_KEYDOWN, since a press of Escape is translated
        // into both.
        const bool escape = msg != nullptr && msg->wParam == VK_ESCAPE &&
                            (msg->message == WM_KEYDOWN || msg->message == WM_CHAR);
        return escape ? code | DLGC_WANTMESSAGE : code;
    }
    if (message == WM_KEYUP && wParam == VK_ESCAPE) {
        DWORD start = 0;
        SendMessage(field, EM_GETSEL, reinterpret_cast<WPARAM>(&start), 0);
        // With the caret at 0 there is nothing before it: Left would stay put and Delete would
        // take the character after it, turning "word" into "ord".
        if (start != 0) {
            // Left comes first, because Delete erases what follows the caret. From caret 3 in
            // "word" it moves to 2, and Delete then removes the "r", which leaves "wod". The
            // messages are posted, so they are handled after this key-up is done.
            PostMessage(field, WM_KEYDOWN, VK_LEFT, 0);
            PostMessage(field, WM_KEYUP, VK_LEFT, 0);
            PostMessage(field, WM_KEYDOWN, VK_DELETE, 0);
            PostMessage(field, WM_KEYUP, VK_DELETE, 0);
        }
    }
    return CallWindowProc(SavedFieldProc, field, message, wParam, lParam);
}

// Puts the new procedure on the field after SearchLikeProc has filled it, and passes that
// procedure's answer on, so the focus is still placed by the dialog manager.
INT_PTR EscapeFieldProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    const INT_PTR result = SearchLikeProc(dialog, message, wParam, lParam);
    if (message == WM_INITDIALOG) {
        SavedFieldProc = SetWindowProc(GetDlgItem(dialog, 4001), EscapeErasesProc);
    }
    return result;
}

// The first two rows have the focus in the field, which keeps Escape for itself, at the end of
// some text and at the start. In the third the check box has the focus, so the field is not asked
// and Escape cancels.
TEST_F(DialogTest, AFieldThatClaimsEscapeErasesWhileEscapeElsewhereStillCancels) {
    struct Case {
        int focusId;
        int caret;
        const char16_t* textAfter;  // null: the dialog is cancelled
    };
    const Case cases[] = {
        {4001, 3, u"wod"},
        {4001, 0, u"word"},
        {4002, 3, nullptr},
    };
    for (const Case& c : cases) {
        // Packs the row into one number for the failure message: id 4001 with caret 3 shows as
        // 40013.
        SCOPED_TRACE(c.focusId * 10 + c.caret);
        DialogLog.clear();
        std::u16string text;
        std::vector<std::function<void()>> steps{[&] {
            SetFocus(Item(c.focusId));
            SendMessage(Item(4001), EM_SETSEL, static_cast<WPARAM>(c.caret), c.caret);
            InjectKeyPress(VK_ESCAPE);
        }};
        // A second step is added only where the dialog outlives Escape. In the cancelled row it
        // would never run, and ScriptFinished would be false.
        if (c.textAfter != nullptr) {
            steps.push_back([&] {
                text = TextOf(Item(4001));
                // The focus is still in the field, where Escape erases and does not cancel, so a
                // tap has to close the dialog.
                InjectTap(At(Item(IDCANCEL)));
            });
        }
        Script(steps);
        EXPECT_EQ(DialogBoxIndirectParam(kTemplate, parent_, EscapeFieldProc,
                                         reinterpret_cast<LPARAM>(u"word")),
                  0);
        EXPECT_TRUE(ScriptFinished());
        // One cancel in each row: from the tap where the field kept Escape, from Escape itself in
        // the last. A second entry would mean that Escape had got through to the dialog as well.
        EXPECT_EQ(Commands(), (std::vector<WPARAM>{IDCANCEL}));
        if (c.textAfter != nullptr) {
            EXPECT_EQ(text, c.textAfter);
        }
    }
}

// A settings-like page: a field, the tab control, a button. The procedure
// turns Up and Down on the tab control into a posted Shift+Tab and Tab.
constexpr std::array<DialogItemTemplate, 3> kTabItems{{
    {4018, kEditClass, u"", WS_BORDER | WS_TABSTOP, 33, 5, 102, 12},
    {4012, kTabControlClass, u"", TCS_BOTTOM | WS_TABSTOP, 2, 22, 137, 40},
    {IDCANCEL, kButtonClass, u"Cancel", BS_PUSHBUTTON | WS_TABSTOP, 84, 70, 44, 12},
}};
constexpr DialogTemplate kTabTemplate{WS_POPUP | WS_VISIBLE | WS_CAPTION | DS_CENTER,
                                      0,
                                      0,
                                      141,
                                      100,
                                      u"",
                                      u"MS Shell Dlg",
                                      8,
                                      kTabItems};

// Up queues Shift down, Tab down, Tab up and Shift up; Down queues the Tab pair alone. They are
// posted to the dialog and not to the focused control, so the test shows that the dialog manager
// takes navigation keys addressed to the dialog window too.
INT_PTR TabKeysProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NOTIFY && reinterpret_cast<const NMHDR*>(lParam)->code == TCN_KEYDOWN) {
        const int key = reinterpret_cast<const NMTCKEYDOWN*>(lParam)->wVKey;
        // Shift has to be in the queue before Tab, or Tab would be handled without it and move the
        // focus forward.
        if (key == VK_UP) {
            PostMessage(dialog, WM_KEYDOWN, VK_SHIFT, 0);
        }
        if (key == VK_UP || key == VK_DOWN) {
            PostMessage(dialog, WM_KEYDOWN, VK_TAB, 0);
            PostMessage(dialog, WM_KEYUP, VK_TAB, 0);
        }
        if (key == VK_UP) {
            // Follows Tab in the queue, so Shift is still down when Tab is handled and is not left
            // down afterwards.
            PostMessage(dialog, WM_KEYUP, VK_SHIFT, 0);
        }
        return 0;
    }
    if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) {
        EndDialog(dialog, 0);
        return 1;
    }
    return 0;
}

TEST_F(DialogTest, ShiftTabAndTabPostedToTheDialogMoveTheFocusLikeTheKeys) {
    std::vector<int> focusIds;
    Script({[] {
                SetFocus(Item(4012));
                InjectKeyPress(VK_UP);
            },
            [&] {
                // A step runs once the screen has settled, so the posted keys have been handled by
                // now and the focus is where they moved it.
                focusIds.push_back(GetDlgCtrlID(GetFocus()));
                SetFocus(Item(4012));
                InjectKeyPress(VK_DOWN);
            },
            [&] {
                focusIds.push_back(GetDlgCtrlID(GetFocus()));
                InjectKeyPress(VK_ESCAPE);
            }});
    EXPECT_EQ(DialogBoxIndirectParam(kTabTemplate, parent_, TabKeysProc, 0), 0);
    EXPECT_TRUE(ScriptFinished());
    // The tab control 4012 is the middle of three tab stops: Up goes back to the field 4018 and
    // Down goes on to Cancel.
    EXPECT_EQ(focusIds, (std::vector<int>{4018, IDCANCEL}));
    // The posted key-up has released Shift as a real one would; a Shift left down would turn later
    // Tabs around.
    EXPECT_EQ(GetKeyState(VK_SHIFT), 0);
}

TEST_F(DialogTest, TabAndShiftTabWalkTheTabStopsInTemplateOrder) {
    std::vector<int> focusIds;
    const auto note = [&] { focusIds.push_back(GetDlgCtrlID(GetFocus())); };
    // Each step first notes where the key of the step before led, so the list runs one step behind
    // the keys. The focus starts in 4001, which is why 4007 is the first id noted.
    Script({[] { InjectKeyPress(VK_TAB); },
            [&] {
                note();
                InjectKeyPress(VK_TAB);
            },
            [&] {
                note();
                InjectKeyPress(VK_TAB);  // the static is no tab stop
            },
            [&] {
                note();
                InjectKeyPress(VK_TAB);  // round to the start
            },
            [&] {
                note();
                InjectKeyDown(VK_SHIFT);
                InjectKeyPress(VK_TAB);
                InjectKeyUp(VK_SHIFT);
            },
            [&] {
                note();
                InjectKeyPress(VK_ESCAPE);
            }});
    Run();
    EXPECT_EQ(focusIds, (std::vector<int>{4007, 2, 4002, 4001, 4002}));
}

TEST_F(DialogTest, TabbingIntoAFieldSelectsItsTextAndEnterOnAButtonClicksIt) {
    // 9 is no possible position in "abc", so 0 and 3 at the end prove that EM_GETSEL wrote both
    // ends.
    DWORD start = 9;
    DWORD end = 9;
    // Leaves the field backwards, round to the check box and on to Cancel, then comes back to it
    // with two plain Tabs. The selection read in the next step is therefore the one made by
    // tabbing in, not the one from opening the dialog.
    Script({[] {
                InjectKeyDown(VK_SHIFT);
                InjectKeyPress(VK_TAB);  // to the check box
                InjectKeyPress(VK_TAB);  // Cancel
                InjectKeyUp(VK_SHIFT);
                InjectKeyPress(VK_TAB);  // back to the check box
                InjectKeyPress(VK_TAB);  // round to the field
            },
            [&] {
                SendMessage(Item(4001), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                            reinterpret_cast<LPARAM>(&end));
                InjectKeyDown(VK_SHIFT);
                InjectKeyPress(VK_TAB);
                InjectKeyPress(VK_TAB);
                InjectKeyUp(VK_SHIFT);
                // Cancel has the focus but Search is the template's default. The result 0 shows
                // that Enter clicked the focused button; Search would have given 1.
                InjectKeyPress(VK_RETURN);  // on Cancel
            }});
    EXPECT_EQ(Run(u"abc"), 0);
    EXPECT_TRUE(ScriptFinished());
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, 3u);
}

TEST_F(DialogTest, ControlsAreCreatedFromDialogUnitsOfTheDialogFont) {
    Rect field;
    Rect dialog;
    int caption = 0;
    // The rectangles are read inside the step, because the dialog and its field no longer exist
    // once Run returns.
    Script({[&] {
        const HWND d = GetActiveWindow();
        GetWindowRect(d, &dialog);
        GetWindowRect(Item(4001), &field);
        caption = DialogCaptionHeight(d);
        InjectKeyPress(VK_ESCAPE);
    }});
    Run();
    // The test font at the interface size (16 pixels on a 480-wide screen):
    // average width 8, height 16, so x * 8 / 4 and y * 16 / 8.
    const DialogBaseUnits units = MeasureDialogBaseUnits(CreateDialogFont(u"MS Shell Dlg", 8));
    EXPECT_EQ(units.cx, 8);
    EXPECT_EQ(units.cy, 16);
    // 139 units of 8 / 4 pixels are 278, and the frame adds one pixel on each side: 280. Centred
    // on 480, the left edge is at 100.
    EXPECT_EQ(dialog.Width(), 139 * 2 + 2);
    EXPECT_EQ(dialog.Height(), 78 * 2 + caption + 2);
    EXPECT_EQ(dialog.left, (480 - dialog.Width()) / 2);  // centred
    EXPECT_EQ(field.left - dialog.left, 4 * 2 + 1);
    // Templates place controls within the client area, so the caption and the one-pixel frame are
    // added to the 5 * 2 pixels.
    EXPECT_EQ(field.top - dialog.top, 5 * 2 + caption + 1);
    EXPECT_EQ(field.Width(), 56 * 2);
    EXPECT_EQ(field.Height(), 12 * 2);
}

// A dialog laid out for a narrower font than this one would be wider than a
// handheld screen: its dialog units are narrowed so that all of it, the
// control at its right edge included, stays on the screen.
TEST_F(DialogTest, ADialogWiderThanTheScreenIsNarrowedToFit) {
    static constexpr std::array<DialogItemTemplate, 2> kItems{{
        {4001, kEditClass, u"", WS_BORDER | WS_TABSTOP, 4, 5, 100, 12},
        {2, kButtonClass, u"x", BS_PUSHBUTTON | WS_TABSTOP, 190, 5, 9, 9},
    }};
    constexpr DialogTemplate kWide{WS_POPUP | WS_VISIBLE | WS_CAPTION | DS_MODALFRAME | DS_CENTER,
                                   0,
                                   0,
                                   200,
                                   40,
                                   u"",
                                   u"MS Shell Dlg",
                                   8,
                                   kItems};
    struct Case {
        Size screen;
        int dialogWidth;  // the test font's average width is 5 at 240, 8 at 480
        int buttonLeft;   // in the dialog, frame included
    };
    // At 240 the units would give 200 * 5 / 4 = 250 pixels. The frame leaves 238, so the 200 units
    // are spread over these and the button starts at 1 + 226 = 227. At 480 the dialog takes 400 +
    // 2 pixels and keeps its units, with the button at 381.
    const Case cases[] = {
        {{240, 320}, 240, 1 + 190 * 238 / 200},          // 250 pixels would not fit
        {{480, 640}, 200 * 8 / 4 + 2, 1 + 190 * 8 / 4},  // fits as it is
    };
    for (const Case& c : cases) {
        // The new size must be in place before the dialog opens, since its font and its units are
        // measured at creation.
        InjectScreenResize(c.screen);
        RunUntilIdle();
        Rect dialog;
        Rect button;
        Script({[&] {
            GetWindowRect(GetActiveWindow(), &dialog);
            GetWindowRect(Item(2), &button);
            InjectKeyPress(VK_ESCAPE);
        }});
        DialogBoxIndirectParam(kWide, parent_, SearchLikeProc, 0);
        EXPECT_EQ(dialog.Width(), c.dialogWidth) << c.screen.cx;
        EXPECT_GE(dialog.left, 0) << c.screen.cx;
        EXPECT_LE(dialog.right, c.screen.cx) << c.screen.cx;
        EXPECT_EQ(button.left - dialog.left, c.buttonLeft) << c.screen.cx;
        // The frame's last pixel column belongs to the dialog, so the button must end before it
        // and not just inside the window.
        EXPECT_LE(button.right, dialog.right - 1) << c.screen.cx;
    }
}

// A desktop window fixes the interface width: a window grown to desktop
// size shows the dialog at the size it had on the handheld screen, centred
// on the larger window, where following the screen would have grown it.
TEST_F(DialogTest, AFixedInterfaceWidthKeepsADialogsSizeWhenTheScreenGrows) {
    // Opens the dialog, measures it and its field, and closes it with Escape, so the same
    // measurement can be made before and after the window grows.
    const auto openDialog = [&] {
        Rect dialog;
        Rect field;
        Script({[&] {
            GetWindowRect(GetActiveWindow(), &dialog);
            GetWindowRect(Item(4001), &field);
            InjectKeyPress(VK_ESCAPE);
        }});
        DialogBoxIndirectParam(kTemplate, parent_, SearchLikeProc, 0);
        return std::pair{dialog, field};
    };
    const auto [handheldDialog, handheldField] = openDialog();
    const int uiFont = UiFontPixelHeight();

    // Set before the resize, and to the width the screen already has, so the font must come out
    // the same as before although the window becomes 1200 wide.
    SetInterfaceWidth(480);
    InjectScreenResize({1200, 980});
    RunUntilIdle();
    EXPECT_EQ(UiFontPixelHeight(), uiFont);
    const auto [dialog, field] = openDialog();
    EXPECT_EQ(dialog.Width(), handheldDialog.Width());
    EXPECT_EQ(dialog.Height(), handheldDialog.Height());
    EXPECT_EQ(field.Height(), handheldField.Height());
    // A 280-pixel dialog starts at 460: the place follows the real screen while the size follows
    // the fixed width.
    EXPECT_EQ(dialog.left, (1200 - dialog.Width()) / 2);

    // Following the screen again, as a handheld does, grows everything.
    SetInterfaceWidth(0);
    // 0 takes the fixed width away. 1200 is 2.5 times 480, so a font that grows with the screen
    // passes twice its old height.
    EXPECT_GT(UiFontPixelHeight(), uiFont * 2);
}

TEST_F(DialogTest, ItemHelpersAndTheDefaultButtonByIdWork) {
    Script({[&] {
        const HWND d = GetActiveWindow();
        // The answer has two halves: the id in the low word, and DC_HASDEFID in the high word to
        // say that there is a default button.
        EXPECT_EQ(SendMessage(d, DM_GETDEFID, 0, 0), MAKELPARAM(4007, DC_HASDEFID));
        SendMessage(d, DM_SETDEFID, 2, 0);
        // Changing the default has to restyle both buttons: if 4007 kept its style, two would be
        // drawn as the default.
        EXPECT_EQ(GetWindowStyle(Item(4007)) & BS_TYPEMASK, BS_PUSHBUTTON);
        EXPECT_EQ(GetWindowStyle(Item(2)) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
        CheckDlgButton(d, 4002, BST_CHECKED);
        EXPECT_EQ(IsDlgButtonChecked(d, 4002), BST_CHECKED);
        char16_t text[16];
        // The count leaves out the closing null: 4 for "word".
        EXPECT_EQ(GetDlgItemText(d, 4001, text, 16), 4);
        EXPECT_EQ(std::u16string(text), u"word");
        SHINITDLGINFO info{SHIDIM_FLAGS, d, SHIDIF_SIPDOWN};
        EXPECT_TRUE(SHInitDialog(&info));
        EXPECT_TRUE(SHSipPreference(d, SIP_UP));
        SetFocus(Item(4002));
        InjectKeyPress(VK_RETURN);  // a check box has focus: the default button
    }});
    // 0 and not 1, because Enter went to the new default, Cancel. With the template's default
    // still in force Search would have been clicked.
    EXPECT_EQ(Run(), 0);
    EXPECT_TRUE(ScriptFinished());
    EXPECT_EQ(Commands(), (std::vector<WPARAM>{IDCANCEL}));
}

INT_PTR FocusItselfProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        // At WM_INITDIALOG wParam names the control that would get the focus by default, here the
        // first tab stop.
        EXPECT_EQ(GetDlgCtrlID(HWND::FromParam(static_cast<std::intptr_t>(wParam))), 4001);
        SetFocus(GetDlgItem(dialog, 4002));
        return 0;  // the focus is placed: leave it
    }
    if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) {
        // 7 is a result SearchLikeProc never gives, so the test sees that the value passed to
        // EndDialog comes back unchanged.
        EndDialog(dialog, 7);
        return 1;
    }
    return 0;
}

TEST_F(DialogTest, AFalseAnswerToInitDialogKeepsTheFocusTheProcedureChose) {
    int focus = 0;
    Script({[&] {
        focus = GetDlgCtrlID(GetFocus());
        InjectKeyPress(VK_ESCAPE);
    }});
    EXPECT_EQ(DialogBoxIndirectParam(kTemplate, parent_, FocusItselfProc, 0), 7);
    EXPECT_EQ(focus, 4002);
}

TEST_F(DialogTest, ATemplateIsFoundByItsResourceId) {
    ASSERT_TRUE(RegisterDialogResource(1002, &kTemplate));
    // An id that is already taken is refused, even for the same template.
    EXPECT_FALSE(RegisterDialogResource(1002, &kTemplate));
    Script({[] { InjectKeyPress(VK_ESCAPE); }});
    EXPECT_EQ(DialogBoxParam(1002, parent_, SearchLikeProc, reinterpret_cast<LPARAM>(u"")), 0);
    // An unknown id gives -1 without opening a dialog, so no script step is needed to close one.
    // The value differs from the 0 and 1 that SearchLikeProc ends with.
    EXPECT_EQ(DialogBoxParam(1003, parent_, SearchLikeProc, 0), -1);
}

TEST_F(DialogTest, AMessageBoxAnswersWhichButtonWasTapped) {
    Script({[] { InjectTap(At(Item(IDNO))); }});
    EXPECT_EQ(MessageBox(parent_, u"Delete the scratchpad?", u"Wordferret", MB_YESNO), IDNO);
    Script({[] { InjectTap(At(Item(IDYES))); }});
    EXPECT_EQ(MessageBox(parent_, u"Delete the scratchpad?", u"Wordferret", MB_YESNO), IDYES);
    Script({[] { InjectKeyPress(VK_ESCAPE); }});
    // A Yes/No box has no Cancel button, and Escape still closes it, with the answer No.
    EXPECT_EQ(MessageBox(parent_, u"Delete?", u"Wordferret", MB_YESNO), IDNO);
    EXPECT_TRUE(IsWindowEnabled(parent_));
}

// A prompt over a field (the overwrite question over the export's Name
// field): after the answer the field has the keyboard again, whether a key
// or a tap answered.
TEST_F(DialogTest, TheFocusReturnsToTheFieldAfterAMessageBox) {
    const HWND field = CreateWindow(kEditClass, u"name", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 10,
                                    200, 24, parent_, 4001);
    ASSERT_TRUE(field);
    SetActiveWindow(parent_);
    // The two ways to answer leave the focus on different paths: Escape does so from the button
    // that has it, while a tap presses the No button first.
    for (const bool byKey : {true, false}) {
        SetFocus(field);
        Script({[byKey] {
            if (byKey) {
                InjectKeyPress(VK_ESCAPE);
            } else {
                InjectTap(At(Item(IDNO)));
            }
        }});
        EXPECT_EQ(MessageBox(parent_, u"Replace it?", u"Wordferret", MB_YESNO), IDNO);
        RunUntilIdle();
        EXPECT_EQ(GetFocus(), field) << (byKey ? "key" : "tap");
        EXPECT_EQ(GetActiveWindow(), parent_);
    }
    // Gone or hidden meanwhile: the focus stays where the owner put it.
    SetFocus(field);
    // The field is hidden while the box is open. Handing the focus back then would send the keys
    // to a window that nobody can see.
    Script({[field] {
        ShowWindow(field, SW_HIDE);
        InjectKeyPress(VK_ESCAPE);
    }});
    MessageBox(parent_, u"Replace it?", u"Wordferret", MB_YESNO);
    RunUntilIdle();
    EXPECT_NE(GetFocus(), field);
}

TEST_F(DialogTest, ArrowsMoveTheFocusBetweenTheButtonsOfAMessageBox) {
    struct Case {
        // Pressed in order from Yes, which has the focus at first, as the row without keys shows.
        // Right and Down step to No, Left and Up step back.
        std::vector<int> keys;
        int answer;
    };
    const Case cases[] = {
        {{VK_RIGHT}, IDNO},         {{VK_DOWN}, IDNO}, {{VK_RIGHT, VK_LEFT}, IDYES},
        {{VK_RIGHT, VK_UP}, IDYES}, {{}, IDYES},
    };
    for (const Case& c : cases) {
        const std::vector<int> keys = c.keys;
        Script({[keys] {
            for (int key : keys) {
                InjectKeyPress(key);
            }
            // Enter clicks the button that has the focus, so the answer tells where the arrows
            // left it.
            InjectKeyPress(VK_RETURN);
        }});
        EXPECT_EQ(MessageBox(parent_, u"Delete?", u"Wordferret", MB_YESNO), c.answer)
            << c.keys.size() << " keys";
        EXPECT_TRUE(ScriptFinished());
    }
}

// Arrows step only between buttons: from Search up to the field they do
// nothing, and in the field they move its caret.
TEST_F(DialogTest, ArrowsLeaveFieldsAndNonButtonNeighboursAlone) {
    std::vector<int> focusIds;
    const auto note = [&] { focusIds.push_back(GetDlgCtrlID(GetFocus())); };
    Script({[] { InjectKeyPress(VK_RIGHT); },
            [&] {
                note();
                InjectKeyPress(VK_TAB);  // Search
            },
            [&] {
                note();
                InjectKeyPress(VK_UP);  // the field before it is no button
            },
            [&] {
                note();
                InjectKeyPress(VK_DOWN);  // Cancel
            },
            [&] {
                note();
                InjectKeyPress(VK_DOWN);  // the check box
            },
            [&] {
                note();
                InjectKeyPress(VK_ESCAPE);
            }});
    Run();
    // 4007 stands twice because Up did not leave Search. Down from Cancel reaches the check box,
    // which counts as a button, past the static text that lies between them in the template.
    EXPECT_EQ(focusIds, (std::vector<int>{4001, 4007, 4007, 2, 4002}));
}

}  // namespace
}  // namespace wf::test
