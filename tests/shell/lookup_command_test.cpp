// A look-up handed to the main window: the search runs with the window's
// options and enters the history, an open search dialog or a running scan
// gives way to it, and the second start gets the status line's text.
#include "shell/lookup_command.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "core/result_buffer.h"
#include "core/scan_state.h"
#include "core/search_options.h"
#include "core/shared_buffers.h"
#include "platform/backends/headless.h"
#include "platform/shell/clipboard.h"
#include "platform/shell/single_instance.h"
#include "platform/windows/message_queue.h"
#include "platform/windows/messages.h"
#include "platform/windows/window.h"
#include "resources/command_ids.h"
#include "settings/program_paths.h"
#include "shell/main_window.h"
#include "tests/shell/dialog_driver.h"
#include "tests/shell/main_window_fixture.h"
#include "tests/support/lookup_from_thread.h"

namespace wf::test {
namespace {

class LookupCommandTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        SetInstanceSharingForTests(true);
        EnableSingleInstance(kActivateCommand);
        EnableHandedLookups(kLookupCommand);
        CreateMainWindow();
        ASSERT_TRUE(ListenForSecondStart(window_));
        UseDictionary(kFourHits);
    }

    LookupReply LookUp(const LookupRequest& request) {
        return LookUpFromThread(MainWindowClassName(), request);
    }

    std::u16string History(int entry) const { return SearchHistory[entry].data(); }
    std::u16string List() const { return ResultBuffer.data(); }
};

TEST_F(LookupCommandTest, SearchesWithTheWindowsOptionsAndAnswersWithTheStatusLine) {
    const LookupReply hits = LookUp({false, u"haus"});
    EXPECT_EQ(hits.delivery, LookupDelivery::Answered);
    EXPECT_EQ(hits.answer, LookupAnswer::Hits);
    EXPECT_EQ(hits.statusText, "Search ended: 4 hits of 6");
    EXPECT_EQ(History(0), u"haus");
    EXPECT_NE(List().find(u"town hall"), std::u16string::npos);
    EXPECT_EQ(AppFlags & kModalGuard, 0u);
    EXPECT_EQ(ScanState, kScanIdle);

    // The window's own options hold: at the beginning of a word "aus" is
    // no hit.
    AppFlags |= kWordBegin;
    const LookupReply none = LookUp({false, u"aus"});
    EXPECT_EQ(none.answer, LookupAnswer::NoHits);
    EXPECT_EQ(none.statusText, "Search ended: 0 hits of 6");
    EXPECT_EQ(History(0), u"aus");
    EXPECT_EQ(History(1), u"haus");

    const std::u16string missing = u"/no/such/dictionary.txt";
    std::copy(missing.begin(), missing.end(), DictionaryPath.begin());
    DictionaryPath[missing.size()] = 0;
    const LookupReply failed = LookUp({false, u"haus"});
    EXPECT_EQ(failed.answer, LookupAnswer::Failed);
    EXPECT_EQ(failed.statusText, "Error: Cannot find dictionary file");
    // The File menu greys the scratchpad for a missing dictionary, and
    // offers it again once a look-up finds the dictionary back.
    EXPECT_NE(AppFlags & kNoDictionary, 0u);
    UseDictionary(kFourHits);
    EXPECT_EQ(LookUp({false, u"haus"}).answer, LookupAnswer::Hits);
    EXPECT_EQ(AppFlags & kNoDictionary, 0u);
}

TEST_F(LookupCommandTest, TheSelectionIsTrimmedToItsFirstLineAndTheClipboardStandsIn) {
    OfferPrimarySelection(u"  \u201EHaus,\u201C \nzweite Zeile");
    const LookupReply selection = LookUp({true, u""});
    EXPECT_EQ(selection.answer, LookupAnswer::Hits);
    EXPECT_EQ(selection.statusText, "Search ended: 4 hits of 6");
    EXPECT_EQ(History(0), u"Haus");

    OfferPrimarySelection(u"");
    ASSERT_TRUE(OpenClipboard(window_));
    EmptyClipboard();
    const std::u16string boot = u"Boot.";
    auto* block = static_cast<char16_t*>(LocalAlloc(LMEM_ZEROINIT, (boot.size() + 1) * 2));
    std::copy(boot.begin(), boot.end(), block);
    SetClipboardData(CF_UNICODETEXT, block);
    CloseClipboard();
    EXPECT_EQ(LookUp({true, u""}).statusText, "Search ended: 2 hits of 6");
    EXPECT_EQ(History(0), u"Boot");

    ResetClipboardForTests();
    OfferPrimarySelection(u" ,;\n");
    EXPECT_EQ(LookUp({true, u""}).answer, LookupAnswer::NothingSelected);
    EXPECT_EQ(History(0), u"Boot");
}

TEST_F(LookupCommandTest, ADialogOrAMenuInTheWayAnswersBusyAndChangesNothing) {
    AppFlags |= kModalGuard;  // as while the settings dialog is open
    EXPECT_EQ(LookUp({false, u"haus"}).answer, LookupAnswer::Busy);
    AppFlags &= ~kModalGuard;
    EnableWindow(window_, false);  // as under a message box
    EXPECT_EQ(LookUp({false, u"haus"}).answer, LookupAnswer::Busy);
    EnableWindow(window_, true);
    EXPECT_EQ(History(0), u"");
    EXPECT_EQ(List(), u"");
    EXPECT_EQ(LookUp({false, u"haus"}).answer, LookupAnswer::Hits);
}

TEST_F(LookupCommandTest, AnOpenSearchDialogIsCancelledAndTheLookUpRuns) {
    StatusText[0] = u'x';
    StatusText[1] = 0;
    DialogDriver driver({[this](HWND) {
        ASSERT_TRUE(QueueOwnLookup({false, u"boot"}));
        PostMessage(window_, WM_COMMAND, MAKEWPARAM(kLookupCommand, 0), 0);
    }});
    PostMessage(window_, WM_COMMAND, MAKEWPARAM(kSearchCommand, 0), 0);
    RunUntilIdle();
    EXPECT_EQ(driver.StepsRun(), 1u);  // the dialog closed after the one step
    EXPECT_EQ(History(0), u"boot");
    EXPECT_EQ(Status(), u"Search ended: 2 hits of 6");
    EXPECT_EQ(AppFlags & kModalGuard, 0u);
}

TEST_F(LookupCommandTest, ALookUpDuringAScanCancelsItAndRunsTheNewOne) {
    // The first look-up comes from a second start that waits for its
    // answer; the second is queued before the first one's scan begins, so
    // that the scan's message pump meets it.
    std::atomic<bool> done{false};
    LookupReply first;
    std::thread second([&] {
        first = SendLookupRequest(MainWindowClassName(), {false, u"e"}, 5000);
        done = true;
    });
    MSG msg;
    while (!PeekMessage(&msg, window_, WM_COMMAND, WM_COMMAND, PM_NOREMOVE)) {
        usleep(1000);
    }
    ASSERT_TRUE(QueueOwnLookup({false, u"haus"}));
    PostMessage(window_, WM_COMMAND, MAKEWPARAM(kLookupCommand, 0), 0);
    while (!done) {
        RunUntilIdle();
        usleep(2000);
    }
    second.join();
    RunUntilIdle();
    EXPECT_EQ(first.delivery, LookupDelivery::Answered);
    EXPECT_TRUE(first.statusText.starts_with("Search cancelled: ")) << first.statusText;
    EXPECT_EQ(History(0), u"haus");
    EXPECT_EQ(History(1), u"e");
    EXPECT_EQ(Status(), u"Search ended: 4 hits of 6");
    EXPECT_EQ(List().find(u"Baum"), std::u16string::npos);
    EXPECT_EQ(ScanState, kScanIdle);
}

}  // namespace
}  // namespace wf::test
