// The open-file and save-file dialogs over a temporary folder.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "controls_fixture.h"
#include "platform/backends/headless.h"
#include "platform/controls/list_box.h"
#include "platform/dialogs/file_dialog.h"
#include "platform/dialogs/folder_listing.h"
#include "platform/windows/message_queue.h"
#include "platform/windows/messages.h"
#include "platform/windows/window.h"
#include "tests/support/temp_dir.h"

namespace wf::test {
namespace {

// Runs the open and save dialogs over a small temporary folder and checks what they show, ask and
// write back. The dialog call does not return until the dialog closes, so each test first hands
// its taps and keys to Script, whose steps then run while the dialog is open. ScriptFinished
// afterwards shows that the dialog did not close before the last step. The fixture's OPENFILENAME
// carries settings in and results out, and the last test checks the filter parsing and matching
// without a window.
constexpr char16_t kFilters[] =
    u"Text Files (*.txt)\0*.txt\0LingoPad Files (*.tdb)\0*.tdb\0All Files (*.*)\0*.*\0";

class FileDialogTest : public ControlsTest {
  protected:
    void SetUp() override {
        ControlsTest::SetUp();
        WriteFileBytes(dir_ / "de-en.txt", "a");
        // The upper-case extension shows that the *.txt filter ignores case, and the name shows
        // that sorting puts it behind the lower-case ones.
        WriteFileBytes(dir_ / "Zulu.TXT", "b");
        WriteFileBytes(dir_ / "lexicon.tdb", "c");
        std::filesystem::create_directory(dir_ / "sub");
        WriteFileBytes(dir_ / "sub" / "inner.txt", "d");
        folder_ = WidePath(dir_.Path());
        ofn_.hwndOwner = parent_;
        ofn_.lpstrFilter = kFilters;
        // The structure holds bare pointers into file_ and folder_. Both are members so that they
        // outlive the dialog call, and folder_ must not be changed once its c_str() has been
        // taken.
        ofn_.lpstrFile = file_.data();
        ofn_.nMaxFile = static_cast<std::uint32_t>(file_.size());
        ofn_.lpstrInitialDir = folder_.c_str();
        ofn_.lpstrTitle = u"Add Dictionary";
    }
    // The list's entries as shown.
    static std::vector<std::u16string> Entries() {
        const HWND list = Item(kFileDialogListId);
        std::vector<std::u16string> out;
        const int n = static_cast<int>(SendMessage(list, LB_GETCOUNT, 0, 0));
        for (int i = 0; i < n; ++i) {
            // LB_GETTEXT is given no buffer size, so entries must stay below 256 units including
            // the final null.
            char16_t text[256];
            SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
            out.emplace_back(text);
        }
        return out;
    }
    static Point Entry(int index) {
        const HWND list = Item(kFileDialogListId);
        Rect r;
        GetWindowRect(list, &r);
        const int h = static_cast<int>(SendMessage(list, LB_GETITEMHEIGHT, 0, 0));
        // Aims at the middle of a row, past the list's one-pixel frame. No scroll position is
        // taken into account, so the index is right only while the list shows its top. In the
        // start folder 0 is "../", 1 is "sub/" and 2 is "de-en.txt".
        return {r.left + 20, r.top + 1 + index * h + h / 2};
    }
    static void TypeName(const char16_t* name) {
        InjectTap(At(Item(kFileDialogNameId)));
        // Selecting everything first makes the typed name replace whatever the field already
        // holds, such as a name refused a step earlier.
        InjectKeyDown(VK_CONTROL);
        InjectKeyPress('A');
        InjectKeyUp(VK_CONTROL);
        InjectText(name);
    }
    std::u16string Under(const char* name) { return WidePath(dir_ / name); }

    TempDir dir_;
    std::u16string folder_;
    std::array<char16_t, 260> file_{};
    OPENFILENAME ofn_;
};

TEST_F(FileDialogTest, TheFolderViewListsSubFoldersThenMatchingFiles) {
    std::vector<std::u16string> first;
    std::vector<std::u16string> all;
    Script({[&] {
                first = Entries();
                EXPECT_FALSE(IsWindowVisible(Item(kFileDialogReadOnlyId)));
                InjectTap(At(Item(kFileDialogTypeId)));
            },
            [&] { InjectKeyPress(VK_DOWN); }, [&] { InjectKeyPress(VK_DOWN); },
            [&] { InjectKeyPress(VK_RETURN); },  // "All Files (*.*)"
            [&] {
                all = Entries();
                InjectKeyPress(VK_ESCAPE);
            }});
    ofn_.flags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
    EXPECT_FALSE(GetOpenFileName(&ofn_));
    EXPECT_TRUE(ScriptFinished());
    EXPECT_EQ(first, (std::vector<std::u16string>{u"../", u"sub/", u"de-en.txt", u"Zulu.TXT"}));
    EXPECT_EQ(all, (std::vector<std::u16string>{u"../", u"sub/", u"de-en.txt", u"lexicon.tdb",
                                                u"Zulu.TXT"}));
    // The chosen filter is reported even though the dialog was cancelled. The index counts from 1,
    // so the third filter is 3.
    EXPECT_EQ(ofn_.nFilterIndex, 3u);
}

TEST_F(FileDialogTest, ChoosingAFileReturnsItsFullPath) {
    Script({[] { InjectTap(Entry(2)); },  // de-en.txt
            [] { InjectTap(At(Item(IDOK))); }});
    ofn_.flags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
    ASSERT_TRUE(GetOpenFileName(&ofn_));
    EXPECT_TRUE(ScriptFinished());
    EXPECT_EQ(std::u16string(file_.data()), Under("de-en.txt"));
    // Both offsets count from the start of the returned path: one to the first unit of the file
    // name, the other to the unit after the dot.
    EXPECT_EQ(std::u16string(file_.data() + ofn_.nFileOffset), u"de-en.txt");
    EXPECT_EQ(std::u16string(file_.data() + ofn_.nFileExtension), u"txt");
}

TEST_F(FileDialogTest, DoubleTappingAFolderEntersItAndAFileConfirms) {
    std::vector<std::u16string> inside;
    // Two taps on the same row enter the folder. The next tap falls on the same spot, now
    // "inner.txt", and must count as the first of a new pair: if it confirmed at once, the last
    // step would never run.
    Script({[] { InjectTap(Entry(1)); }, [] { InjectTap(Entry(1)); },  // sub/
            [&] {
                inside = Entries();
                InjectTap(Entry(1));
            },
            [] { InjectTap(Entry(1)); }});  // inner.txt
    ofn_.flags = OFN_FILEMUSTEXIST;
    ASSERT_TRUE(GetOpenFileName(&ofn_));
    EXPECT_TRUE(ScriptFinished());
    EXPECT_EQ(inside, (std::vector<std::u16string>{u"../", u"inner.txt"}));
    EXPECT_EQ(std::u16string(file_.data()), WidePath(dir_ / "sub" / "inner.txt"));
}

TEST_F(FileDialogTest, CancelReportsACancel) {
    Script({[] { InjectTap(At(Item(IDCANCEL))); }});
    EXPECT_FALSE(GetOpenFileName(&ofn_));
    EXPECT_TRUE(ScriptFinished());
    EXPECT_EQ(file_[0], 0);
    // The owner is disabled while the dialog is open and has to take input again once it returns.
    EXPECT_TRUE(IsWindowEnabled(parent_));
}

TEST_F(FileDialogTest, AMissingFileIsRefusedWhenItMustExist) {
    std::u16string refusalCaption;
    Script({[] {
                TypeName(u"missing.txt");
                InjectKeyPress(VK_RETURN);
            },
            [&] {
                // The message is now the active window, and Item finds the controls of that
                // window, so the dialog's list can't be found until the message is closed.
                const HWND box = GetActiveWindow();
                EXPECT_FALSE(Item(kFileDialogListId));  // a message, not the dialog
                refusalCaption = TextOf(box);
                InjectKeyPress(VK_RETURN);  // OK on the message
            },
            [] { InjectTap(At(Item(IDCANCEL))); }});
    ofn_.flags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
    EXPECT_FALSE(GetOpenFileName(&ofn_));
    EXPECT_TRUE(ScriptFinished());
    EXPECT_EQ(refusalCaption, u"Add Dictionary");
}

TEST_F(FileDialogTest, ReplacingAFileAsksFirstAndNoKeepsTheDialogOpen) {
    int questions = 0;
    Script({[] {
                TypeName(u"de-en.txt");
                InjectKeyPress(VK_RETURN);
            },
            [&] {
                ++questions;
                EXPECT_TRUE(Item(IDNO));
                InjectTap(At(Item(IDNO)));
            },
            [] { InjectKeyPress(VK_RETURN); },  // OK again: asks again
            [&] {
                ++questions;
                EXPECT_TRUE(Item(IDYES));
                InjectTap(At(Item(IDYES)));
            }});
    ofn_.lpstrTitle = u"Export as CSV";
    ofn_.flags = OFN_PATHMUSTEXIST | OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY;
    ASSERT_TRUE(GetSaveFileName(&ofn_));
    EXPECT_TRUE(ScriptFinished());
    EXPECT_EQ(questions, 2);
    EXPECT_EQ(std::u16string(file_.data()), Under("de-en.txt"));
}

TEST_F(FileDialogTest, ANameWithAFinalDotAsksBeforeReplacingTheFileWithoutIt) {
    int questions = 0;
    Script({[] {
                // The existence check has to look for "de-en.txt", the name without the final dot,
                // or the file would be replaced without a question. The returned path still
                // carries the dot as typed.
                TypeName(u"de-en.txt.");
                InjectKeyPress(VK_RETURN);
            },
            [&] {
                questions += Item(IDYES) ? 1 : 0;
                InjectTap(At(Item(IDYES)));
            }});
    ofn_.flags = OFN_PATHMUSTEXIST | OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY;
    ASSERT_TRUE(GetSaveFileName(&ofn_));
    EXPECT_TRUE(ScriptFinished());
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(std::u16string(file_.data()), Under("de-en.txt."));  // the caller drops the dot
}

TEST_F(FileDialogTest, SavingANewNameNeedsNoQuestionButAnExistingFolder) {
    Script({[] {
                // A name may contain a folder part. This one points to a folder that does not
                // exist, which OFN_PATHMUSTEXIST refuses.
                TypeName(u"nowhere/out.csv");
                InjectKeyPress(VK_RETURN);
            },
            [] {
                EXPECT_FALSE(Item(kFileDialogListId));
                InjectKeyPress(VK_RETURN);  // OK on "the folder does not exist"
            },
            [] {
                // No step answers a question here. If the dialog asked one it would stay open, so
                // the successful return shows that it did not.
                TypeName(u"out.csv.");
                InjectKeyPress(VK_RETURN);
            }});
    ofn_.flags = OFN_PATHMUSTEXIST | OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY;
    ASSERT_TRUE(GetSaveFileName(&ofn_));
    EXPECT_TRUE(ScriptFinished());
    EXPECT_EQ(std::u16string(file_.data()), Under("out.csv."));  // no extension is added
}

TEST_F(FileDialogTest, APathLongerThanTheRoomCountsAsACancel) {
    // The name "de-en.txt" alone has 9 units, so no full path to it can fit in 8. The choice is
    // accepted in the dialog, but the call returns false and leaves the buffer empty instead of
    // cutting the path short.
    ofn_.nMaxFile = 8;
    Script({[] { InjectTap(Entry(2)); }, [] { InjectKeyPress(VK_RETURN); }});
    ofn_.flags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
    EXPECT_FALSE(GetOpenFileName(&ofn_));
    EXPECT_TRUE(ScriptFinished());
    EXPECT_EQ(file_[0], 0);
}

TEST_F(FileDialogTest, TheReadOnlyChoiceIsReportedWhenShown) {
    Script({[] {
                EXPECT_TRUE(IsWindowVisible(Item(kFileDialogReadOnlyId)));
                // Taps near the left end of the control, a tenth of the way across. The tick is
                // set before the file is chosen, and comes back in the same flags field that
                // carried the options in.
                InjectTap(At(Item(kFileDialogReadOnlyId), 0.1));
                InjectTap(Entry(2));
            },
            [] { InjectKeyPress(VK_RETURN); }});
    ofn_.flags = OFN_FILEMUSTEXIST;
    ASSERT_TRUE(GetOpenFileName(&ofn_));
    EXPECT_TRUE(ScriptFinished());
    EXPECT_NE(ofn_.flags & OFN_READONLY, 0u);
}

TEST(FileFilterTest, FilterListsAndPatterns) {
    const auto filters = ParseFilterList(kFilters);
    ASSERT_EQ(filters.size(), 3u);
    EXPECT_EQ(filters[1].description, u"LingoPad Files (*.tdb)");
    EXPECT_EQ(filters[1].pattern, u"*.tdb");
    EXPECT_TRUE(ParseFilterList(nullptr).empty());
    // The literal's own null follows the written one, so the parser finds an empty string where
    // the pattern should be and drops the entry.
    EXPECT_EQ(ParseFilterList(u"Lonely\0").size(), 0u);  // a description without pattern

    struct Case {
        const char* name;
        const char16_t* pattern;
        bool match;
    };
    // A pattern must cover the whole name, so *.htm does not take "a.html". *.* also takes a name
    // without a dot, and a blank after the semicolon is not part of the next pattern.
    const Case cases[] = {
        {"de-en.txt", u"*.txt", true},    {"DE-EN.TXT", u"*.txt", true},
        {"de-en.txt", u"*.tdb", false},   {"README", u"*.*", true},
        {"a.htm", u"*.txt;*.htm", true},  {"a.html", u"*.htm", false},
        {"x.csv", u"*.txt; *.csv", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MatchesFilter(c.name, c.pattern), c.match) << c.name;
    }
}

}  // namespace
}  // namespace wf::test
