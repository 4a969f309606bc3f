// A search in the real program, in an SDL2 window under Xvfb, driven with
// xdotool as a person would: the dialog at start-up, an expression typed
// and confirmed, the list compared with wordferret-search's hits, a word
// taken from the list into the dialog by Enter, the editing keys of the
// search field, and a long list scrolled by the wheel and by Page Down.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/desktop_screenshot.h"
#include "tests/support/desktop_session.h"
#include "tests/support/process_runner.h"
#include "tests/support/temp_dir.h"

namespace wf::test {
namespace {

namespace fs = std::filesystem;

constexpr int kListGrey = 222;

// The list lies below the status line and above the menu bar, left of the
// scroll bar.
constexpr int kListTop = 22;
constexpr int kListBottomMargin = 40;
constexpr int kScrollBarMargin = 20;

// Hits have alternating backgrounds: the number of background runs down to
// the last row with text is the number of hits shown.
int HitBands(const Screenshot& shot, const WindowArea& w) {
    const int sampleX = w.x + w.width - kScrollBarMargin - 4;
    int lastText = -1;
    for (int y = w.y + kListTop; y < w.y + w.height - kListBottomMargin; ++y) {
        for (int x = w.x + 2; x < sampleX; ++x) {
            if (shot.Dark(x, y)) {
                lastText = y;
                break;
            }
        }
    }
    int bands = 0;
    bool grey = false;
    for (int y = w.y + kListTop; y <= lastText; ++y) {
        const bool rowGrey = shot.Is(sampleX, y, kListGrey, kListGrey, kListGrey);
        if (bands == 0 || rowGrey != grey) {
            ++bands;
            grey = rowGrey;
        }
    }
    return bands;
}

bool ListRowsEqual(const Screenshot& a, int rowA, const Screenshot& b, int rowB,
                   const WindowArea& w) {
    for (int x = w.x; x < w.x + w.width - kScrollBarMargin; ++x) {
        const unsigned char* pa = a.At(x, rowA);
        const unsigned char* pb = b.At(x, rowB);
        if (pa[0] != pb[0] || pa[1] != pb[1] || pa[2] != pb[2]) {
            return false;
        }
    }
    return true;
}

// By how many pixels the list moved up from `before` to `after`: the
// smallest shift for which the rows of `after` are the rows of `before`
// further down; -1 when no shift explains the change, 0 when nothing moved.
int ListShift(const Screenshot& before, const Screenshot& after, const WindowArea& w) {
    const int top = w.y + kListTop + 2;
    const int bottom = w.y + w.height - kListBottomMargin;
    constexpr int kLeastOverlap = 20;
    for (int shift = 0; shift < bottom - top - kLeastOverlap; ++shift) {
        bool same = true;
        for (int y = top; y + shift < bottom && same; ++y) {
            same = ListRowsEqual(after, y, before, y + shift, w);
        }
        if (same) {
            return shift;
        }
    }
    return -1;
}

std::string SearchCount(const fs::path& settings, const std::string& expression) {
    const ProcessResult result = RunProcess(
        WF_WORDFERRET_SEARCH_PROGRAM, {"--settings", settings.string(), "--count", expression});
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    return result.out.substr(0, result.out.find('\n'));
}

TEST(DesktopSearchTest, SearchDialogAtStartUpFillsTheListWhichScrolls) {
    const std::string missing = FirstMissingDesktopProgram({"xclip"});
    if (!missing.empty()) {
        GTEST_SKIP() << missing << " is not installed";
    }
    DesktopFolder folder;
    const fs::path settings = WriteSampleSettings(folder.Path(), "MaxHits=200\nFontSize=12\n");
    const fs::path out = fs::path(WF_SCREENSHOT_DIR) / "desktop_search";
    const auto file = [&out](const std::string& name) { return Beside(out, name); };
    ASSERT_EQ(RunDesktopScript(WF_TEST_DATA_DIR "/desktop_search_run.sh",
                               {WF_WORDFERRET_PROGRAM, settings.string(), out.string()}),
              0)
        << FailedStep(out);
    const WindowArea window = ReadWindowArea(file("geometry"));
    ASSERT_GT(window.width, 100);
    ASSERT_GT(window.height, 200);

    Screenshot start;
    Screenshot hits;
    Screenshot dialog;
    ASSERT_TRUE(LoadScreenshot(file("start.png"), &start));
    ASSERT_TRUE(LoadScreenshot(file("hits.png"), &hits));
    ASSERT_TRUE(LoadScreenshot(file("dialog.png"), &dialog));

    // The profile asks for the dialog at start-up; confirming closes it.
    EXPECT_GT(PixelsOfColour(start, kCaptionBlue), 2000) << "no search dialog at start-up";
    EXPECT_EQ(PixelsOfColour(hits, kCaptionBlue), 0);
    EXPECT_EQ(std::to_string(HitBands(hits, window)), SearchCount(settings, "haus"));

    // Enter with a selection opens the dialog with the selected text.
    EXPECT_GT(PixelsOfColour(dialog, kCaptionBlue), 2000) << "Enter did not open the dialog";
    const std::string selection = ReadFileBytes(file("selection.txt"));
    ASSERT_FALSE(selection.empty());
    EXPECT_NE(std::string("house").find(selection), std::string::npos) << selection;
    // The drag ended past the end of the line: for the field the line end
    // is a blank.
    EXPECT_EQ(ReadFileBytes(file("field.txt")), selection + " ");

    // The field's editing keys, as on any desktop.
    EXPECT_EQ(ReadFileBytes(file("edited.txt")), "boOot");
    EXPECT_EQ(ReadFileBytes(file("cut.txt")), "ot");
    EXPECT_EQ(ReadFileBytes(file("pasted.txt")), "boOotot");

    // A notch of the wheel moves the list three rows. Page Down shows rows
    // none of which were in view; a notch back up brings the last three of
    // them back, so the page was a whole number of rows, more than three.
    Screenshot list;
    Screenshot wheel;
    Screenshot page;
    Screenshot back;
    ASSERT_TRUE(LoadScreenshot(file("long.png"), &list));
    ASSERT_TRUE(LoadScreenshot(file("wheel.png"), &wheel));
    ASSERT_TRUE(LoadScreenshot(file("pagedown.png"), &page));
    ASSERT_TRUE(LoadScreenshot(file("wheelup.png"), &back));
    const int wheelShift = ListShift(list, wheel, window);
    ASSERT_GT(wheelShift, 0);
    EXPECT_EQ(wheelShift % 3, 0) << wheelShift;
    const int row = wheelShift / 3;
    EXPECT_EQ(ListShift(wheel, page, window), -1);
    const int pageLessThree = ListShift(wheel, back, window);
    EXPECT_GT(pageLessThree, 0);
    EXPECT_EQ(pageLessThree % row, 0) << pageLessThree << " " << row;
    EXPECT_EQ(ListShift(back, page, window), wheelShift);
    std::printf("screenshots: %s.*.png\n", out.c_str());
}

}  // namespace
}  // namespace wf::test
