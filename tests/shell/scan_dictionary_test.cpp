// Scans shown in the headless main window: hits drawn while the scan runs,
// stop requests from a close request and from the Search button, the status
// texts and the menu bar around the scan.
#include <gtest/gtest.h>

#include <vector>

#include "core/result_buffer.h"
#include "core/scan_state.h"
#include "core/search_options.h"
#include "platform/backends/headless.h"
#include "platform/windows/message_queue.h"
#include "platform/windows/messages.h"
#include "platform/windows/window.h"
#include "settings/program_paths.h"
#include "shell/main_menu_bar.h"
#include "shell/main_window.h"
#include "shell/scan_dictionary.h"
#include "shell/startup.h"
#include "tests/shell/main_menu_bar_probe.h"
#include "tests/shell/main_window_fixture.h"
#include "view/view_state.h"

namespace wf::test {
namespace {

constexpr char kFourHits[] =
    "# comment\n"
    "Haus :: house\n"
    "Boot :: boat\n"
    "Hausboot :: houseboat\n"
    "Haustür :: front door\n"
    "Baum :: tree\n"
    "Rathaus :: town hall\n";

// What the window saw at each of the scan's message pumps.
struct PumpObservation {
    std::int32_t rowCount;
    std::int32_t scanState;
};
std::vector<PumpObservation> Observations;

LRESULT ObservingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_KEYDOWN) {
        Observations.push_back({RowCount, ScanState});
        return 0;
    }
    return MainWindowProc(window, message, wParam, lParam);
}

class ScanDictionaryTest : public MainWindowTest {};

TEST_F(ScanDictionaryTest, HitsAppearWhileTheScanRuns) {
    CreateMainWindow();
    UseDictionary(kFourHits);
    PrepareSearch(u"haus");
    Observations.clear();
    SetWindowProc(window_, ObservingProc);
    SetFocus(window_);
    // Each pump takes one key press; the pause ends that pump's input.
    for (int i = 0; i < 4; ++i) {
        InjectKeyPress(VK_SPACE);
        InjectPause(1);
    }
    ScanDictionary(window_);

    ASSERT_EQ(Observations.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Observations[i].rowCount, 2 * (i + 1)) << i;
        EXPECT_EQ(Observations[i].scanState, kScanRunning) << i;
    }
    EXPECT_EQ(Status(), u"Search ended: 4 hits of 6");
    EXPECT_EQ(ScanState, kScanIdle);
    EXPECT_EQ(ResultFillPos, static_cast<int>(std::u16string(ResultBuffer.data()).size()));
}

TEST_F(ScanDictionaryTest, CloseRequestDuringScanCancelsItAndThenCloses) {
    CreateMainWindow();
    UseDictionary(kFourHits);
    PrepareSearch(u"haus");
    InjectPause(1);        // taken by the pump after the first hit
    InjectCloseRequest();  // the desktop window's close button, at the second
    ScanDictionary(window_);

    EXPECT_EQ(Status(), u"Search cancelled: 2 hits of 3");
    EXPECT_EQ(ScanState, kScanIdle);
    EXPECT_TRUE(IsWindow(window_));
    ExpectIdleMenuBar();

    EXPECT_EQ(RunMessageLoop(), 0);
    EXPECT_FALSE(IsWindow(window_));
}

TEST_F(ScanDictionaryTest, SearchCommandDuringScanCancelsIt) {
    CreateMainWindow();
    UseDictionary(kFourHits);
    PrepareSearch(u"haus");
    PostMessage(window_, WM_COMMAND, MAKEWPARAM(kSearchButtonCommand, 0), 0);
    ScanDictionary(window_);

    EXPECT_EQ(Status(), u"Search cancelled: 1 hits of 1");
    EXPECT_EQ(ScanState, kScanIdle);
    ExpectIdleMenuBar();
    RunUntilIdle();
    EXPECT_TRUE(IsWindow(window_));
}

TEST_F(ScanDictionaryTest, MenuBarShowsCancelDuringTheScan) {
    CreateMainWindow();
    UseDictionary(kFourHits);
    PrepareSearch(u"haus");
    Observations.clear();
    SetWindowProc(window_, [](HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_KEYDOWN) {
            ExpectScanningMenuBar();
            Observations.push_back({RowCount, ScanState});
            return LRESULT{0};
        }
        return MainWindowProc(window, message, wParam, lParam);
    });
    SetFocus(window_);
    InjectKeyPress(VK_SPACE);
    ScanDictionary(window_);
    EXPECT_EQ(Observations.size(), 1u);
    ExpectIdleMenuBar();
}

// A raw 8 in a dictionary line is laid out like any break opportunity; the
// hits after it must still be stored behind it, not behind a stray 0.
TEST_F(ScanDictionaryTest, RawBreakOpportunityKeepsLaterHits) {
    CreateMainWindow();
    UseDictionary(
        "Haus\x08"
        "boot :: houseboat\nHaus :: house\nRathaus :: town hall\n");
    PrepareSearch(u"haus");
    ScanDictionary(window_);
    EXPECT_EQ(Status(), u"Search ended: 3 hits of 3");
    EXPECT_EQ(RowCount, 6);
    const std::u16string text(ResultBuffer.data());
    EXPECT_EQ(ResultFillPos, static_cast<int>(text.size()));
    EXPECT_NE(text.find(u"town hall"), std::u16string::npos);
    EXPECT_EQ(text.find(u'\x08'), std::u16string::npos);
}

TEST_F(ScanDictionaryTest, MissingDictionaryLeavesMenuBarAlone) {
    CreateMainWindow();
    UseDictionary("");
    DictionaryPath[0] = u'/';
    DictionaryPath[1] = 0;
    PrepareSearch(u"haus");
    ScanDictionary(window_);
    EXPECT_EQ(Status(), u"Error: Cannot find dictionary file");
    EXPECT_NE(AppFlags & kNoDictionary, 0u);
    EXPECT_EQ(ScanState, kScanIdle);
    ExpectIdleMenuBar();
}

TEST_F(ScanDictionaryTest, StatusTextsFollowTheInterfaceLanguage) {
    ProfileFlags |= kGermanUi;
    CreateMainWindow();
    UseDictionary(kFourHits);
    PrepareSearch(u"boot");
    ScanDictionary(window_);
    EXPECT_EQ(Status(), u"Suche beendet: 2 Treffer von 6");
    PrepareSearch(u"");
    ScanDictionary(window_);
    EXPECT_EQ(Status(), u"Fehler: Kein Suchbegriff eingegeben");
}

}  // namespace
}  // namespace wf::test
