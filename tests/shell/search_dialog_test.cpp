// The search dialog: what it shows when it opens, what confirming stores
// (options, direction, the maximum's rules, the history) and that Cancel
// stores nothing; the up-down control and the maximum field in step.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/pattern.h"
#include "core/result_buffer.h"
#include "core/search_options.h"
#include "platform/backends/headless.h"
#include "platform/controls/button.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edit.h"
#include "platform/controls/up_down.h"
#include "platform/dialogs/dialog.h"
#include "platform/dialogs/dialog_items.h"
#include "platform/windows/message_queue.h"
#include "platform/windows/messages.h"
#include "platform/windows/window.h"
#include "resources/dialog_ids.h"
#include "shell/scan_dictionary.h"
#include "shell/search_dialog.h"
#include "shell/search_history.h"
#include "tests/shell/dialog_driver.h"
#include "tests/shell/dialog_texts.h"
#include "tests/shell/main_window_fixture.h"
#include "view/view_state.h"

namespace wf::test {
namespace {

using History = std::array<std::u16string, kHistoryEntries>;

// Copies each text into the fixed-size entry of the same index and ends it with a zero. What stood
// behind that zero stays in the entry, but readers stop before it. No length is checked, so a text
// has to leave room for its terminator. Entries the caller doesn't name are empty strings, so
// SetHistory({u"haus"}) also clears the others.
void SetHistory(const History& history) {
    for (int i = 0; i < kHistoryEntries; ++i) {
        const std::u16string& text = history[i];
        std::copy(text.begin(), text.end(), SearchHistory[i].begin());
        SearchHistory[i][text.size()] = 0;
    }
}

// Assigning from data() takes the characters up to the first zero, so leftovers of a longer, older
// text in an entry don't reach the comparison.
History ReadHistory() {
    History history;
    for (int i = 0; i < kHistoryEntries; ++i) {
        history[i] = SearchHistory[i].data();
    }
    return history;
}

// Turns a history into one line that a failed comparison can print, with brackets that keep empty
// entries visible: x, a, b becomes "[x][a][b][][]". The cast keeps just the low byte of a
// character, which is enough for the ASCII expressions compared here.
std::string Narrow(const History& history) {
    std::string out;
    for (const std::u16string& entry : history) {
        out += "[";
        for (char16_t c : entry) {
            out += static_cast<char>(c);
        }
        out += "]";
    }
    return out;
}

// ---- The history update on its own -------------------------------------

struct HistoryCase {
    // Becomes the last part of the test's name, so it has to be unique within the list and made of
    // letters and digits.
    const char* name;
    // Oldest expression last; entries left out of the braces are empty.
    History before;
    std::u16string expression;
    History after;
};

class SearchHistoryTest : public ::testing::TestWithParam<HistoryCase> {};

// SetHistory writes every entry first, so no case depends on what an earlier one left behind.
TEST_P(SearchHistoryTest, ExpressionGoesToTheFront) {
    const HistoryCase& c = GetParam();
    SetHistory(c.before);
    PutExpressionFirst(c.expression);
    EXPECT_EQ(Narrow(ReadHistory()), Narrow(c.after));
}

// An expression found at entry n moves the entries before it down by one and leaves the later ones
// alone: with a, b, c, d, e and the expression c, a and b move to places 1 and 2, c goes to the
// front, d and e stay. An expression not found moves them all, and the last one drops out.
INSTANTIATE_TEST_SUITE_P(
    Cases, SearchHistoryTest,
    ::testing::Values(
        HistoryCase{"FirstSearch", {}, u"haus", {u"haus"}},
        HistoryCase{"SameAsEntry0", {u"a", u"b", u"c"}, u"a", {u"a", u"b", u"c"}},
        HistoryCase{"Entry2MovesToTheFront",
                    {u"a", u"b", u"c", u"d", u"e"},
                    u"c",
                    {u"c", u"a", u"b", u"d", u"e"}},
        HistoryCase{"Entry3MovesToTheFront",
                    {u"a", u"b", u"c", u"d", u"e"},
                    u"d",
                    {u"d", u"a", u"b", u"c", u"e"}},
        HistoryCase{"NewOneFillsTheFirstEmptyPlace", {u"a", u"b"}, u"x", {u"x", u"a", u"b"}},
        HistoryCase{"SixthDropsTheOldest",
                    {u"a", u"b", u"c", u"d", u"e"},
                    u"f",
                    {u"f", u"a", u"b", u"c", u"d"}},
        // Entry 4 is never compared: its old copy is overwritten.
        HistoryCase{
            "OnlyInEntry4", {u"a", u"b", u"c", u"d", u"e"}, u"e", {u"e", u"a", u"b", u"c", u"d"}},
        HistoryCase{"ComparisonIsExact",
                    {u"Haus", u"b", u"c", u"d", u"e"},
                    u"haus",
                    {u"haus", u"Haus", u"b", u"c", u"d"}},
        HistoryCase{"EmptyExpressionIsStoredToo", {u"a", u"b"}, u"", {u"", u"a", u"b"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Of the 100 characters 63 stay and a zero follows them. Without that zero, reading the entry
// through data() would run on into what lies behind it.
TEST(SearchHistoryCutTest, ExpressionIsCutToAnEntry) {
    SetHistory({});
    const std::u16string longText(100, u'x');
    PutExpressionFirst(longText);
    EXPECT_EQ(std::u16string(SearchHistory[0].data()), longText.substr(0, 63));
}

// ---- The dialog -----------------------------------------------------------

class SearchDialogTest : public MainWindowTest {
  protected:
    // The main window has to exist before a dialog runs, because RunDialog passes window_ as the
    // dialog's owner.
    void SetUp() override {
        MainWindowTest::SetUp();
        CreateMainWindow();
    }

    // Runs the dialog with the driver's steps; its result.
    INT_PTR RunDialog(std::vector<DialogDriver::Step> steps) {
        // Set up before the dialog because DialogBoxParam returns only once the dialog has ended;
        // the steps run inside that call. The last step of each list therefore closes the dialog.
        DialogDriver driver(std::move(steps));
        const INT_PTR result = DialogBoxParam(kSearchDialogId, window_, SearchDialogProc, 0);
        // A step that never ran would take its checks with it unnoticed, so the count is compared
        // with what the test announced.
        EXPECT_EQ(driver.StepsRun(), driverSteps_);
        return result;
    }

    // The number of steps the test expects, set before RunDialog. It keeps its value, so a test
    // that opens the dialog in a loop sets it once.
    std::size_t driverSteps_ = 0;
};

// Types into a field as a person does: tap into it, select all, type.
void TypeInto(HWND dialog, int id, const char16_t* text) {
    // Injected text goes to the control with the focus, so the focus has to be moved first.
    SetFocus(GetDlgItem(dialog, id));
    // 0 to -1 selects the whole text, and the first typed character replaces it. The expression
    // field may open with the last expression in it, and without the selection the new text would
    // be mixed into that one.
    SendDlgItemMessage(dialog, id, EM_SETSEL, 0, -1);
    InjectText(text);
}

TEST_F(SearchDialogTest, ShowsTheOptionsTheMaximumAndTheLastExpression) {
    SetHistory({u"haus", u"boot"});
    AppFlags = kWordBegin | kCaseSensitive | 2;  // "<<"
    MaxHits = 250;
    // Filled inside the step and compared after it, since the controls are gone once the dialog
    // has ended.
    struct Shown {
        std::u16string caption, field, maximum, direction, search, cancel, label;
        std::array<int, 4> checks;  // 4002, 4009, 4003, 4004
        LRESULT spin;
        bool focusInField;
    } shown;
    driverSteps_ = 1;
    const INT_PTR result = RunDialog({[&](HWND dialog) {
        shown.caption = Caption(dialog);
        shown.field = FieldText(dialog, kSearchFieldId);
        shown.maximum = FieldText(dialog, kMaxHitsFieldId);
        // The box is asked for the index of its selection and then for the text at that index.
        // CB_GETLBTEXT is given no buffer size, so the array has to hold the longest direction
        // text and its zero.
        const LRESULT selected = SendDlgItemMessage(dialog, kDirectionBoxId, CB_GETCURSEL, 0, 0);
        std::array<char16_t, 8> direction{};
        SendDlgItemMessage(dialog, kDirectionBoxId, CB_GETLBTEXT, static_cast<WPARAM>(selected),
                           reinterpret_cast<LPARAM>(direction.data()));
        shown.direction = direction.data();
        shown.search = FieldText(dialog, kSearchButtonId);
        shown.cancel = FieldText(dialog, IDCANCEL);
        shown.label = FieldText(dialog, kMaxHitsLabelId);
        shown.checks = {IsDlgButtonChecked(dialog, kCaseSensitiveBoxId),
                        IsDlgButtonChecked(dialog, kLineBeginBoxId),
                        IsDlgButtonChecked(dialog, kWordBeginBoxId),
                        IsDlgButtonChecked(dialog, kWordEndBoxId)};
        // UDM_GETPOS puts the position into the low word of its result, which is why the check
        // below goes through LOWORD.
        shown.spin = SendDlgItemMessage(dialog, kMaxHitsSpinId, UDM_GETPOS, 0, 0);
        shown.focusInField = GetFocus() == GetDlgItem(dialog, kSearchFieldId);
        InjectKeyPress(VK_ESCAPE);
    }});
    EXPECT_EQ(result, 0);
    EXPECT_EQ(shown.caption, u"Enter Search Expression");
    EXPECT_EQ(shown.field, u"haus");
    EXPECT_EQ(shown.maximum, u"250");
    EXPECT_EQ(shown.direction, u"<<");
    EXPECT_EQ(shown.search, u"Search");
    EXPECT_EQ(shown.cancel, u"Cancel");
    EXPECT_EQ(shown.label, u"Maximum Number of Hits:");
    // In the order the boxes were read: case sensitive and word begin were set in AppFlags, line
    // begin and word end were not.
    EXPECT_EQ(shown.checks, (std::array<int, 4>{1, 0, 1, 0}));
    EXPECT_EQ(LOWORD(shown.spin), 250);
    EXPECT_TRUE(shown.focusInField);
}

TEST_F(SearchDialogTest, TextsFollowTheInterfaceLanguage) {
    // Set before the dialog opens, so that its texts are already German when the step reads them;
    // the other profile bits stay.
    ProfileFlags |= kGermanUi;
    std::array<std::u16string, 8> texts;
    driverSteps_ = 1;
    RunDialog({[&](HWND dialog) {
        texts = {Caption(dialog),
                 FieldText(dialog, kCaseSensitiveBoxId),
                 FieldText(dialog, kLineBeginBoxId),
                 FieldText(dialog, kWordBeginBoxId),
                 FieldText(dialog, kWordEndBoxId),
                 FieldText(dialog, kMaxHitsLabelId),
                 FieldText(dialog, kSearchButtonId),
                 FieldText(dialog, IDCANCEL)};
        InjectKeyPress(VK_ESCAPE);
    }});
    EXPECT_EQ(texts, (std::array<std::u16string, 8>{
                         u"Suchbegriff eingeben", u"Gro\u00DF-/Kleinschreibung", u"Zeilenanfang",
                         u"Wortanfang", u"Wortende", u"Max. Anzahl von Treffern:", u"Suchen",
                         u"Abbrechen"}));
}

// Confirming stores exactly what the boxes and the direction show: the old
// option bits are cleared first, the other bits of AppFlags stay.
TEST_F(SearchDialogTest, ConfirmingStoresOptionsAndDirectionAndPreparesThePattern) {
    AppFlags = kLineBegin | kWordEnd | kToggleBackground | kOpenDialog;
    driverSteps_ = 1;
    const INT_PTR result = RunDialog({[](HWND dialog) {
        // BM_CLICK toggles, so this turns the box off only because the dialog opened with it
        // checked, from the kLineBegin set above. The word-end box isn't touched, and its bit has
        // to come back unchanged.
        SendDlgItemMessage(dialog, kLineBeginBoxId, BM_CLICK, 0, 0);      // off
        SendDlgItemMessage(dialog, kCaseSensitiveBoxId, BM_CLICK, 0, 0);  // on
        // CB_SETCURSEL sends the dialog no notification, so the new direction can only be stored
        // if the box is read on confirming.
        SendDlgItemMessage(dialog, kDirectionBoxId, CB_SETCURSEL, kDirectionSourceSide, 0);
        TypeInto(dialog, kSearchFieldId, u"Haus");
        InjectKeyPress(VK_RETURN);
    }});
    EXPECT_EQ(result, 1);
    EXPECT_EQ(AppFlags,
              kCaseSensitive | kWordEnd | kToggleBackground | kOpenDialog | kDirectionSourceSide);
    EXPECT_EQ(std::u16string(SearchHistory[0].data()), u"Haus");
    EXPECT_EQ(PatternLength(), 4);
    // Despite the name PatternLower the capital H is still there, since the case-sensitive option
    // was switched on in the same step. Exactly four bytes are compared, so nothing depends on a
    // terminator.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(PatternLower.data()), 4), "Haus");
}

TEST_F(SearchDialogTest, TheSearchButtonConfirmsLikeEnter) {
    driverSteps_ = 1;
    const INT_PTR result = RunDialog({[](HWND dialog) {
        TypeInto(dialog, kSearchFieldId, u"boot");
        Rect button;
        GetWindowRect(GetDlgItem(dialog, kSearchButtonId), &button);
        // GetWindowRect gives screen coordinates, which the tap takes as they are; the centre
        // keeps it off the button's border.
        InjectTap(Point{(button.left + button.right) / 2, (button.top + button.bottom) / 2});
    }});
    EXPECT_EQ(result, 1);
    EXPECT_EQ(std::u16string(SearchHistory[0].data()), u"boot");
}

TEST_F(SearchDialogTest, CancelLeavesOptionsMaximumAndHistoryUntouched) {
    SetHistory({u"haus", u"boot"});
    AppFlags = kWordBegin | kOpenDialog;
    MaxHits = 42;
    const History before = ReadHistory();
    driverSteps_ = 1;
    const INT_PTR result = RunDialog({[](HWND dialog) {
        // Each box is flipped, so a Cancel that stored them would drop kWordBegin and set the
        // other three options.
        for (int id : {kCaseSensitiveBoxId, kLineBeginBoxId, kWordBeginBoxId, kWordEndBoxId}) {
            SendDlgItemMessage(dialog, id, BM_CLICK, 0, 0);
        }
        SendDlgItemMessage(dialog, kDirectionBoxId, CB_SETCURSEL, kDirectionTargetSide, 0);
        TypeInto(dialog, kMaxHitsFieldId, u"7");
        // Posted rather than sent, so the step returns before the dialog handles the Cancel and
        // ends.
        PostMessage(dialog, WM_COMMAND, IDCANCEL, 0);
    }});
    EXPECT_EQ(result, 0);
    EXPECT_EQ(AppFlags, kWordBegin | kOpenDialog);
    EXPECT_EQ(MaxHits, 42);
    EXPECT_EQ(Narrow(ReadHistory()), Narrow(before));
}

// Several searches one after another through the dialog.
TEST_F(SearchDialogTest, HistoryOrderAfterSeveralSearches) {
    struct Search {
        const char16_t* expression;
        History after;
    };
    // The history isn't reset between rows, so each row builds on the one before, and the first
    // relies on an empty history. In the last row e stands at entry 2 of c, f, e, d, a: c and f
    // move down, d and a stay, which gives e, c, f, d, a.
    const Search searches[] = {
        {u"a", {u"a"}},
        {u"b", {u"b", u"a"}},
        {u"c", {u"c", u"b", u"a"}},
        {u"a", {u"a", u"c", u"b"}},
        {u"d", {u"d", u"a", u"c", u"b"}},
        {u"e", {u"e", u"d", u"a", u"c", u"b"}},
        {u"f", {u"f", u"e", u"d", u"a", u"c"}},
        {u"c", {u"c", u"f", u"e", u"d", u"a"}},  // entry 4 is never compared
        {u"e", {u"e", u"c", u"f", u"d", u"a"}},
    };
    driverSteps_ = 1;
    for (const Search& search : searches) {
        const char16_t* expression = search.expression;
        RunDialog({[expression](HWND dialog) {
            TypeInto(dialog, kSearchFieldId, expression);
            InjectKeyPress(VK_RETURN);
        }});
        EXPECT_EQ(Narrow(ReadHistory()), Narrow(search.after));
    }
}

struct MaximumCase {
    const char* name;
    const char16_t* typed;  // into the maximum field
    bool typedByKeys;       // else put there as text (the field takes digits only)
    // Position of the up-down control after the input and before confirming.
    int spinWhileTyping;
    // MaxHits after Enter, which can differ from the position shown: a typed 0 shows 1 but stores
    // 99.
    std::int32_t maxHitsAfter;
};

// SearchDialogTest already derives from a gtest test class, so only the parameter interface is
// added; TestWithParam would bring in that base a second time.
class MaximumFieldTest : public SearchDialogTest,
                         public ::testing::WithParamInterface<MaximumCase> {};

// The up-down control follows the typed number clamped to 1-9999 (a 0 shows
// 1 there); confirming turns a 0 into 99, keeps the maximum for an empty
// field and gives 99 for a field without a number.
TEST_P(MaximumFieldTest, UpDownFollowsAndConfirmationAppliesTheRules) {
    const MaximumCase& c = GetParam();
    // The starting value that the empty field has to keep.
    MaxHits = 250;
    // Its low word is 65535, which no case expects, so a step that didn't run can't pass as a
    // position.
    LRESULT spin = -1;
    // Entering and reading are separate steps, so the input has reached the field and the up-down
    // control before the position is read.
    driverSteps_ = 2;
    RunDialog({[&c](HWND dialog) {
                   if (c.typedByKeys) {
                       TypeInto(dialog, kMaxHitsFieldId, c.typed);
                   } else {
                       SetDlgItemText(dialog, kMaxHitsFieldId, c.typed);
                   }
               },
               [&spin](HWND dialog) {
                   spin = SendDlgItemMessage(dialog, kMaxHitsSpinId, UDM_GETPOS, 0, 0);
                   SetFocus(GetDlgItem(dialog, kSearchFieldId));
                   InjectKeyPress(VK_RETURN);
               }});
    EXPECT_EQ(LOWORD(spin), c.spinWhileTyping);
    EXPECT_EQ(MaxHits, c.maxHitsAfter);
}

// "-5" is clamped to 1 in the up-down control but stores 99, just like "0". "99999999999" is more
// than 32 bits can hold and has to end at 9999. "12abc" counts as its leading digits, 12, while
// "abc" has none and gives 99.
INSTANTIATE_TEST_SUITE_P(
    Cases, MaximumFieldTest,
    ::testing::Values(MaximumCase{"Five", u"5", true, 5, 5}, MaximumCase{"Zero", u"0", true, 1, 99},
                      MaximumCase{"AboveTheRange", u"12345", true, 9999, 9999},
                      MaximumCase{"Largest", u"9999", true, 9999, 9999},
                      MaximumCase{"Saturating", u"99999999999", true, 9999, 9999},
                      MaximumCase{"Empty", u"", false, 250, 250},
                      MaximumCase{"NoNumber", u"abc", false, 99, 99},
                      MaximumCase{"Negative", u"-5", false, 1, 99},
                      MaximumCase{"NumberThenText", u"12abc", false, 12, 12}),
    [](const auto& info) { return std::string(info.param.name); });

// A tap on the up-down arrows writes the new position into the field.
TEST_F(SearchDialogTest, UpDownArrowsWriteTheField) {
    MaxHits = 250;
    std::u16string afterUp;
    std::u16string afterDown;
    driverSteps_ = 3;
    auto tapArrow = [](HWND dialog, bool upper) {
        Rect rect;
        GetWindowRect(GetDlgItem(dialog, kMaxHitsSpinId), &rect);
        // Two pixels inside the top edge, or three above the bottom one, which is itself outside
        // the rectangle; each point lies well within its own arrow.
        const int y = upper ? rect.top + 2 : rect.bottom - 3;
        InjectTap(Point{(rect.left + rect.right) / 2, y});
    };
    // Starting at 250, one tap up gives 251 and two taps down give 249. Each result is read in the
    // step after its taps, and the final Enter stores what the field then shows.
    RunDialog({[&](HWND dialog) { tapArrow(dialog, true); },
               [&](HWND dialog) {
                   afterUp = FieldText(dialog, kMaxHitsFieldId);
                   tapArrow(dialog, false);
                   tapArrow(dialog, false);
               },
               [&](HWND dialog) {
                   afterDown = FieldText(dialog, kMaxHitsFieldId);
                   InjectKeyPress(VK_RETURN);
               }});
    EXPECT_EQ(afterUp, u"251");
    EXPECT_EQ(afterDown, u"249");
    EXPECT_EQ(MaxHits, 249);
}

// A word selected in the result list becomes the new expression; without
// a visible selection the last expression stays in the field.
TEST_F(SearchDialogTest, SelectedWordBecomesTheExpression) {
    UseDictionary("Haus :: house\nBoot :: boat\n");
    // The pattern has to be prepared before the scan, which fills ResultBuffer with the hits for
    // it.
    PrepareSearch(u"haus");
    ScanDictionary(window_);
    SetHistory({u"haus"});
    const std::u16string list(ResultBuffer.data());
    const std::size_t word = list.find(u"house");
    // Stops here when the word is missing, because npos cast to a 32-bit start would make the
    // cases below meaningless.
    ASSERT_NE(word, std::u16string::npos);
    struct Case {
        std::int32_t start;
        // -1 means no selection. The length of 2 that starts two characters before the word ends
        // right where the word begins, so it takes in no letter of it.
        std::int32_t length;
        std::u16string field;
    };
    const Case cases[] = {
        {static_cast<std::int32_t>(word), 5, u"house"},
        {static_cast<std::int32_t>(word), -1, u"haus"},  // nothing selected
        // only the line end before it and the flag of its line
        {static_cast<std::int32_t>(word) - 2, 2, u"haus"},
    };
    driverSteps_ = 1;
    for (const Case& c : cases) {
        SelectionStart = c.start;
        SelectionLength = c.length;
        std::u16string field;
        RunDialog({[&field](HWND dialog) {
            field = FieldText(dialog, kSearchFieldId);
            // Leaving with Escape keeps "haus" as the last expression, which the next case falls
            // back to.
            InjectKeyPress(VK_ESCAPE);
        }});
        EXPECT_EQ(field, c.field) << c.start << " " << c.length;
    }
}

}  // namespace
}  // namespace wf::test
