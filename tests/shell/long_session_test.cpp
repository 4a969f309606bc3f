// A long session in one process: the real main window driven through its
// commands a thousand times (searches from the search dialog; every tenth
// time also both exports through the save dialog, a selection appended to
// the scratchpad through the list's pop-up menu,
// the scratchpad shown, the About box and the settings dialog, confirmed,
// which saves the settings and rebuilds the fonts). After the first ten rounds and at
// the end, the process's memory and open descriptors and the platform's
// tables of windows, timers, menus, drawing objects and contexts must be the
// same: a closed dialog or menu leaves nothing behind.
#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/result_buffer.h"
#include "core/scan_state.h"
#include "core/search_options.h"
#include "core/shared_buffers.h"
#include "platform/backends/headless.h"
#include "platform/controls/button.h"
#include "platform/controls/tab_control.h"
#include "platform/dialogs/dialog_items.h"
#include "platform/dialogs/file_dialog.h"
#include "platform/drawing/dc_table.h"
#include "platform/menus/menu_table.h"
#include "platform/system/executable_path.h"
#include "platform/windows/message_queue.h"
#include "platform/windows/messages.h"
#include "platform/windows/queue_state.h"
#include "platform/windows/window.h"
#include "platform/windows/window_table.h"
#include "resources/command_ids.h"
#include "resources/dialog_ids.h"
#include "settings/active_profile.h"
#include "tests/shell/main_window_fixture.h"
#include "view/view_resources.h"
#include "view/view_state.h"

namespace wf::test {
namespace {

namespace fs = std::filesystem;

constexpr int kRounds = 1000;
constexpr int kExtrasEvery = 10;

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer keeps freed blocks in quarantine, so the process's memory
// grows with any allocation; its leak checker covers memory there instead.
constexpr bool kMemoryIsMeasurable = false;
#else
constexpr bool kMemoryIsMeasurable = true;
#endif

const char16_t* const kExpressions[] = {u"haus", u"boot", u"zzyzx", u"an", u"tür"};

long StatusKb(const char* key) {
    std::ifstream status("/proc/self/status");
    for (std::string name; status >> name;) {
        if (name == key) {
            long kb = -1;
            status >> kb;
            return kb;
        }
    }
    return -1;
}

long OpenDescriptors() {
    long count = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator("/proc/self/fd")) {
        ++count;
    }
    return count;
}

template <typename Table>
long InUse(const Table& table) {
    long count = 0;
    for (const auto& record : table) {
        count += record.inUse ? 1 : 0;
    }
    return count;
}

// Bytes the program holds from the allocator. The resident size is no
// measure of that: it follows how the allocator's free space happens to be
// laid out, which depends on what ran before in the process and on what the
// file dialogs list (the names of the working folder, drawn in fonts that
// the settings rebuild every tenth round). Held bytes still settle over the
// first few hundred rounds by a few kilobytes (glyphs and the font engine's
// buffers filled on first use); a leak of a few bytes a round shows above.
constexpr long kHeapSettlingBytes = 8 * 1024;

long HeapBytesInUse() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long>(info.uordblks + info.hblkhd);
}

// What must not grow over a session.
struct Footprint {
    long rssKb = 0;
    long peakKb = 0;
    long heapBytes = 0;
    long descriptors = 0;
    long windows = 0;
    long timers = 0;
    long menus = 0;
    long drawingObjects = 0;
    long contexts = 0;
};

Footprint Measure() {
    Footprint f;
    f.rssKb = StatusKb("VmRSS:");
    f.peakKb = StatusKb("VmHWM:");
    f.heapBytes = HeapBytesInUse();
    f.descriptors = OpenDescriptors();
    f.windows = InUse(detail::Windows.records);
    f.timers = InUse(detail::Queue.timers);
    f.menus = InUse(detail::Menus);
    f.drawingObjects = InUse(detail::Gdi.objects);
    f.contexts = InUse(detail::Gdi.dcs);
    return f;
}

void Print(const char* when, const Footprint& f) {
    std::printf(
        "%-16s VmRSS %ld kB, VmHWM %ld kB, heap %ld bytes, %ld descriptors, %ld windows, %ld "
        "timers, %ld menus, %ld drawing objects, %ld contexts\n",
        when, f.rssKb, f.peakKb, f.heapBytes, f.descriptors, f.windows, f.timers, f.menus,
        f.drawingObjects, f.contexts);
}

class LongSessionTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        SetHeadlessIdleHook([this] { return NextStep(); });
    }
    void TearDown() override {
        SetHeadlessIdleHook(nullptr);
        MainWindowTest::TearDown();
    }

    // The settings file beside the program names the sample dictionary.
    void StartOnSampleDictionary() {
        SetExecutablePathForTests(WidePath(*folder_ / "wordferret").c_str());
        WriteFileBytes(*folder_ / "dictionary.txt",
                       ReadFileBytes(WF_SOURCE_DIR "/resources/sample/de-en.txt"));
        WriteFileBytes(*folder_ / "wordferret.ini",
                       "#!UTF-8\n[Sample]\nDataBase=dictionary.txt\nMaxHits=9999\n");
        InitSettings(u"");
    }

    // Posts the command and runs until idle; each time the program waits
    // for input meanwhile (a dialog or a menu is open), the next step acts
    // as a person would. All steps must have run by the end.
    void Run(int command, std::vector<std::function<void()>> steps) {
        PostMessage(window_, WM_COMMAND, MAKEWPARAM(command, 0), 0);
        RunSteps(std::move(steps));
    }
    void RunSteps(std::vector<std::function<void()>> steps) {
        steps_ = std::move(steps);
        next_ = 0;
        RunUntilIdle();
        ASSERT_EQ(next_, steps_.size()) << "the program stopped waiting before the last step";
    }

    static HWND ActiveItem(int id) { return GetDlgItem(GetActiveWindow(), id); }

    static void TypeInto(int fieldId, const std::u16string& text) {
        SetWindowText(ActiveItem(fieldId), u"");
        InjectTap(CentreOf(ActiveItem(fieldId)));
        InjectText(text.c_str());
        InjectKeyPress(VK_RETURN);
    }

    static Point CentreOf(HWND control) {
        Rect r;
        GetWindowRect(control, &r);
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }

    void Search(const char16_t* expression) {
        Run(kSearchCommand, {[expression] { TypeInto(kSearchFieldId, expression); }});
        ASSERT_EQ(ScanState, kScanIdle);
    }

    // Both exports through the save dialog; each file is checked against
    // the first of its kind and removed again.
    void ExportBoth(const std::u16string& expression) {
        for (const int command : {kExportHtmlCommand, kExportCsvCommand}) {
            const fs::path file =
                *folder_ / (command == kExportHtmlCommand ? "hits.htm" : "hits.csv");
            Run(command, {[&file] { TypeInto(kFileDialogNameId, WidePath(file)); }});
            ASSERT_TRUE(fs::exists(file)) << ToUtf8(expression);
            const std::string written = ReadFileBytes(file);
            const std::string key = std::to_string(command) + ToUtf8(expression);
            auto [first, fresh] = exports_.emplace(key, written);
            EXPECT_EQ(written, first->second) << "an export changed over the session";
            fs::remove(file);
        }
    }

    // Through every tab and back, then OK: the settings are written again
    // and the window rebuilds its fonts.
    void ConfirmSettings() {
        Run(kSettingsCommand, {[] {
                const HWND dialog = GetActiveWindow();
                for (const int tab : {1, 2, 3, 4, 0}) {
                    SendDlgItemMessage(dialog, kSettingsTabsId, TCM_SETCURFOCUS,
                                       static_cast<WPARAM>(tab), 0);
                }
                PostMessage(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            }});
        const std::string saved = ReadFileBytes(*folder_ / "wordferret.ini");
        if (savedSettings_.empty()) {
            savedSettings_ = saved;
        }
        EXPECT_EQ(saved, savedSettings_) << "saving unchanged settings changed the file";
    }

    void ShowScratchpadAndAbout() {
        Run(kShowScratchpadCommand, {});
        EXPECT_EQ(ResultFillPos, kFillScratchpad);
        Run(kAboutCommand,
            {[] { PostMessage(GetActiveWindow(), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0); }});
    }

    // A selection dragged over the first row, and its pop-up menu opened
    // with the right button: Append to Scratchpad adds one line to the
    // scratchpad file.
    void AppendSelectionThroughPopup() {
        const int firstRow = StatusLineHeight + 8;
        InjectPenDown({7, firstRow});
        InjectPenMove({200, firstRow});
        InjectPenUp({200, firstRow});
        RunUntilIdle();
        ASSERT_GT(SelectionLength, 0) << "no selection to open the pop-up on";
        const fs::path pad = *folder_ / "dictionary_pad.txt";
        const std::string before = ReadFileBytes(pad);
        InjectRightButtonDown({100, firstRow});
        RunSteps({[firstRow] {
            EXPECT_TRUE(FindWindow(u"wf_popup_menu", nullptr)) << "no pop-up menu opened";
            InjectPenUp({100, firstRow});
            InjectKeyPress(VK_DOWN);  // Copy
            InjectKeyPress(VK_DOWN);  // Append to Scratchpad
            InjectKeyPress(VK_RETURN);
        }});
        EXPECT_FALSE(FindWindow(u"wf_popup_menu", nullptr));
        const std::string after = ReadFileBytes(pad);
        EXPECT_EQ(after.compare(0, before.size(), before), 0) << "the scratchpad lost its lines";
        EXPECT_EQ(std::count(after.begin() + static_cast<long>(before.size()), after.end(), '\n'),
                  1)
            << "not one line appended";
    }

    void Round(int round) {
        const char16_t* expression = kExpressions[round % std::size(kExpressions)];
        Search(expression);
        const std::u16string status = Status();
        auto [first, fresh] = statuses_.emplace(ToUtf8(expression), status);
        EXPECT_EQ(status, first->second) << "the same search ended differently";
        if (round % kExtrasEvery == 0) {
            ExportBoth(expression);
            AppendSelectionThroughPopup();
            ShowScratchpadAndAbout();
            ConfirmSettings();
        }
    }

  private:
    bool NextStep() {
        if (next_ >= steps_.size()) {
            return false;  // an unexpected wait: the headless back end stops the test
        }
        steps_[next_++]();
        return true;
    }

    std::vector<std::function<void()>> steps_;
    std::size_t next_ = 0;
    std::map<std::string, std::string> exports_;
    std::map<std::string, std::u16string> statuses_;
    std::string savedSettings_;
};

TEST_F(LongSessionTest, AThousandRoundsOfCommandsLeaveNothingBehind) {
    // A folder of its own: the save dialogs list the working folder, and
    // what other tests left in theirs must not change what this one draws.
    const fs::path previous = fs::current_path();
    fs::current_path(folder_->Path());
    StartOnSampleDictionary();
    WriteFileBytes(*folder_ / "dictionary_pad.txt", "Haus :: house\nBoot :: boat\n");
    CreateMainWindow();

    const Footprint before = Measure();
    for (int round = 0; round < kExtrasEvery; ++round) {
        Round(round);
        ASSERT_FALSE(HasFatalFailure());
    }
    const Footprint settled = Measure();
    for (int round = kExtrasEvery; round < kRounds; ++round) {
        Round(round);
        ASSERT_FALSE(HasFatalFailure()) << "round " << round;
    }
    const Footprint end = Measure();
    const std::string pad = ReadFileBytes(*folder_ / "dictionary_pad.txt");
    EXPECT_EQ(std::count(pad.begin(), pad.end(), '\n'), 2 + kRounds / kExtrasEvery)
        << "every pop-up's Append to Scratchpad adds its line";
    Print("before:", before);
    Print("after 10 rounds:", settled);
    Print("after 1000:", end);
    fs::current_path(previous);

    EXPECT_EQ(end.descriptors, settled.descriptors);
    EXPECT_EQ(end.descriptors, before.descriptors) << "a descriptor outlived its command";
    EXPECT_EQ(end.windows, before.windows) << "a closed dialog or menu left a window";
    EXPECT_EQ(end.timers, before.timers) << "a closed dialog or menu left a timer";
    // The list's back buffer (a bitmap in a memory context) is made at the
    // first paint and kept: compared from the first rounds on.
    EXPECT_EQ(end.menus, settled.menus);
    EXPECT_EQ(end.drawingObjects, settled.drawingObjects);
    EXPECT_EQ(end.contexts, settled.contexts);
    if (kMemoryIsMeasurable) {
        EXPECT_LE(end.heapBytes - settled.heapBytes, kHeapSettlingBytes)
            << "memory held on after its command";
    }
}

}  // namespace
}  // namespace wf::test
