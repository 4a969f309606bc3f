// The dialogs' edit fields: the tap-and-hold menu (its entries by field,
// selection and clipboard; the search history in the search field; none in
// the number fields), what a chosen entry does, the Escape key-up that
// erases before the caret, and the input panel following the focus.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/search_options.h"
#include "platform/backends/headless.h"
#include "platform/controls/button.h"
#include "platform/controls/control_classes.h"
#include "platform/controls/edit.h"
#include "platform/dialogs/dialog.h"
#include "platform/dialogs/dialog_items.h"
#include "platform/menus/menu.h"
#include "platform/menus/menu_window.h"
#include "platform/shell/clipboard.h"
#include "platform/windows/default_proc.h"
#include "platform/windows/message_queue.h"
#include "platform/windows/messages.h"
#include "platform/windows/window.h"
#include "resources/dialog_ids.h"
#include "shell/edit_context_menu.h"
#include "shell/search_dialog.h"
#include "tests/shell/dialog_driver.h"
#include "tests/shell/dialog_texts.h"
#include "tests/shell/main_window_fixture.h"

namespace wf::test {
namespace {

// Every field of the three dialogs' lists, in one dialog, with the styles
// their dialogs give them.
constexpr std::uint32_t kField = WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
// The case tables below rest on these ids and styles: the two ES_READONLY fields expect Copy alone
// and no effect of Escape, the three ES_NUMBER fields expect no menu. A change here must be
// matched there.
constexpr DialogItemTemplate kFieldItems[] = {
    {kAboutTextFieldId, kEditClass, u"", kField | ES_READONLY, 4, 4, 60, 12},
    {kSearchFieldId, kEditClass, u"", kField, 4, 20, 60, 12},
    {kMaxHitsFieldId, kEditClass, u"", kField | ES_NUMBER, 4, 36, 60, 12},
    {kSettingsNameFieldId, kEditClass, u"", kField, 70, 4, 60, 12},
    {kSettingsTitleFieldId, kEditClass, u"", kField, 70, 20, 60, 12},
    {kSettingsFileFieldId, kEditClass, u"", kField | ES_READONLY, 70, 36, 60, 12},
    {kSettingsMaxHitsFieldId, kEditClass, u"", kField | ES_NUMBER, 70, 52, 60, 12},
    {kSettingsFontSizeFieldId, kEditClass, u"", kField | ES_NUMBER, 70, 68, 60, 12},
    {IDCANCEL, kButtonClass, u"Cancel", BS_PUSHBUTTON | WS_TABSTOP, 4, 68, 40, 12},
};
// The rightmost field ends at 70 + 60 = 130 and the lowest row at 68 + 12 = 80, so the items lie
// inside the 140 by 90 box and a tap at an item's centre can reach it.
const DialogTemplate kFieldsDialog{WS_POPUP | WS_VISIBLE | WS_CAPTION | DS_MODALFRAME | DS_CENTER,
                                   0,
                                   0,
                                   140,
                                   90,
                                   u"Fields",
                                   u"MS Shell Dlg",
                                   8,
                                   kFieldItems};

// InstallEditMenu takes the count with a sign: positive puts the menu on the listed fields,
// negative takes it off again.
constexpr int kAllFields = static_cast<int>(kEditMenuFields.size());

// Gives the fields a known text and the menu when the dialog starts, and undoes the menu before
// the dialog ends. The steps end the dialog by posting IDCANCEL, which arrives here.
INT_PTR FieldsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM /*lParam*/) {
    if (message == WM_INITDIALOG) {
        for (const DialogItemTemplate& item : kFieldItems) {
            // The loop covers the Cancel button too, so its label also becomes "haus". With four
            // characters, caret positions run from 0 to 4, and the selections and results in the
            // tests are counted from that.
            SetDlgItemText(dialog, item.id, u"haus");
        }
        InstallEditMenu(dialog, kEditMenuFields.data(), kAllFields);
        return 1;
    }
    // The whole of wParam is compared, so a command with a non-zero notification code in its high
    // word does not close the dialog.
    if (message == WM_COMMAND && wParam == IDCANCEL) {
        // This has to come before EndDialog, while the fields still exist and can be given their
        // saved procedure back.
        InstallEditMenu(dialog, kEditMenuFields.data(), -kAllFields);
        EndDialog(dialog, 0);
        return 1;
    }
    return 0;
}

// Replaces the whole search history. The caller must pass no more entries than SearchHistory has
// slots, each shorter than its slot, as nothing here checks it. An empty list leaves an empty
// history.
void SetHistory(std::initializer_list<const char16_t*> entries) {
    // Clearing first matters twice: slots beyond the new entries become empty, and the zeros left
    // behind each copied text end it, since the copy leaves out the terminator.
    SearchHistory = {};
    int i = 0;
    for (const char16_t* entry : entries) {
        std::u16string_view text(entry);
        std::copy(text.begin(), text.end(), SearchHistory[i].begin());
        ++i;
    }
}

// The result is in screen coordinates, which is what the injected taps take. Edges at 10 and 70
// give 40.
Point CentreOf(HWND window) {
    Rect rect;
    GetWindowRect(window, &rect);
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

// Finds the menu through its window class, so a step needs no handle from the code that opened it.
// Null means that no menu is being tracked. Fetch the pointer anew in each step, since it is
// reached through a window that goes away with the menu.
const detail::OpenMenu* TrackedMenu() {
    const HWND menuWindow = FindWindow(u"wf_popup_menu", nullptr);
    return menuWindow ? static_cast<const detail::OpenMenu*>(GetWindowData(menuWindow)) : nullptr;
}

// "Cut|Copy~|---|haus": the tracked menu's entries, greyed ones with "~".
std::string MenuEntries(HMENU menu) {
    std::string out;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        if (!out.empty()) {
            out += "|";
        }
        // The state is read before the text because a separator has none and is written as a fixed
        // mark instead.
        const UINT state = GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION);
        if ((state & MF_SEPARATOR) != 0) {
            out += "---";
            continue;
        }
        std::array<char16_t, 64> text{};
        GetMenuString(menu, static_cast<UINT>(i), text.data(), static_cast<int>(text.size()),
                      MF_BYPOSITION);
        for (const char16_t* c = text.data(); *c != 0; ++c) {
            // Narrowing keeps plain ASCII intact, which is enough for the entries these tests
            // compare.
            out += static_cast<char>(*c);
        }
        if ((state & MF_GRAYED) != 0) {
            out += "~";
        }
    }
    return out;
}

// The index counts from 0 and includes the separator; it must lie within open.rows. The rows are
// relative to the menu window, so the centre is converted to screen coordinates before the tap.
void TapMenuEntry(const detail::OpenMenu& open, int index) {
    const Rect& row = open.rows[static_cast<std::size_t>(index)];
    Point point{(row.left + row.right) / 2, (row.top + row.bottom) / 2};
    ClientToScreen(open.window, &point);
    InjectTap(point);
}

// The right button going down stands for the tap-and-hold, and the pen is lifted at the same
// point. The input is only queued here, so the menu is examined in the next step.
void HoldOn(HWND control) {
    const Point point = CentreOf(control);
    InjectRightButtonDown(point);
    InjectPenUp(point);
}

// Adds the main window that owns the dialogs, and a way to run the test dialog through a list of
// steps.
class EditContextMenuTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        CreateMainWindow();
    }

    // Blocks until the dialog has ended, so steps may capture the caller's locals by reference.
    // The last step must close the dialog, or the driver reports a failure. The driver has to
    // exist before the dialog opens, because no test code outside the steps runs until it closes.
    void RunFieldsDialog(std::vector<DialogDriver::Step> steps) {
        // Taken before the move, which leaves the vector's size unspecified.
        const std::size_t expected = steps.size();
        DialogDriver driver(std::move(steps));
        DialogBoxIndirectParam(kFieldsDialog, window_, FieldsDialogProc, 0);
        EXPECT_EQ(driver.StepsRun(), expected);
    }
};

// Text is the one state for which the test fills the clipboard. Empty expects a greyed Paste,
// whereas Unavailable expects no Paste entry.
enum class Clip { Text, Empty, Unavailable };

struct MenuCase {
    const char* name;
    int field;
    bool selection;  // "au" of "haus" selected, else the caret at the end
    Clip clipboard;
    std::string entries;  // empty: no menu opens
};

class EditMenuEntriesTest : public EditContextMenuTest,
                            public ::testing::WithParamInterface<MenuCase> {};

// The first step prepares the field and holds on it; the second runs either inside the menu's
// tracking or, when none opened, in the dialog itself, and tells the two apart through
// TrackedMenu.
TEST_P(EditMenuEntriesTest, EntriesFollowFieldSelectionAndClipboard) {
    const MenuCase& c = GetParam();
    // The history is filled in every case, so its absence from the other fields' menus is due to
    // the field and not to an empty list.
    SetHistory({u"haus", u"boot", u"baum"});
    if (c.clipboard == Clip::Text) {
        OpenClipboard(window_);
        EmptyClipboard();
        const char16_t text[] = u"tree";
        // sizeof counts the terminator as well: five units for "tree". Once SetClipboardData has
        // succeeded the block belongs to the clipboard, so it is not freed here.
        void* block = LocalAlloc(LMEM_FIXED, sizeof(text));
        std::copy(std::begin(text), std::end(text), static_cast<char16_t*>(block));
        SetClipboardData(CF_UNICODETEXT, block);
        CloseClipboard();
    }
    std::string seen = "(no menu)";
    bool focusMoved = false;
    std::vector<DialogDriver::Step> steps{
        [&](HWND dialog) {
            const HWND field = GetDlgItem(dialog, c.field);
            SetFocus(field);
            // From 1 to 3 selects "au" in "haus"; 4 to 4 is a bare caret at the end.
            SendMessage(field, EM_SETSEL, c.selection ? 1 : 4, c.selection ? 3 : 4);
            if (c.clipboard == Clip::Unavailable) {
                OpenClipboard(dialog);  // held open, so the field cannot open it
            }
            // Focus is moved away so that finding it on the field later proves the tap brought it
            // there.
            SetFocus(GetDlgItem(dialog, IDCANCEL));
            HoldOn(field);
        },
        [&](HWND dialog) {
            // The clipboard stays open from the first step to this one, spanning the moment the
            // menu is built. It is released before the branch, so both ways out leave it closed.
            if (c.clipboard == Clip::Unavailable) {
                CloseClipboard();
            }
            if (const detail::OpenMenu* open = TrackedMenu()) {
                // The entries must be read before Escape closes the menu.
                seen = MenuEntries(open->menu);
                InjectKeyPress(VK_ESCAPE);
                return;
            }
            // Without a menu this is the last step, so it also closes the dialog.
            focusMoved = GetFocus() == GetDlgItem(dialog, c.field);
            PostMessage(dialog, WM_COMMAND, IDCANCEL, 0);
        }};
    // A case with a menu takes three steps, one without takes two. If an expected menu fails to
    // open, the second step closes the dialog and the step count no longer matches.
    if (!c.entries.empty()) {
        // After the menu the dialog is still open.
        steps.push_back([](HWND dialog) { PostMessage(dialog, WM_COMMAND, IDCANCEL, 0); });
    }
    RunFieldsDialog(steps);
    if (c.entries.empty()) {
        EXPECT_EQ(seen, "(no menu)");
        EXPECT_TRUE(focusMoved) << "the tap goes to the field as usual";
    } else {
        EXPECT_EQ(seen, c.entries);
    }
}

// A bare caret greys Cut, Copy and Clear, while Paste depends on the clipboard alone. The case
// names become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, EditMenuEntriesTest,
    ::testing::Values(
        MenuCase{"SearchFieldWithHistory", kSearchFieldId, false, Clip::Text,
                 "Cut~|Copy~|Paste|Clear~|---|haus|boot|baum"},
        MenuCase{"SearchFieldSelection", kSearchFieldId, true, Clip::Empty,
                 "Cut|Copy|Paste~|Clear|---|haus|boot|baum"},
        MenuCase{"ClipboardCannotBeOpened", kSearchFieldId, true, Clip::Unavailable,
                 "Cut|Copy|Clear|---|haus|boot|baum"},
        MenuCase{"OtherFieldHasNoHistory", kSettingsNameFieldId, true, Clip::Text,
                 "Cut|Copy|Paste|Clear"},
        MenuCase{"TitleField", kSettingsTitleFieldId, false, Clip::Empty,
                 "Cut~|Copy~|Paste~|Clear~"},
        MenuCase{"AboutTextCopyOnly", kAboutTextFieldId, true, Clip::Text, "Copy"},
        MenuCase{"FileFieldCopyOnly", kSettingsFileFieldId, false, Clip::Text, "Copy~"},
        MenuCase{"SearchMaximumNoMenu", kMaxHitsFieldId, true, Clip::Text, ""},
        MenuCase{"SettingsMaximumNoMenu", kSettingsMaxHitsFieldId, true, Clip::Text, ""},
        MenuCase{"FontSizeNoMenu", kSettingsFontSizeFieldId, true, Clip::Text, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The separator belongs to the history, so its absence shows that neither was added. If no menu
// opens, the assertion leaves just the middle step, and the last one still closes the dialog.
TEST_F(EditContextMenuTest, NoHistoryEntriesWhenTheHistoryIsEmpty) {
    SetHistory({});
    std::string seen;
    RunFieldsDialog({[](HWND dialog) { HoldOn(GetDlgItem(dialog, kSearchFieldId)); },
                     [&](HWND) {
                         ASSERT_NE(TrackedMenu(), nullptr);
                         seen = MenuEntries(TrackedMenu()->menu);
                         InjectKeyPress(VK_ESCAPE);
                     },
                     [](HWND dialog) { PostMessage(dialog, WM_COMMAND, IDCANCEL, 0); }});
    EXPECT_EQ(seen.find("---"), std::string::npos) << seen;
}

// EM_GETSEL writes both ends through the pointers passed as its parameters. Equal values mean a
// bare caret.
std::pair<DWORD, DWORD> Selection(HWND dialog, int id) {
    DWORD start = 0;
    DWORD end = 0;
    SendDlgItemMessage(dialog, id, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                       reinterpret_cast<LPARAM>(&end));
    return {start, end};
}

// In the real search dialog: choosing an expression of the history puts it
// into the field, all of it selected.
TEST_F(EditContextMenuTest, ChosenHistoryEntryReplacesTheSearchField) {
    SetHistory({u"haus", u"boot", u"baum"});
    std::u16string text;
    std::pair<DWORD, DWORD> selection;
    // The driver is set up directly because RunFieldsDialog opens the test's own dialog. It must
    // still be alive when DialogBoxParam runs.
    DialogDriver driver({[](HWND dialog) { HoldOn(GetDlgItem(dialog, kSearchFieldId)); },
                         [](HWND) {
                             ASSERT_NE(TrackedMenu(), nullptr);
                             // Cut, Copy, Paste and Clear are 0 to 3, the separator is 4, and the
                             // history follows as 5, 6 and 7.
                             TapMenuEntry(*TrackedMenu(), 7);  // "baum", after the separator
                         },
                         [&](HWND dialog) {
                             text = FieldText(dialog, kSearchFieldId);
                             selection = Selection(dialog, kSearchFieldId);
                             PostMessage(dialog, WM_COMMAND, IDCANCEL, 0);
                         }});
    DialogBoxParam(kSearchDialogId, window_, SearchDialogProc, 0);
    EXPECT_EQ(driver.StepsRun(), 3u);
    EXPECT_EQ(text, u"baum");
    // Both ends matter: 0 to 4 spans the four letters of "baum", where a bare caret would give two
    // equal numbers.
    EXPECT_EQ(selection, (std::pair<DWORD, DWORD>{0, 4}));
}

// Cut, then Paste into another field, through the menu.
TEST_F(EditContextMenuTest, CutAndPasteGoThroughTheField) {
    SetHistory({});
    std::u16string cutFrom;
    std::u16string pastedInto;
    // Holding and tapping are separate steps because the menu opens between them. Cutting 1 to 3
    // from "haus" leaves "hs" and puts "au" on the clipboard; pasting that at position 4 of the
    // other field's "haus" gives "hausau".
    RunFieldsDialog({[](HWND dialog) {
                         SendDlgItemMessage(dialog, kSearchFieldId, EM_SETSEL, 1, 3);
                         HoldOn(GetDlgItem(dialog, kSearchFieldId));
                     },
                     [](HWND) { TapMenuEntry(*TrackedMenu(), 0); },  // Cut
                     [](HWND dialog) {
                         SendDlgItemMessage(dialog, kSettingsNameFieldId, EM_SETSEL, 4, 4);
                         HoldOn(GetDlgItem(dialog, kSettingsNameFieldId));
                     },
                     [](HWND) { TapMenuEntry(*TrackedMenu(), 2); },  // Paste
                     [&](HWND dialog) {
                         cutFrom = FieldText(dialog, kSearchFieldId);
                         pastedInto = FieldText(dialog, kSettingsNameFieldId);
                         PostMessage(dialog, WM_COMMAND, IDCANCEL, 0);
                     }});
    EXPECT_EQ(cutFrom, u"hs");
    EXPECT_EQ(pastedInto, u"hausau");
}

// One caret position in "haus", with the text and caret expected after the key-up.
struct EscapeCase {
    const char* name;
    int field;
    int caret;
    std::u16string textAfter;
    DWORD caretAfter;
};

class EscapeKeyTest : public EditContextMenuTest,
                      public ::testing::WithParamInterface<EscapeCase> {};

// The key-up of Escape erases the character before the caret, as a
// backspace does, except at the start and in the fields the user cannot
// edit, where the caret does not move either.
TEST_P(EscapeKeyTest, KeyUpErasesBeforeTheCaret) {
    const EscapeCase& c = GetParam();
    std::u16string text;
    std::pair<DWORD, DWORD> selection;
    RunFieldsDialog({[&c](HWND dialog) {
                         // The injected key goes to the window with the focus, so the field must
                         // have it first.
                         SetFocus(GetDlgItem(dialog, c.field));
                         SendDlgItemMessage(dialog, c.field, EM_SETSEL,
                                            static_cast<WPARAM>(c.caret), c.caret);
                         // Just the key-up is sent, with no key-down before it. The dialog is
                         // expected to stay open, as the next step still reads from it.
                         InjectKeyUp(VK_ESCAPE);
                     },
                     [&](HWND dialog) {
                         text = FieldText(dialog, c.field);
                         selection = Selection(dialog, c.field);
                         PostMessage(dialog, WM_COMMAND, IDCANCEL, 0);
                     }});
    EXPECT_EQ(text, c.textAfter);
    EXPECT_EQ(selection.first, c.caretAfter);
}

// With the caret at 3 the "u" goes, leaving "has" and caret 2. The number field is erased from as
// well, although it has no menu.
INSTANTIATE_TEST_SUITE_P(
    Cases, EscapeKeyTest,
    ::testing::Values(EscapeCase{"AfterTheThird", kSearchFieldId, 3, u"has", 2},
                      EscapeCase{"AtTheEnd", kSearchFieldId, 4, u"hau", 3},
                      EscapeCase{"AtTheStart", kSearchFieldId, 0, u"haus", 0},
                      EscapeCase{"NumberField", kMaxHitsFieldId, 2, u"hus", 1},
                      EscapeCase{"AboutText", kAboutTextFieldId, 3, u"haus", 3},
                      EscapeCase{"FileField", kSettingsFileFieldId, 3, u"haus", 3}),
    [](const auto& info) { return std::string(info.param.name); });

// A stand-in for the handheld's soft input panel, found by its class.
class InputPanelTest : public EditContextMenuTest {
  protected:
    // The panel is created without WS_VISIBLE, so a visible panel later must come from a focus
    // change. WS_EX_NOACTIVATE keeps it from taking the activation, through which DialogDriver
    // finds the dialog.
    void SetUp() override {
        EditContextMenuTest::SetUp();
        ASSERT_TRUE(RegisterClass(WindowClass{0, DefWindowProc, HBRUSH{}, u"SipWndClass"}));
        panel_ = CreateWindow(u"SipWndClass", u"", WS_POPUP, 0, 0, 10, 10, HWND{}, 0, nullptr,
                              WS_EX_NOACTIVATE);
        ASSERT_TRUE(panel_);
    }
    // The window goes before its class, since a class with a living window cannot be unregistered;
    // the base fixture comes last, in reverse of SetUp.
    void TearDown() override {
        DestroyWindow(panel_);
        UnregisterClass(u"SipWndClass");
        EditContextMenuTest::TearDown();
    }
    HWND panel_;
};

// Focus in an editable field raises the panel, leaving it lowers it again;
// the fields the user cannot edit leave the panel alone.
TEST_F(InputPanelTest, PanelFollowsTheFocus) {
    std::vector<std::pair<int, bool>> seen;
    const HWND panel = panel_;
    RunFieldsDialog({[&](HWND dialog) {
        // The order is part of the test: each read-only field follows an editable one, so a hidden
        // panel there shows that it was lowered and not raised again. The number field shows that
        // it stays up between two editable fields.
        for (int id : {kSearchFieldId, kMaxHitsFieldId, kAboutTextFieldId, kSettingsTitleFieldId,
                       kSettingsFileFieldId, IDCANCEL}) {
            SetFocus(GetDlgItem(dialog, id));
            seen.emplace_back(id, IsWindowVisible(panel));
        }
        PostMessage(dialog, WM_COMMAND, IDCANCEL, 0);
    }});
    EXPECT_EQ(seen, (std::vector<std::pair<int, bool>>{{kSearchFieldId, true},
                                                       {kMaxHitsFieldId, true},
                                                       {kAboutTextFieldId, false},
                                                       {kSettingsTitleFieldId, true},
                                                       {kSettingsFileFieldId, false},
                                                       {IDCANCEL, false}}));
}

// With the shell's own panel button present, the user decides.
TEST_F(InputPanelTest, ShellButtonLeavesThePanelToTheUser) {
    // The button must exist before the dialog opens and a field takes the focus.
    ASSERT_TRUE(RegisterClass(WindowClass{0, DefWindowProc, HBRUSH{}, u"MS_SIPBUTTON"}));
    const HWND button = CreateWindow(u"MS_SIPBUTTON", u"", WS_POPUP, 0, 0, 4, 4, HWND{}, 0, nullptr,
                                     WS_EX_NOACTIVATE);
    // Starting from true makes the test fail if the step does not run.
    bool shown = true;
    const HWND panel = panel_;
    RunFieldsDialog({[&](HWND dialog) {
        SetFocus(GetDlgItem(dialog, kSearchFieldId));
        shown = IsWindowVisible(panel);
        PostMessage(dialog, WM_COMMAND, IDCANCEL, 0);
    }});
    EXPECT_FALSE(shown);
    // Both are removed so that a later test does not find the button and see the panel left alone.
    DestroyWindow(button);
    UnregisterClass(u"MS_SIPBUTTON");
}

// Taking the menu off puts the fields' own procedure back, on every field
// of the list.
TEST_F(EditContextMenuTest, TakingTheMenuOffPutsTheSavedProcedureBack) {
    std::vector<WNDPROC> during;
    std::vector<WNDPROC> after;
    RunFieldsDialog({[&](HWND dialog) {
        for (int id : kEditMenuFields) {
            during.push_back(GetWindowProc(GetDlgItem(dialog, id)));
        }
        // The negative count takes the menu off while the dialog is still open, so the procedures
        // can be compared on the same fields.
        InstallEditMenu(dialog, kEditMenuFields.data(), -kAllFields);
        for (int id : kEditMenuFields) {
            after.push_back(GetWindowProc(GetDlgItem(dialog, id)));
        }
        // The menu is put back because FieldsDialogProc takes it off once more when the dialog is
        // cancelled.
        InstallEditMenu(dialog, kEditMenuFields.data(), kAllFields);
        PostMessage(dialog, WM_COMMAND, IDCANCEL, 0);
    }});
    // Comparing whole vectors checks the number of fields along with each procedure.
    EXPECT_EQ(during, std::vector<WNDPROC>(kEditMenuFields.size(), EditContextProc));
    EXPECT_EQ(after, std::vector<WNDPROC>(kEditMenuFields.size(), EditProc));
}

}  // namespace
}  // namespace wf::test
