// The File menu before it opens: the Scratchpad entry follows the
// dictionary, its four entries follow the scratchpad file, nothing changes
// during a scan, and any menu opening ends a pen stroke in the list.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/scan_state.h"
#include "core/search_options.h"
#include "platform/menus/menu.h"
#include "platform/windows/message_queue.h"
#include "platform/windows/messages.h"
#include "resources/command_ids.h"
#include "settings/program_paths.h"
#include "shell/main_menu_bar.h"
#include "tests/shell/main_menu_bar_probe.h"
#include "tests/shell/main_window_fixture.h"
#include "tests/support/temp_dir.h"
#include "view/view_state.h"

namespace wf::test {
namespace {

constexpr int kScratchpadCommands[] = {kCreateScratchpadCommand, kShowScratchpadCommand,
                                       kClearScratchpadCommand, kDeleteScratchpadCommand};

// True means enabled. The five states are compared as a whole, so a failure prints all of them
// together.
struct Entries {
    bool scratchpadMenu;  // position 4 of the File menu
    bool create;
    bool show;
    bool clear;
    bool remove;
    friend bool operator==(const Entries&, const Entries&) = default;
};

std::ostream& operator<<(std::ostream& out, const Entries& e) {
    return out << "{menu " << e.scratchpadMenu << ", create " << e.create << ", show " << e.show
               << ", clear " << e.clear << ", delete " << e.remove << "}";
}

// The flags decide whether the item is a position or a command id.
bool Enabled(HMENU menu, UINT item, UINT flags) {
    return (GetMenuState(menu, item, flags) & MF_GRAYED) == 0;
}

Entries ReadEntries() {
    const HMENU file = FileMenuOfBar();
    const HMENU pad = GetSubMenu(file, kScratchpadMenuPosition);
    return {Enabled(file, kScratchpadMenuPosition, MF_BYPOSITION),
            Enabled(pad, kCreateScratchpadCommand, MF_BYCOMMAND),
            Enabled(pad, kShowScratchpadCommand, MF_BYCOMMAND),
            Enabled(pad, kClearScratchpadCommand, MF_BYCOMMAND),
            Enabled(pad, kDeleteScratchpadCommand, MF_BYCOMMAND)};
}

// Every entry greyed, so that a test sees what the handler enabled.
void GreyEverything() {
    const HMENU file = FileMenuOfBar();
    // Greyed by position, as the entry opens a sub-menu. The four commands below are greyed
    // through the File menu too, because a search by command also looks into sub-menus.
    EnableMenuItem(file, kScratchpadMenuPosition, MF_BYPOSITION | MF_GRAYED);
    for (int command : kScratchpadCommands) {
        EnableMenuItem(file, static_cast<UINT>(command), MF_BYCOMMAND | MF_GRAYED);
    }
}

// What Prepare sets up. Missing only sets the flag, and NoScratchpadName only empties the path;
// the dictionary file is written in either case.
enum class Dictionary { Missing, Present, PresentWithScratchpad, NoScratchpadName };

// The name becomes the end of the test's name, so it must be unique and hold only letters, digits
// or underscores.
struct PopupCase {
    const char* name;
    Dictionary dictionary;
    bool scanning;
    Entries expected;
};

class MenuPopupTest : public MainWindowTest, public ::testing::WithParamInterface<PopupCase> {
  protected:
    void Prepare(Dictionary dictionary) {
        // Comes first because it fills DictionaryPath, which the last case empties again.
        UseDictionary("Haus :: house\n");
        switch (dictionary) {
            case Dictionary::Missing:
                // The file exists all the same, so the greyed menu expected for this case shows
                // that the handler goes by the flag and not by the disk.
                AppFlags |= kNoDictionary;
                break;
            case Dictionary::Present:
                break;
            case Dictionary::PresentWithScratchpad:
                // The scratchpad's name is the dictionary's with "_pad" before the extension:
                // dictionary.txt gives dictionary_pad.txt.
                WriteFileBytes(*folder_ / "dictionary_pad.txt", "Haus :: house\r\n");
                break;
            case Dictionary::NoScratchpadName:
                // The flag for a missing dictionary stays clear, so the Scratchpad entry itself is
                // enabled while all four commands under it stay grey.
                DictionaryPath[0] = 0;  // no path, so no scratchpad name
                break;
        }
    }

    void OpenMenu(HMENU menu) {
        // Sends just the message that precedes a menu's opening; no menu appears. SendMessage
        // returns after the handler has run, so the entries can be read at once.
        SendMessage(window_, WM_INITMENUPOPUP, static_cast<WPARAM>(menu.ToParam()), 0);
    }
};

TEST_P(MenuPopupTest, ScratchpadEntriesFollowDictionaryAndFile) {
    const PopupCase& c = GetParam();
    CreateMainWindow();
    Prepare(c.dictionary);
    // Must come after the window exists and before the menu opens, or states left from the
    // creation could pass for the handler's work.
    GreyEverything();
    ScanState = c.scanning ? kScanRunning : kScanIdle;
    OpenMenu(FileMenuOfBar());
    // The handler has finished by now. The state is put back before the comparison, so a failure
    // cannot leave a scan marked as running.
    ScanState = kScanIdle;
    EXPECT_EQ(ReadEntries(), c.expected);
}

// Also the state GreyEverything leaves behind, so in the scan case it shows that the handler
// enabled nothing.
constexpr Entries kAllGreyed{false, false, false, false, false};

// With a scratchpad name, Create and the other three commands exclude each other: without the file
// only Create is enabled, with it only Show, Clear and Delete. Without a name none of the four is.
INSTANTIATE_TEST_SUITE_P(
    Cases, MenuPopupTest,
    ::testing::Values(PopupCase{"NoDictionary", Dictionary::Missing, false, kAllGreyed},
                      PopupCase{"NoScratchpadFile",
                                Dictionary::Present,
                                false,
                                {true, true, false, false, false}},
                      PopupCase{"ScratchpadFile",
                                Dictionary::PresentWithScratchpad,
                                false,
                                {true, false, true, true, true}},
                      PopupCase{"NoScratchpadName",
                                Dictionary::NoScratchpadName,
                                false,
                                {true, false, false, false, false}},
                      PopupCase{"DuringScan", Dictionary::PresentWithScratchpad, true, kAllGreyed}),
    [](const auto& info) { return std::string(info.param.name); });

// GreyEverything is not called here, so each opening starts from what the previous one left. That
// shows the handler also greys entries, which the cases above cannot tell from entries left
// untouched.
TEST_F(MenuPopupTest, EnabledEntriesAreGreyedAgainWhenTheStateChanges) {
    CreateMainWindow();
    Prepare(Dictionary::PresentWithScratchpad);
    OpenMenu(FileMenuOfBar());
    EXPECT_EQ(ReadEntries(), (Entries{true, false, true, true, true}));
    std::filesystem::remove(*folder_ / "dictionary_pad.txt");
    OpenMenu(FileMenuOfBar());
    EXPECT_EQ(ReadEntries(), (Entries{true, true, false, false, false}));
    AppFlags |= kNoDictionary;
    OpenMenu(FileMenuOfBar());
    EXPECT_FALSE(ReadEntries().scratchpadMenu);
}

// Sub-menus have no position 4: they leave the File menu alone, but they
// end a pen stroke all the same, as does the File menu during a scan.
TEST_F(MenuPopupTest, EveryMenuEndsAPenStroke) {
    CreateMainWindow();
    Prepare(Dictionary::Present);
    const HMENU file = FileMenuOfBar();
    // The positions of the File menu that open sub-menus: Help, Scratchpad and Export.
    for (int position : {0, 4, 6}) {
        GreyEverything();
        // Set anew in each round, because the handler overwrites x with kNoStroke. Only x marks
        // the end of a stroke; y must keep its 60.
        TapPoint = Point{40, 60};
        OpenMenu(GetSubMenu(file, position));
        EXPECT_EQ(TapPoint.x, kNoStroke) << position;
        EXPECT_EQ(TapPoint.y, 60) << position;
        // Holds for the Scratchpad sub-menu as well: its commands are updated when the File menu
        // opens, not when it opens itself.
        EXPECT_EQ(ReadEntries(), kAllGreyed) << position;
    }
    TapPoint = Point{40, 60};
    ScanState = kScanRunning;
    OpenMenu(file);
    ScanState = kScanIdle;
    EXPECT_EQ(TapPoint.x, kNoStroke);
}

}  // namespace
}  // namespace wf::test
