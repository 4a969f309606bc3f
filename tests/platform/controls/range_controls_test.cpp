// Tab control, up-down control and scroll bar: each part a person taps
// sends what the program listens for.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "controls_fixture.h"
#include "platform/backends/headless.h"
#include "platform/controls/control_classes.h"
#include "platform/controls/control_support.h"
#include "platform/controls/edit.h"
#include "platform/controls/scroll_bar.h"
#include "platform/controls/tab_control.h"
#include "platform/controls/up_down.h"
#include "platform/windows/default_proc.h"
#include "platform/windows/message_queue.h"
#include "platform/windows/messages.h"
#include "platform/windows/paint.h"
#include "platform/windows/window.h"

namespace wf::test {
namespace {

class TabTest : public ControlsTest {
  protected:
    void SetUp() override {
        ControlsTest::SetUp();
        tabs_ = Make(kTabControlClass, u"", TCS_BOTTOM | WS_TABSTOP, {0, 0, 400, 300}, 4012);
        for (const char16_t* text : {u"One", u"Two", u"Three"}) {
            TCITEM item;
            item.mask = TCIF_TEXT;
            item.pszText = const_cast<char16_t*>(text);
            SendMessage(tabs_, TCM_INSERTITEM, SendMessage(tabs_, TCM_GETITEMCOUNT, 0, 0),
                        reinterpret_cast<LPARAM>(&item));
        }
    }
    // Tabs sit along the bottom, each its text (6 pixels a unit) plus 10.
    Point Tab(int index) {
        const int widths[] = {28, 28, 40};
        int x = 0;
        for (int i = 0; i < index; ++i) {
            x += widths[i];
        }
        return {x + widths[index] / 2, 300 - 9};
    }
    std::vector<int> Codes() {
        std::vector<int> codes;
        for (const Notice& n : Of(WM_NOTIFY)) {
            EXPECT_EQ(n.wParam, 4012u);
            codes.push_back(n.notifyCode);
        }
        return codes;
    }
    HWND tabs_;
};

TEST_F(TabTest, TappingATabAtTheBottomSelectsItAndNotifies) {
    EXPECT_EQ(SendMessage(tabs_, TCM_GETCURSEL, 0, 0), 0);
    InjectTap(Tab(2));
    RunUntilIdle();
    EXPECT_EQ(SendMessage(tabs_, TCM_GETCURSEL, 0, 0), 2);
    EXPECT_EQ(Codes(), (std::vector<int>{TCN_SELCHANGING, TCN_SELCHANGE}));
    InjectTap({200, 100});  // the page area is no tab
    RunUntilIdle();
    EXPECT_EQ(SendMessage(tabs_, TCM_GETCURSEL, 0, 0), 2);
}

TEST_F(TabTest, KeysAreReportedFirstAndLeftRightSwitchTabs) {
    InjectTap(Tab(1));
    RunUntilIdle();
    Notices.clear();
    InjectKeyPress(VK_UP);
    InjectKeyPress(VK_RIGHT);
    RunUntilIdle();
    std::vector<int> keys;
    for (const Notice& n : Of(WM_NOTIFY)) {
        if (n.notifyCode == TCN_KEYDOWN) {
            keys.push_back(n.key);
        }
    }
    EXPECT_EQ(keys, (std::vector<int>{VK_UP, VK_RIGHT}));
    EXPECT_EQ(SendMessage(tabs_, TCM_GETCURSEL, 0, 0), 2);
}

TEST_F(TabTest, SetCurSelIsQuietAndSetCurFocusNotifiesLikeATap) {
    EXPECT_EQ(SendMessage(tabs_, TCM_SETCURSEL, 2, 0), 0);
    EXPECT_TRUE(Codes().empty());
    SendMessage(tabs_, TCM_SETCURFOCUS, 0, 0);
    EXPECT_EQ(SendMessage(tabs_, TCM_GETCURSEL, 0, 0), 0);
    EXPECT_EQ(Codes(), (std::vector<int>{TCN_SELCHANGING, TCN_SELCHANGE}));
    EXPECT_EQ(SendMessage(tabs_, TCM_SETCURSEL, 7, 0), -1);
}

// The test font's picture of a text at 6 pixels a unit: a box of five
// columns for each character but the blank, then one blank column.
std::string Glyphs(std::u16string_view text) {
    std::string columns;
    for (char16_t c : text) {
        columns += c == u' ' ? "......" : "#####.";
    }
    return columns;
}

// Columns of a control that hold text ink in any row: '#' ink, '.' none.
std::string InkColumns(HWND control, int from, int to) {
    Rect r;
    GetWindowRect(control, &r);
    std::string columns;
    for (int x = from; x < to; ++x) {
        bool ink = false;
        for (int y = r.top; y < r.bottom && !ink; ++y) {
            ink = ReadScreenPixel(r.left + x, y) == GetSysColor(COLOR_WINDOWTEXT);
        }
        columns.push_back(ink ? '#' : '.');
    }
    return columns;
}

// A label is drawn from its start: whole and centred in a tab as wide as
// its text where there is room; otherwise the narrow tabs keep their width,
// the wide ones share the rest, and a label too long for its tab shows its
// first characters and an ellipsis, never a piece from its middle.
TEST_F(ControlsTest, TabLabelsShowTheirStart) {
    struct Tab {
        std::u16string_view label;
        int width;                  // of the tab
        std::u16string_view shown;  // what its text area shows
        int shownFrom;              // where, in the text area
    };
    struct Case {
        int stripWidth;
        std::vector<Tab> tabs;
    };
    const Case cases[] = {
        {400, {{u"One", 28, u"One", 3}, {u"Two", 28, u"Two", 3}, {u"Three", 40, u"Three", 3}}},
        {160,
         {{u"AB CDEFGHIJKL", 66, u"AB CDEFGH\u2026", 0},
          {u"ABC DEFGHIJKLMNO", 66, u"ABC DEFGH\u2026", 0},
          {u"X Y", 28, u"X Y", 3}}},
    };
    for (const Case& c : cases) {
        const HWND tabs = Make(kTabControlClass, u"", TCS_BOTTOM, {0, 0, c.stripWidth, 60}, 4012);
        for (const Tab& tab : c.tabs) {
            std::u16string text(tab.label);
            TCITEM item;
            item.mask = TCIF_TEXT;
            item.pszText = text.data();
            SendMessage(tabs, TCM_INSERTITEM, SendMessage(tabs, TCM_GETITEMCOUNT, 0, 0),
                        reinterpret_cast<LPARAM>(&item));
        }
        RunUntilIdle();
        int left = 0;
        for (const Tab& tab : c.tabs) {
            // The text area lies 2 pixels inside the tab's sides.
            std::string expected(static_cast<std::size_t>(tab.shownFrom), '.');
            expected += Glyphs(tab.shown);
            expected.resize(static_cast<std::size_t>(tab.width - 4), '.');
            EXPECT_EQ(InkColumns(tabs, left + 2, left + tab.width - 2), expected)
                << "strip " << c.stripWidth << ", tab "
                << std::string(tab.label.begin(), tab.label.end());
            left += tab.width;
        }
        EXPECT_EQ(InkColumns(tabs, left, c.stripWidth), std::string(c.stripWidth - left, '.'));
        DestroyWindow(tabs);
        RunUntilIdle();
    }
}

class UpDownTest : public ControlsTest {
  protected:
    HWND MakeSpin(std::uint32_t style, int lower, int upper, int pos) {
        const HWND spin = Make(kUpDownClass, u"", style, {110, 10, 130, 38}, 4033);
        SendMessage(spin, UDM_SETRANGE, 0,
                    MAKELPARAM(static_cast<unsigned>(upper), static_cast<unsigned>(lower)));
        SendMessage(spin, UDM_SETPOS, 0, MAKELPARAM(static_cast<unsigned>(pos), 0));
        Notices.clear();
        return spin;
    }
    std::vector<std::pair<int, int>> Scrolls() {
        std::vector<std::pair<int, int>> out;
        for (const Notice& n : Of(WM_VSCROLL)) {
            out.emplace_back(LOWORD(n.wParam), HIWORD(n.wParam));
        }
        return out;
    }
};

TEST_F(UpDownTest, ArrowsStepWithinTheRangeAndWriteTheBuddy) {
    const HWND field = Make(kEditClass, u"", ES_NUMBER | WS_BORDER, {10, 10, 108, 38}, 4032);
    const HWND spin = MakeSpin(UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ARROWKEYS, 1, 9999, 9998);
    EXPECT_EQ(TextOf(field), u"9998");  // setting the position writes the buddy
    InjectTap(At(spin, 0.5, 0.25));
    InjectTap(At(spin, 0.5, 0.25));  // at the top of the range: no step
    RunUntilIdle();
    EXPECT_EQ(TextOf(field), u"9999");
    EXPECT_EQ(SendMessage(spin, UDM_GETPOS, 0, 0), 9999);
    const std::vector<std::pair<int, int>> expected{
        {SB_THUMBPOSITION, 9999}, {SB_ENDSCROLL, 9999}, {SB_ENDSCROLL, 9999}};
    EXPECT_EQ(Scrolls(), expected);
    EXPECT_EQ(HWND::FromParam(Of(WM_VSCROLL)[0].lParam), spin);

    SetWindowText(field, u"42");  // a typed number is where the next step starts
    InjectTap(At(spin, 0.5, 0.75));
    RunUntilIdle();
    EXPECT_EQ(TextOf(field), u"41");
}

// A parent that keeps the spin control in step with what is typed, as the
// settings dialog does for its font size: outside 8..16 counts as 12.
LRESULT FontSizeParent(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND && wParam == MAKEWPARAM(4038, EN_CHANGE)) {
        char16_t text[16];
        GetWindowText(HWND::FromParam(lParam), text, 16);
        int value = 0;
        for (const char16_t* p = text; *p != 0; ++p) {
            value = value * 10 + (*p - u'0');
        }
        if (value < 8 || value > 16) {
            value = 12;
        }
        SendMessage(GetDlgItem(hwnd, 4039), UDM_SETPOS, 0,
                    MAKELPARAM(static_cast<unsigned>(value), 0));
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

TEST_F(UpDownTest, ABuddyCorrectedThroughItsOwnChangeNotificationSettles) {
    const HWND field = Make(kEditClass, u"", ES_NUMBER | WS_BORDER, {10, 10, 108, 38}, 4038);
    const HWND spin =
        Make(kUpDownClass, u"", UDS_AUTOBUDDY | UDS_SETBUDDYINT, {110, 10, 130, 38}, 4039);
    SendMessage(spin, UDM_SETRANGE, 0, MAKELPARAM(16, 8));
    SetWindowProc(parent_, FontSizeParent);
    SetWindowText(field, u"14");
    EXPECT_EQ(TextOf(field), u"14");
    const auto typeOver = [&](const char16_t* text) {
        SendMessage(field, EM_SETSEL, 0, -1);
        InjectText(text);
        RunUntilIdle();
    };
    SetFocus(field);
    typeOver(u"9");  // in range: kept, and the spin control follows
    EXPECT_EQ(TextOf(field), u"9");
    EXPECT_EQ(SendMessage(spin, UDM_GETPOS, 0, 0), 9);
    typeOver(u"3");  // out of range: the spin's 12 is written back and settles
    EXPECT_EQ(TextOf(field), u"12");
    EXPECT_EQ(SendMessage(spin, UDM_GETPOS, 0, 0), 12);
}

TEST_F(UpDownTest, WithoutABuddyOnlyTheParentHearsOfIt) {
    const HWND field = Make(kEditClass, u"7", ES_NUMBER | WS_BORDER, {10, 10, 108, 38}, 4006);
    const HWND spin = MakeSpin(UDS_SETBUDDYINT | UDS_ARROWKEYS, 1, 9999, 99);
    InjectTap(At(spin, 0.5, 0.75));
    RunUntilIdle();
    EXPECT_EQ(TextOf(field), u"7");
    ASSERT_FALSE(Scrolls().empty());
    EXPECT_EQ(Scrolls()[0], std::make_pair(int{SB_THUMBPOSITION}, 98));
}

class ScrollBarTest : public ControlsTest {
  protected:
    void SetUp() override {
        ControlsTest::SetUp();
        // 20 wide, 200 high: arrows of 20 pixels, a thumb of 20.
        bar_ = Make(kScrollBarClass, u"", SBS_VERT, {300, 100, 320, 300}, 0);
        SetScrollRange(bar_, SB_CTL, 0, 100, false);
        SetScrollPos(bar_, SB_CTL, 50, true);
        Notices.clear();
    }
    std::vector<std::pair<int, int>> Scrolls() {
        std::vector<std::pair<int, int>> out;
        for (const Notice& n : Of(WM_VSCROLL)) {
            EXPECT_EQ(HWND::FromParam(n.lParam), bar_);
            out.emplace_back(LOWORD(n.wParam), HIWORD(n.wParam));
        }
        return out;
    }
    // The bar's pixels on the composed screen, row by row.
    std::vector<COLORREF> PixelsOf(HWND bar) {
        std::vector<COLORREF> pixels;
        const Point topLeft = At(bar, 0, 0);
        Rect client;
        GetClientRect(bar, &client);
        for (int y = 0; y < client.Height(); ++y) {
            for (int x = 0; x < client.Width(); ++x) {
                pixels.push_back(ReadScreenPixel(topLeft.x + x, topLeft.y + y));
            }
        }
        return pixels;
    }
    HWND bar_;
};

TEST_F(ScrollBarTest, EachPartSendsItsCodeThenEndScroll) {
    struct Case {
        int y;
        int code;
    };
    // The thumb at 50 of 0..100 spans 90..110 of the bar: 20 + 140 * 50 / 100.
    const Case cases[] = {
        {110, SB_LINEUP}, {150, SB_PAGEUP}, {260, SB_PAGEDOWN}, {290, SB_LINEDOWN}};
    for (const Case& c : cases) {
        Notices.clear();
        InjectTap({310, c.y});
        RunUntilIdle();
        const std::vector<std::pair<int, int>> expected{{c.code, 50}, {SB_ENDSCROLL, 50}};
        EXPECT_EQ(Scrolls(), expected) << "at y " << c.y;
    }
}

TEST_F(ScrollBarTest, DraggingTheThumbTracksAndReportsTheFinalPosition) {
    InjectPenDown({310, 200});  // inside the thumb, 10 below its top
    InjectPenMove({310, 235});  // thumb top at 125 of the bar: (125 - 20) / 140 * 100 = 75
    InjectPenMove({310, 290});  // held at the bottom of the track
    InjectPenUp({310, 290});
    RunUntilIdle();
    const std::vector<std::pair<int, int>> expected{
        {SB_THUMBTRACK, 75}, {SB_THUMBTRACK, 100}, {SB_THUMBPOSITION, 100}, {SB_ENDSCROLL, 50}};
    EXPECT_EQ(Scrolls(), expected);
    EXPECT_EQ(GetScrollPos(bar_, SB_CTL), 50);  // the parent moves the thumb, not the bar
}

TEST_F(ScrollBarTest, KeysSendTopAndBottomAndThePositionTravelsUnsigned) {
    SetScrollRange(bar_, SB_CTL, 0, 50000, false);
    SetScrollPos(bar_, SB_CTL, 40000, false);
    Notices.clear();
    SetFocus(bar_);
    InjectKeyPress(VK_HOME);
    InjectKeyPress(VK_END);
    RunUntilIdle();
    const std::vector<std::pair<int, int>> expected{{SB_TOP, 40000}, {SB_BOTTOM, 40000}};
    EXPECT_EQ(Scrolls(), expected);
    int min = -1;
    int max = -1;
    EXPECT_TRUE(GetScrollRange(bar_, SB_CTL, &min, &max));
    EXPECT_EQ(max, 50000);
}

TEST_F(ScrollBarTest, ARedrawIsLeftOutOnlyWhenItWouldPaintTheSamePixels) {
    struct Step {
        const char* what;
        int max;
        int pos;
        bool repaints;
    };
    // From 0..100 at 50; with no page the thumb keeps its length, so only
    // a new thumb offset or a change between scrollable and not repaints.
    const Step steps[] = {
        {"the same range again", 100, 50, false},
        {"a thumb moved by the position", 100, 80, true},
        {"the same position again", 100, 80, false},
        {"a thumb moved by the range", 300, 100, true},
        {"a range too small to move the thumb a pixel", 301, 100, false},
        {"nothing left to scroll: arrows greyed, thumb gone", 0, 0, true},
        {"still nothing to scroll", 0, 0, false},
        {"scrollable again, thumb at the top", 5, 0, true},
        {"a longer range with the thumb still at the top", 1650, 0, false},
    };
    RunUntilIdle();
    for (const Step& step : steps) {
        SetScrollRange(bar_, SB_CTL, 0, step.max, true);
        SetScrollPos(bar_, SB_CTL, step.pos, true);
        Rect damage;
        EXPECT_EQ(GetUpdateRect(bar_, &damage), step.repaints) << step.what;
        RunUntilIdle();
        const std::vector<COLORREF> shown = PixelsOf(bar_);
        InvalidateRect(bar_, nullptr, false);
        RunUntilIdle();
        EXPECT_EQ(shown, PixelsOf(bar_)) << step.what << ": stale pixels";
    }
    SetScrollRange(bar_, SB_CTL, 0, 300, false);
    Rect damage;
    EXPECT_FALSE(GetUpdateRect(bar_, &damage)) << "asked not to redraw";
}

// The result list empties with a range set without redraw and then the
// position with redraw; the bar must not keep showing the old thumb.
TEST_F(ScrollBarTest, AChangeMadeWithoutRedrawIsDrawnByTheNextRedraw) {
    SetScrollPos(bar_, SB_CTL, 100, true);
    RunUntilIdle();
    const std::vector<COLORREF> thumbAtBottom = PixelsOf(bar_);
    SetScrollRange(bar_, SB_CTL, 0, 0, false);
    SetScrollPos(bar_, SB_CTL, 0, true);
    RunUntilIdle();
    const std::vector<COLORREF> shown = PixelsOf(bar_);
    EXPECT_NE(shown, thumbAtBottom);
    InvalidateRect(bar_, nullptr, false);
    RunUntilIdle();
    EXPECT_EQ(shown, PixelsOf(bar_)) << "stale pixels";
}

// A list box whose entries all show sets a page as large as its range.
TEST_F(ScrollBarTest, APageCoveringTheRangeLeavesNothingToScroll) {
    SetScrollRange(bar_, SB_CTL, 0, 0, true);
    RunUntilIdle();
    const std::vector<COLORREF> nothingToScroll = PixelsOf(bar_);
    struct Case {
        int max;
        UINT page;
        bool scrollable;
    };
    const Case cases[] = {{4, 5, false}, {4, 9, false}, {4, 4, true}, {4, 0, true}};
    for (const Case& c : cases) {
        SCROLLINFO info;
        info.fMask = SIF_ALL;
        info.nMin = 0;
        info.nMax = c.max;
        info.nPage = c.page;
        info.nPos = 0;
        SetScrollInfo(bar_, SB_CTL, &info, true);
        RunUntilIdle();
        EXPECT_EQ(PixelsOf(bar_) == nothingToScroll, !c.scrollable) << "page " << c.page;
        Notices.clear();
        InjectTap({310, 200});  // the track
        RunUntilIdle();
        EXPECT_EQ(Of(WM_VSCROLL).empty(), !c.scrollable) << "page " << c.page;
    }
}

TEST_F(ScrollBarTest, HoldingAnArrowRepeatsItsCode) {
    InjectPenDown({310, 290});
    InjectPause(1000);
    RunUntilIdle();
    AdvanceHeadlessClock(400 + 80 * 3);
    RunUntilIdle();
    InjectPenUp({310, 290});
    RunUntilIdle();
    const auto scrolls = Scrolls();
    ASSERT_GE(scrolls.size(), 3u);
    EXPECT_EQ(scrolls.front().first, SB_LINEDOWN);
    EXPECT_EQ(scrolls[1].first, SB_LINEDOWN);
    EXPECT_EQ(scrolls.back().first, SB_ENDSCROLL);
}

}  // namespace
}  // namespace wf::test
