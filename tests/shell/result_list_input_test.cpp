// The result list in the real main window: keys, the wheel, the scroll bar's
// thumb, dragging a selection, the selection's pop-up menu and copying.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/result_buffer.h"
#include "core/search_options.h"
#include "core/shared_buffers.h"
#include "platform/backends/headless.h"
#include "platform/controls/scroll_bar.h"
#include "platform/menus/menu.h"
#include "platform/menus/menu_window.h"
#include "platform/shell/clipboard.h"
#include "platform/windows/message_queue.h"
#include "platform/windows/messages.h"
#include "platform/windows/window.h"
#include "resources/command_ids.h"
#include "shell/main_window.h"
#include "shell/result_list_popup.h"
#include "shell/scan_dictionary.h"
#include "tests/shell/main_window_fixture.h"
#include "tests/support/clipboard_text.h"
#include "tests/view/result_text_notation.h"
#include "view/result_layout.h"
#include "view/result_painting.h"
#include "view/selection_copy.h"
#include "view/view_state.h"

namespace wf::test {
namespace {

// Test font at 12 pixels: the first row's top is at y = 18, rows are 12
// high, text starts at x = 6 and each regular unit advances 6.
constexpr int kFirstRowY = 18;
constexpr int kRowHeight = 12;

// Row 0 gives 18 + 0 + 6 = 24 and row 3 gives 60. The middle keeps a pen position well clear of
// the neighbouring rows.
int RowMiddle(int row) {
    return kFirstRowY + kRowHeight * row + kRowHeight / 2;
}

// A separator shows up here with id 0 and an empty text. The comparison covers all three fields,
// so a wrongly greyed item fails as well.
struct MenuItem {
    UINT id;
    bool greyed;
    std::u16string text;
    friend bool operator==(const MenuItem&, const MenuItem&) = default;
};

// Lets a failed comparison print readable items. Each UTF-16 unit is narrowed to one char, which
// is enough for the ASCII labels used here.
std::ostream& operator<<(std::ostream& out, const MenuItem& item) {
    std::string text(item.text.begin(), item.text.end());
    return out << "{" << item.id << (item.greyed ? " greyed " : " ") << text << "}";
}

class ResultListInputTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        ResetClipboardForTests();
        CreateMainWindow();
        // Injected keys go to the window with the focus.
        SetFocus(window_);
    }
    void TearDown() override {
        // The hook captures this fixture, so it must be gone before the fixture is.
        SetHeadlessIdleHook(nullptr);
        ResetClipboardForTests();
        MainWindowTest::TearDown();
    }

    // Stores the text as the list's content and lays it out and paints it
    // as a scan does; `fill` is what ResultFillPos then says.
    void ShowList(std::string_view notation, std::int32_t fill = -3) {
        // The order matters: the buffer and the fill position are set before the layout, the
        // layout gives the row count, and painting returns the highest top row, which becomes the
        // end of the scroll range.
        ClearResultList(window_, 0);
        const std::u16string text = ResultText(notation);
        std::copy(text.begin(), text.end(), ResultBuffer.begin());
        // Ends the text here, so that the rest of a longer list shown before does not follow it.
        ResultBuffer[text.size()] = 0;
        // The default -3 means "the text's own length", as after a scan; another value passes
        // through unchanged, such as kFillScratchpad.
        ResultFillPos = fill == -3 ? static_cast<std::int32_t>(text.size()) : fill;
        RowCount = LayOutResultText(window_, 0);
        SetScrollRange(ScrollBarWindow, SB_CTL, 0, PaintResultList(window_, 0), true);
        RunUntilIdle();
    }
    void ShowLines(int count) {
        std::string text;
        for (int i = 0; i < count; ++i) {
            // Each line is short enough for one row, so the row count equals the line count, and
            // the tests can work out the last top row as count less page.
            text += "@" + std::to_string(4 + i % 2) + "line" + std::to_string(i) + " \n";
        }
        ShowList(text);
    }
    // VisibleRows can be negative; the page is its size without the sign.
    int Page() const { return VisibleRows < 0 ? -VisibleRows : VisibleRows; }

    // Drags the pen over row 0 from x to x2 and lifts it.
    void Drag(int row, int x, int x2) {
        InjectPenDown({x, RowMiddle(row)});
        InjectPenMove({x2, RowMiddle(row)});
        InjectPenUp({x2, RowMiddle(row)});
        RunUntilIdle();
    }
    void PressWithControl(int key) {
        // Control goes down before the key and up after it; otherwise the key would arrive plain,
        // or Control would stay held for later presses.
        InjectKeyDown(VK_CONTROL);
        InjectKeyPress(key);
        InjectKeyUp(VK_CONTROL);
        RunUntilIdle();
    }

    // The open pop-up menu's window, its items and its place on the screen;
    // then `then` runs (it injects what closes the menu).
    void WhenTheMenuOpens(std::function<void()> then) {
        menuSeen_ = false;
        // Must be set before the input that opens the menu, because the open menu waits for input
        // of its own and the test gets no turn until it closes. The items and the frame are copied
        // while the menu is open, for checks made after it has gone.
        SetHeadlessIdleHook([this, then] {
            const HWND menuWindow = FindWindow(u"wf_popup_menu", nullptr);
            // False says that nothing was injected. The flag keeps `then` to one run for each
            // call, even if the menu is still open at the next idle moment.
            if (!menuWindow || menuSeen_) {
                return false;
            }
            menuSeen_ = true;
            const auto* open = static_cast<const detail::OpenMenu*>(GetWindowData(menuWindow));
            menuItems_.clear();
            for (int i = 0; i < GetMenuItemCount(open->menu); ++i) {
                // Starts as zeros, so a separator reads as an empty text.
                std::array<char16_t, 64> text{};
                GetMenuString(open->menu, static_cast<UINT>(i), text.data(), 64, MF_BYPOSITION);
                const UINT state = GetMenuState(open->menu, static_cast<UINT>(i), MF_BYPOSITION);
                menuItems_.push_back(
                    {GetMenuItemID(open->menu, i), (state & MF_GRAYED) != 0, text.data()});
            }
            GetWindowRect(menuWindow, &menuFrame_);
            then();
            return true;
        });
    }

    bool menuSeen_ = false;
    std::vector<MenuItem> menuItems_;
    Rect menuFrame_;
};

// ---- Keys --------------------------------------------------------------------

struct KeyCase {
    // Becomes part of the test's name, so it holds letters and digits only and differs in each
    // case.
    const char* name;
    int key;
    bool control;
    UINT message;  // WM_NULL: nothing posted
    WPARAM wParam;
    // A flag and not the handle itself, since the table is built before SetUp has created the
    // scroll bar.
    bool scrollBarInLParam;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}

class ListKeyTest : public ResultListInputTest, public ::testing::WithParamInterface<KeyCase> {};

// The handler posts; the action runs only once the handler has returned.
TEST_P(ListKeyTest, PostsItsActionToTheWindowsOwnQueue) {
    const KeyCase& c = GetParam();
    if (c.control) {
        InjectKeyDown(VK_CONTROL);
        // Takes Control's own message out of the queue, so that the check below finds only what
        // the tested key posted.
        RunUntilIdle();
    }
    // Sent straight to the window procedure and not through the message loop, so whatever the
    // handler posts is still waiting when the call returns.
    SendMessage(window_, WM_KEYDOWN, static_cast<WPARAM>(c.key), 1);
    MSG posted{};
    // Removes the message, so the second look at the end can find only a further one.
    const bool any = PeekMessage(&posted, window_, 0, 0, PM_REMOVE);
    if (c.message == WM_NULL) {
        EXPECT_FALSE(any) << "posted " << posted.message;
        return;
    }
    ASSERT_TRUE(any);
    EXPECT_EQ(posted.hwnd, window_);
    EXPECT_EQ(posted.message, c.message);
    EXPECT_EQ(posted.wParam, c.wParam);
    EXPECT_EQ(posted.lParam, c.scrollBarInLParam ? ScrollBarWindow.ToParam() : 0);
    EXPECT_FALSE(PeekMessage(&posted, window_, 0, 0, PM_REMOVE)) << "one message a key";
}

// Control makes no difference to Up, while Q and F act only with it. Enter and Control+F post the
// same command.
const KeyCase kKeyCases[] = {
    {"Up", VK_UP, false, WM_VSCROLL, SB_LINEUP, true},
    {"Down", VK_DOWN, false, WM_VSCROLL, SB_LINEDOWN, true},
    {"ControlUpStillScrolls", VK_UP, true, WM_VSCROLL, SB_LINEUP, true},
    {"EnterSearches", VK_RETURN, false, WM_COMMAND, kSearchCommand, false},
    {"ControlQCloses", 'Q', true, WM_CLOSE, 0, false},
    {"QAloneDoesNothing", 'Q', false, WM_NULL, 0, false},
    {"ControlFSearches", 'F', true, WM_COMMAND, kSearchCommand, false},
    {"FAloneDoesNothing", 'F', false, WM_NULL, 0, false},
    {"PageUp", VK_PRIOR, false, WM_VSCROLL, SB_PAGEUP, true},
    {"PageDown", VK_NEXT, false, WM_VSCROLL, SB_PAGEDOWN, true},
    {"Home", VK_HOME, false, WM_VSCROLL, SB_TOP, true},
    {"End", VK_END, false, WM_VSCROLL, SB_BOTTOM, true},
    {"LeftDoesNothing", VK_LEFT, false, WM_NULL, 0, false},
    {"EscapeDoesNothing", VK_ESCAPE, false, WM_NULL, 0, false},
};

INSTANTIATE_TEST_SUITE_P(Keys, ListKeyTest, ::testing::ValuesIn(kKeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResultListInputTest, ControlQEndsTheProgramAndQAloneDoesNot) {
    InjectKeyPress('Q');
    RunUntilIdle();
    EXPECT_TRUE(IsWindow(window_));
    PressWithControl('Q');
    EXPECT_FALSE(IsWindow(window_));
    MSG quit{};
    // WM_QUIT belongs to the thread and not to a window, so it is looked for without a window
    // handle.
    EXPECT_TRUE(PeekMessage(&quit, {}, 0, 0, PM_REMOVE));
    EXPECT_EQ(quit.message, WM_QUIT);
}

// Typed keys scroll: each row as the scroll bar's codes move it.
TEST_F(ResultListInputTest, KeysScrollTheList) {
    ShowLines(120);
    const int page = Page();
    ASSERT_GT(page, 10);
    // The highest top row that still fills the page: a page of 30 rows would give 90.
    const int maximum = 120 - page;
    // The presses build on one another: Down from row 0 gives 1, and Page Down then 1 + page. Down
    // at the end and Up at the top change nothing. The rows are right only for a page of at most
    // 59, as 1 + page must not pass 120 - page.
    const struct {
        int key;
        int row;
    } presses[] = {{VK_DOWN, 1},         {VK_NEXT, 1 + page},
                   {VK_END, maximum},    {VK_DOWN, maximum},
                   {VK_UP, maximum - 1}, {VK_PRIOR, maximum - 1 - page},
                   {VK_HOME, 0},         {VK_UP, 0}};
    for (const auto& press : presses) {
        InjectKeyPress(press.key);
        RunUntilIdle();
        EXPECT_EQ(TopRowNumber, press.row) << "key " << press.key;
        // The thumb has to follow the list, not just the list the key.
        EXPECT_EQ(GetScrollPos(ScrollBarWindow, SB_CTL), press.row) << "key " << press.key;
    }
}

// ---- The scroll bar and the wheel -----------------------------------------

TEST_F(ResultListInputTest, TheThumbIsReadAsAnUnsignedPosition) {
    ShowLines(60);
    const int maximum = 60 - Page();
    // 40000 is negative as a signed 16-bit value and would be refused.
    SendMessage(window_, WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 40000), ScrollBarWindow.ToParam());
    // Read unsigned, 40000 lies beyond the last row and is held to the maximum; read signed it
    // would be -25536.
    EXPECT_EQ(TopRowNumber, maximum);
    SendMessage(window_, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 3), ScrollBarWindow.ToParam());
    EXPECT_EQ(TopRowNumber, 3);
}

TEST_F(ResultListInputTest, TheWheelScrollsThreeRowsANotch) {
    ShowLines(120);
    // Starts well below the top, so that turns up have room to move.
    SendMessage(window_, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 20), ScrollBarWindow.ToParam());
    Rect bar;
    GetWindowRect(ScrollBarWindow, &bar);
    const Point overList{100, RowMiddle(3)};
    const Point overBar{bar.left + 4, bar.top + 100};
    // Each turn starts where the last one ended: 20 + 3 = 23, back to 20, then 20 + 6 = 26 and 26
    // - 3 = 23. The first half notch leaves 23 and the second completes the notch, giving 26.
    const struct {
        Point at;
        int delta;
        int row;
    } turns[] = {
        {overList, -WHEEL_DELTA, 23},      // towards the user: down
        {overList, WHEEL_DELTA, 20},       // away: up
        {overList, -2 * WHEEL_DELTA, 26},  // two notches at once
        {overBar, WHEEL_DELTA, 23},        // over the scroll bar too
        {overList, -WHEEL_DELTA / 2, 23},  // half a notch waits for the other half
        {overList, -WHEEL_DELTA / 2, 26},
    };
    for (const auto& turn : turns) {
        InjectMouseWheel(turn.at, turn.delta);
        RunUntilIdle();
        EXPECT_EQ(TopRowNumber, turn.row) << turn.delta;
    }
    // At the top, a turn up does nothing more than reach row 0.
    SendMessage(window_, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 1), ScrollBarWindow.ToParam());
    // Three rows up from row 1 would be -2.
    InjectMouseWheel(overList, WHEEL_DELTA);
    RunUntilIdle();
    EXPECT_EQ(TopRowNumber, 0);
    EXPECT_EQ(TopRowPos, 0);
}

// Keys taken by the scan's message pump scroll over the hits stored so far;
// later hits extend the range.
TEST_F(ResultListInputTest, ScrollingDuringAScanWorksOnTheHitsSoFar) {
    std::string dictionary;
    for (int i = 0; i < 100; ++i) {
        dictionary += "word" + std::to_string(i) + " :: target" + std::to_string(i) + "\n";
    }
    UseDictionary(dictionary);
    PrepareSearch(u"word");
    // Far above the 100 matching lines, so the hit limit does not end the scan.
    MaxHits = 9999;
    for (int i = 0; i < 40; ++i) {
        InjectPause(1);  // one hit each
    }
    // Queued behind the 40 pauses, so the scan takes it about when hit 40 is stored. Two rows a
    // hit make some 80 rows by then, and the top row can go no further than about 80 - page.
    InjectKeyPress(VK_NEXT);
    ScanDictionary(window_);

    EXPECT_EQ(Status(), u"Search ended: 100 hits of 100");
    EXPECT_EQ(RowCount, 200);
    const int page = Page();
    // The page down came after some 40 hits: it went as far as their rows
    // allowed, short of a full page.
    EXPECT_GT(TopRowNumber, 0);
    EXPECT_LT(TopRowNumber, page);
    EXPECT_EQ(ResultBuffer[TopRowPos - 1], kLineEnd) << "on a line flag";
    int min = -1;
    int max = -1;
    GetScrollRange(ScrollBarWindow, SB_CTL, &min, &max);
    // The range has grown to all 200 rows, two for each of the 100 hits.
    EXPECT_EQ(max, 200 - page);
    InjectKeyPress(VK_END);
    RunUntilIdle();
    EXPECT_EQ(TopRowNumber, 200 - page);
}

// ---- Dragging a selection ---------------------------------------------------

// Row 0 reads "aaaa bbbb ": units 1..4 at x 6, 12, 18, 24, the blank at 30,
// units 6..9 at 36 .. 54.
constexpr char kTwoHits[] = "@4aaaa bbbb \n@6cccc \n@5dddd \n@7eeee \n";

TEST_F(ResultListInputTest, ADragSelectsAndATapClearsTheSelection) {
    ShowList(kTwoHits);
    // x = 14 lies in unit 2 (12 to 17) and x = 40 in unit 6 (36 to 41). Both ends count, so the
    // length is 6 - 2 + 1 = 5.
    Drag(0, 14, 40);
    EXPECT_EQ(SelectionStart, 2);
    EXPECT_EQ(SelectionLength, 5);  // "aaa b"
    EXPECT_EQ(TapPoint.x, kNoStroke);
    EXPECT_EQ(HeadlessPrimarySelection(), u"aaa b");

    InjectTap({100, RowMiddle(1)});
    RunUntilIdle();
    EXPECT_EQ(SelectionLength, -1);
    EXPECT_EQ(TapPoint.x, kNoStroke);
}

TEST_F(ResultListInputTest, AFinishedSelectionOverLinesIsTheDesktopsPrimarySelection) {
    ShowList(kTwoHits);
    // From the first unit of row 0 to beyond the end of row 1.
    InjectPenDown({7, RowMiddle(0)});
    InjectPenMove({200, RowMiddle(1)});
    RunUntilIdle();
    EXPECT_EQ(HeadlessPrimarySelection(), u"") << "offered only when the pen is lifted";
    InjectPenUp({200, RowMiddle(1)});
    RunUntilIdle();
    // Rows are joined with CR LF, and the blank that ends each row's text is left out.
    EXPECT_EQ(HeadlessPrimarySelection(), u"aaaa bbbb\r\ncccc");
    EXPECT_EQ(ClipboardText(), u"<empty>") << "the clipboard is only for Copy";
}

TEST_F(ResultListInputTest, ControlCCopiesTheSelection) {
    ShowList(kTwoHits);
    // Pressed before any drag, so it must leave the clipboard empty.
    PressWithControl('C');
    EXPECT_EQ(ClipboardText(), u"<empty>") << "no selection, no copy";
    Drag(0, 7, 200);  // through the end of row 0
    const std::int32_t selectionLength = SelectionLength;
    PressWithControl('C');
    EXPECT_EQ(ClipboardText(), u"aaaa bbbb");
    EXPECT_EQ(SelectionLength, selectionLength) << "the selection stays";
}

TEST_F(ResultListInputTest, ScrollingDropsTheSelection) {
    ShowLines(80);
    Drag(0, 7, 30);
    // Without a selection to lose, the last check would prove nothing.
    ASSERT_GT(SelectionLength, 0);
    InjectKeyPress(VK_DOWN);
    RunUntilIdle();
    EXPECT_EQ(TopRowNumber, 1);
    EXPECT_EQ(SelectionLength, -1);
}

// ---- The selection's pop-up menu -------------------------------------------

struct PopupCase {
    const char* name;
    std::int32_t fill;  // ResultFillPos: -3 for the hits' own fill position
    // Whether a scratchpad file lies beside the dictionary.
    bool scratchpadFile;
    std::vector<MenuItem> items;
};

void PrintTo(const PopupCase& c, std::ostream* os) {
    *os << c.name;
}

class SelectionPopupTest : public ResultListInputTest,
                           public ::testing::WithParamInterface<PopupCase> {};

TEST_P(SelectionPopupTest, OffersWhatTheListAllows) {
    const PopupCase& c = GetParam();
    UseDictionary("Haus :: house\n");
    if (c.scratchpadFile) {
        // The name is the dictionary's with "_pad" added, in the same folder; this is where the
        // menu looks to decide whether appending is possible.
        WriteFileBytes(*folder_ / "dictionary_pad.txt", "Haus :: house\n");
    }
    ShowList(kTwoHits, c.fill);
    Drag(0, 7, 40);
    const std::int32_t selectionLength = SelectionLength;
    ASSERT_GT(selectionLength, 0);

    WhenTheMenuOpens([] {
        InjectPenUp({100, RowMiddle(1)});  // the right button's lift chooses nothing
        InjectKeyPress(VK_ESCAPE);
    });
    InjectRightButtonDown({100, RowMiddle(1)});
    RunUntilIdle();

    ASSERT_TRUE(menuSeen_);
    EXPECT_EQ(menuItems_, c.items);
    EXPECT_FALSE(FindWindow(u"wf_popup_menu", nullptr));
    EXPECT_EQ(SelectionLength, selectionLength) << "the selection stays";
    EXPECT_EQ(TapPoint.x, kNoStroke);
    EXPECT_EQ(ClipboardText(), u"<empty>") << "nothing chosen, nothing copied";
}

// With hits in the list, Append to Scratchpad is offered, greyed if there is no scratchpad file.
// With the scratchpad or the help text in the list, Copy stands alone without even a separator,
// although the file exists.
const PopupCase kPopupCases[] = {
    {"HitsWithAScratchpad",
     -3,
     true,
     {{769, false, u"Copy"}, {0, false, u""}, {32768, false, u"Append to Scratchpad"}}},
    {"HitsWithoutAScratchpad",
     -3,
     false,
     {{769, false, u"Copy"}, {0, false, u""}, {32768, true, u"Append to Scratchpad"}}},
    {"TheScratchpadShown", kFillScratchpad, true, {{769, false, u"Copy"}}},
    {"TheHelpTextShown", kFillGettingStarted, true, {{769, false, u"Copy"}}},
};

INSTANTIATE_TEST_SUITE_P(Lists, SelectionPopupTest, ::testing::ValuesIn(kPopupCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResultListInputTest, PopupOpensAtTheTapPointOnTheScreen) {
    ShowList(kTwoHits);
    Drag(0, 7, 40);
    // Moves the window away from the screen's corner, where window and screen coordinates would
    // agree and a missing conversion would not show. The window's point (100, 150) is now (130,
    // 190) on the screen.
    SetWindowPos(window_, HWND{}, 30, 40, 300, 400, SWP_NOZORDER | SWP_NOACTIVATE);
    RunUntilIdle();
    WhenTheMenuOpens([] { InjectKeyPress(VK_ESCAPE); });
    InjectRightButtonDown({30 + 100, 40 + 150});
    RunUntilIdle();
    ASSERT_TRUE(menuSeen_);
    EXPECT_EQ(menuFrame_.left, 30 + 100);
    // The menu's left edge is at the pen, but its height is spread evenly above and below it.
    EXPECT_EQ(menuFrame_.top + menuFrame_.Height() / 2, 40 + 150) << "centred on the pen";
}

TEST_F(ResultListInputTest, PopupsCopyPutsTheSelectionOnTheClipboard) {
    ShowList(kTwoHits);
    InjectPenDown({7, RowMiddle(0)});
    InjectPenMove({200, RowMiddle(1)});
    InjectPenUp({200, RowMiddle(1)});
    RunUntilIdle();
    // The pen held still on the selection: a tap-and-hold.
    WhenTheMenuOpens([] {
        // Down moves to the first item, Copy, and Enter chooses it.
        InjectKeyPress(VK_DOWN);
        InjectKeyPress(VK_RETURN);
    });
    // x = 20 lies in unit 3 of row 0, inside the selection, so holding the pen there opens the
    // menu.
    InjectPenDown({20, RowMiddle(0)});
    RunUntilIdle();
    ASSERT_TRUE(menuSeen_);
    InjectPenUp({20, RowMiddle(0)});
    RunUntilIdle();
    EXPECT_EQ(ClipboardText(), u"aaaa bbbb\r\ncccc");
    EXPECT_GT(SelectionLength, 0) << "the selection stays";
    EXPECT_EQ(GetFocus(), window_)
        << "keys reach the list again, focus: "
        << std::string(GetClassName(GetFocus()), GetClassName(GetFocus()) + 5);
    // Proves by a real key press that the list is in use again after the menu.
    PressWithControl('Q');
    EXPECT_FALSE(IsWindow(window_));
}

TEST_F(ResultListInputTest, TheWheelDoesNotScrollTheListBehindAnOpenPopup) {
    ShowLines(120);
    Drag(0, 7, 30);
    WhenTheMenuOpens([] {
        // The wheel turns over the list and comes before Escape, so the menu is still open when it
        // arrives.
        InjectMouseWheel({100, RowMiddle(5)}, -WHEEL_DELTA);
        InjectKeyPress(VK_ESCAPE);
    });
    InjectRightButtonDown({100, RowMiddle(1)});
    RunUntilIdle();
    ASSERT_TRUE(menuSeen_);
    EXPECT_EQ(TopRowNumber, 0);
    EXPECT_GT(SelectionLength, 0);
}

TEST_F(ResultListInputTest, NoPopupWithoutASelectionThatShowsText) {
    ShowList("@4aaaa    bbbb \n");
    // "    " only: blanks show nothing.
    Drag(0, 31, 52);
    ASSERT_GT(SelectionLength, 0);
    // The offset of the first visible unit is not within the selection, so it holds nothing but
    // blanks.
    ASSERT_GE(SelectionContentOffset(), SelectionLength);
    // If a menu did open, this would record it and close it, and the test would fail without
    // waiting for input.
    WhenTheMenuOpens([] { InjectKeyPress(VK_ESCAPE); });
    InjectRightButtonDown({100, RowMiddle(0)});
    RunUntilIdle();
    EXPECT_FALSE(menuSeen_);
    EXPECT_EQ(SelectionLength, -1) << "the pen-down cleared it instead";
    EXPECT_EQ(TapPoint, (Point{100, RowMiddle(0)}));
}

}  // namespace
}  // namespace wf::test
