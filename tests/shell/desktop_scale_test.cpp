// One scale for the whole window, whatever its size: the real program in an
// SDL2 window under Xvfb, resized with xdotool. The menu bar's text, a
// hit's text and the search dialog measure the same in pixels before and
// after, and a hit that wrapped in the narrow window takes one row per line
// in the wide one (or the other way round) without a new search.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "tests/support/desktop_screenshot.h"
#include "tests/support/desktop_session.h"
#include "tests/support/process_runner.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/temp_dir.h"

namespace wf::test {
namespace {

namespace fs = std::filesystem;

// Every line holds "haus"; the second hit's first line is about 90 units
// long, which wraps at 480 pixels in the 12-pixel test font but fits at 800.
const char kDictionary[] =
    "Haus {n} :: house\n"
    "Hausboot eins zwei drei vier fuenf sechs sieben acht neun zehn elf zwoelf dreizehn "
    "vierzehn :: houseboat\n"
    "Haustuer :: front door\n"
    "Rathaus :: town hall\n";

// A run of rows [top, bottom) of the screenshot.
struct Band {
    int top = 0;
    int bottom = 0;
    int Height() const { return bottom - top; }
};

bool IsGrey(const Screenshot& shot, int x, int y, int level) {
    return shot.Is(x, y, level, level, level);
}

// The rows with dark pixels in columns [left, right) of `rows`: the text's
// height there.
int TextHeight(const Screenshot& shot, int left, int right, Band rows) {
    int top = -1;
    int bottom = -1;
    for (int y = rows.top; y < rows.bottom; ++y) {
        for (int x = left; x < right; ++x) {
            if (shot.Dark(x, y)) {
                top = top < 0 ? y : top;
                bottom = y + 1;
                break;
            }
        }
    }
    return top < 0 ? 0 : bottom - top;
}

// What the test measures in one window.
struct Measures {
    int menuBar = 0;      // the bar's height
    int menuText = 0;     // its text's height
    int rowHeight = 0;    // a list row (the short third hit's two rows halved)
    int hitText = 0;      // the text's height in the first row of the second hit
    int secondHit = 0;    // the second hit's rows together, in pixels
    int caption = 0;      // the search dialog's caption strip
    int dialogWidth = 0;  // the dialog's width along its caption
};

void MeasureList(const Screenshot& shot, const WindowArea& w, Measures* m) {
    // The menu bar: the light grey rows up from the window's bottom.
    const int barX = w.x + w.width - 20;
    int y = w.y + w.height - 1;
    while (y > w.y && IsGrey(shot, barX, y, 0xE0)) {
        --y;
    }
    const Band bar{y + 1, w.y + w.height};
    m->menuBar = bar.Height();
    m->menuText = TextHeight(shot, w.x, w.x + w.width / 2, bar);

    // The hits: white and grey (222) bands, the second and fourth hit grey.
    std::vector<Band> grey;
    const int x = w.x + 2;
    for (int row = w.y; row < bar.top; ++row) {
        if (!IsGrey(shot, x, row, 222)) {
            continue;
        }
        if (grey.empty() || grey.back().bottom != row) {
            grey.push_back({row, row});
        }
        grey.back().bottom = row + 1;
    }
    if (grey.size() < 2) {
        ADD_FAILURE() << "no two grey hits in the list";
        return;
    }
    m->rowHeight = (grey[1].top - grey[0].bottom) / 2;
    m->secondHit = grey[0].Height();
    m->hitText =
        TextHeight(shot, w.x, w.x + w.width - 20, {grey[0].top, grey[0].top + m->rowHeight});
}

bool IsCaptionBlue(const Screenshot& shot, int x, int y) {
    return shot.Is(x, y, kCaptionBlue[0], kCaptionBlue[1], kCaptionBlue[2]);
}

// The caption strip: the rows that are mostly caption blue; along its
// bottom row, below the title, it is as wide as the dialog inside its frame.
void MeasureDialog(const Screenshot& shot, const WindowArea& w, Measures* m) {
    int top = -1;
    int bottom = -1;
    int width = 0;
    for (int y = w.y; y < w.y + w.height; ++y) {
        int blue = 0;
        for (int x = w.x; x < w.x + w.width; ++x) {
            blue += IsCaptionBlue(shot, x, y) ? 1 : 0;
        }
        if (blue > 20) {
            top = top < 0 ? y : top;
            bottom = y + 1;
            width = blue;
        } else if (top >= 0) {
            break;
        }
    }
    if (top < 0) {
        ADD_FAILURE() << "no dialog caption";
        return;
    }
    m->caption = bottom - top;
    m->dialogWidth = width;
}

Measures Measure(const fs::path& out, const std::string& when) {
    Measures m;
    const WindowArea w = ReadWindowArea(Beside(out, "geometry-" + when));
    Screenshot list;
    Screenshot dialog;
    if (!LoadScreenshot(Beside(out, "list-" + when + ".png"), &list) ||
        !LoadScreenshot(Beside(out, "dialog-" + when + ".png"), &dialog)) {
        ADD_FAILURE() << "no screenshots " << when;
        return m;
    }
    MeasureList(list, w, &m);
    MeasureDialog(dialog, w, &m);
    return m;
}

struct ScaleCase {
    const char* name;
    const char* zoom;
    const char* screen;  // the size the program starts with
    int width;           // what xdotool makes of its window
    int height;
    int zoomFactor;
    bool widened;
};

void PrintTo(const ScaleCase& c, std::ostream* os) {
    *os << c.name;
}

class DesktopScaleTest : public ::testing::TestWithParam<ScaleCase> {
  protected:
    void SetUp() override {
        const std::string missing = FirstMissingDesktopProgram();
        if (!missing.empty()) {
            GTEST_SKIP() << missing << " is not installed";
        }
        setenv("LC_ALL", "en_US.UTF-8", 1);
    }
    DesktopFolder folder_;
};

TEST_P(DesktopScaleTest, SizesStayAndTheListFollowsTheWidth) {
    const ScaleCase& c = GetParam();
    const fs::path dictionary = folder_ / "de-en.txt";
    WriteFileBytes(dictionary, kDictionary);
    const fs::path settings = folder_ / "wordferret.ini";
    WriteFileBytes(settings, "#!UTF-8\n[German - English]\nDataBase=" + dictionary.string() +
                                 "\nOpenDialog=0\nFontSize=12\nMaxHits=100\n");
    ScopedEnvironment environment;
    environment.Set("WF_ZOOM", c.zoom);
    environment.Set("WF_SCREEN_SIZE", c.screen);
    environment.Set("WF_DISPLAY_SIZE", "2000x1600");
    const fs::path out = fs::path(WF_SCREENSHOT_DIR) / (std::string("desktop_scale_") + c.name);
    ASSERT_EQ(RunDesktopScript(WF_TEST_DATA_DIR "/desktop_scale_run.sh",
                               {WF_WORDFERRET_PROGRAM, settings.string(), out.string(),
                                std::to_string(c.width), std::to_string(c.height)}),
              0)
        << FailedStep(out);

    const Measures before = Measure(out, "before");
    const Measures after = Measure(out, "after");
    // The test font's glyphs fill rows 1-10 of a 12-pixel cell.
    EXPECT_EQ(before.rowHeight, 12 * c.zoomFactor);
    EXPECT_EQ(before.hitText, 10 * c.zoomFactor);
    EXPECT_GT(before.menuText, 4 * c.zoomFactor);
    EXPECT_GT(before.caption, 8 * c.zoomFactor);
    for (const auto& [name, a, b] : std::vector<std::tuple<const char*, int, int>>{
             {"menu bar", before.menuBar, after.menuBar},
             {"menu bar text", before.menuText, after.menuText},
             {"list row", before.rowHeight, after.rowHeight},
             {"hit text", before.hitText, after.hitText},
             {"dialog caption", before.caption, after.caption},
             {"dialog width", before.dialogWidth, after.dialogWidth}}) {
        EXPECT_NEAR(a, b, 1) << name;
    }
    // Each of the second hit's two lines on a row of its own in the wide
    // window; the first line over more rows in the narrow one.
    const Measures& wide = c.widened ? after : before;
    const Measures& narrow = c.widened ? before : after;
    EXPECT_EQ(wide.secondHit, 2 * wide.rowHeight);
    EXPECT_GT(narrow.secondHit, 2 * narrow.rowHeight);
    std::printf("screenshots: %s.*.png\n", out.c_str());
}

const ScaleCase kScaleCases[] = {
    {"handheld_size_widened", "1", "480x640", 1280, 1024, 1, true},
    {"desktop_size_narrowed", "1", "1280x1024", 480, 640, 1, false},
    {"zoom_two_widened", "2", "480x640", 1600, 1200, 2, true},
};

INSTANTIATE_TEST_SUITE_P(Windows, DesktopScaleTest, ::testing::ValuesIn(kScaleCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wf::test
