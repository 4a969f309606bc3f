// The Getting Started text in the result list: its lines and paragraphs in
// both languages, the download note only while the dictionary is missing,
// and what the window draws of it: the marked words semi-bold, no glyph
// and no gap for a mark toggle or a break opportunity.
#include "shell/getting_started.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/result_buffer.h"
#include "core/search_options.h"
#include "core/shared_buffers.h"
#include "platform/backends/headless.h"
#include "platform/drawing/color.h"
#include "platform/system/executable_path.h"
#include "platform/windows/message_queue.h"
#include "platform/windows/messages.h"
#include "platform/windows/window.h"
#include "resources/command_ids.h"
#include "settings/program_paths.h"
#include "shell/window_layout.h"
#include "tests/shell/main_window_fixture.h"
#include "tests/support/scoped_environment.h"
#include "texts/interface_texts.h"
#include "view/list_metrics.h"
#include "view/view_resources.h"
#include "view/view_state.h"

namespace wf::test {
namespace {

namespace fs = std::filesystem;

// The logical lines of ResultBuffer, each without its line end; soft row
// breaks read as the blanks they replaced.
std::vector<std::u16string> LogicalLines() {
    std::vector<std::u16string> lines(1);
    for (std::size_t i = 0; ResultBuffer[i] != 0; ++i) {
        const char16_t unit = ResultBuffer[i];
        if (unit == kLineEnd) {
            lines.emplace_back();
        } else {
            lines.back().push_back(unit == kSoftBreak ? u' ' : unit);
        }
    }
    EXPECT_TRUE(lines.back().empty()) << "the text ends with a line end";
    lines.pop_back();
    return lines;
}

// A paragraph line: flag 4, then the text.
std::u16string Text(const std::u16string& line) {
    EXPECT_FALSE(line.empty());
    EXPECT_EQ(line[0], kLineFlagBase);
    return line.substr(1);
}

// Checks the layout of heading, empty lines and paragraphs, and returns
// the paragraphs' texts.
std::vector<std::u16string> Paragraphs() {
    const std::vector<std::u16string> lines = LogicalLines();
    EXPECT_GE(lines.size(), 1u);
    EXPECT_EQ(lines[0], u"\x04\aWordferret\a");
    std::vector<std::u16string> paragraphs;
    for (std::size_t i = 1; i + 1 < lines.size(); i += 2) {
        EXPECT_EQ(lines[i], u"\x04 ") << "an empty line before paragraph " << i / 2 + 1;
        paragraphs.push_back(Text(lines[i + 1]));
    }
    EXPECT_EQ(lines.size() % 2, 1u);
    return paragraphs;
}

bool IsMarkedWord(const std::u16string& text, std::u16string_view word) {
    return text.find(u"\a" + std::u16string(word) + u"\a") != std::u16string::npos;
}

constexpr char16_t kIntroductionEnglish[] =
    u"This program scans a dictionary file for a search pattern entered by the user and "
    u"outputs all occurrences.";
constexpr char16_t kIntroductionGerman[] =
    u"Dieses Programm sucht einen eingegebenen Begriff in einer W\u00F6rterbuchdatei und "
    u"zeigt s\u00E4mtliche Eintr\u00E4ge an, die ihn beinhalten.";

class GettingStartedTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        SetExecutablePathForTests(WidePath(*folder_ / "wordferret").c_str());
    }
    void ShowHelp() {
        PostMessage(window_, WM_COMMAND, MAKEWPARAM(kGettingStartedCommand, 0), 0);
        RunUntilIdle();
    }
};

TEST_F(GettingStartedTest, WithTheDictionaryThreeParagraphsFollowTheHeading) {
    CreateMainWindow();
    UseDictionary("Haus :: house\n");
    ShowHelp();
    EXPECT_EQ(ResultFillPos, kFillGettingStarted);
    EXPECT_EQ(Status(), u"Help for Wordferret");
    const std::vector<std::u16string> paragraphs = Paragraphs();
    ASSERT_EQ(paragraphs.size(), 3u);
    EXPECT_EQ(paragraphs[0], kIntroductionEnglish);
    EXPECT_TRUE(paragraphs[1].starts_with(u"After tapping the \aSearch\a item"));
    EXPECT_TRUE(IsMarkedWord(paragraphs[1], u"Search Button"));
    EXPECT_TRUE(
        paragraphs[1].ends_with(u"tap the \aCancel\a item on the menu bar to abort the scan."));
    EXPECT_TRUE(
        paragraphs[2].starts_with(u"In the search dialog you can check the options "
                                  u"\aBeginning of Line\a, \aBeginning of Word\a"));
    EXPECT_TRUE(IsMarkedWord(paragraphs[2], u">>"));
    EXPECT_TRUE(IsMarkedWord(paragraphs[2], u"<<"));
    EXPECT_GT(RowCount, 7);
}

TEST_F(GettingStartedTest, WithoutTheDictionaryTheDownloadNoteComesSecond) {
    CreateMainWindow();
    AppFlags |= kNoDictionary;
    ShowHelp();
    const std::vector<std::u16string> paragraphs = Paragraphs();
    ASSERT_EQ(paragraphs.size(), 4u);
    EXPECT_EQ(paragraphs[0], kIntroductionEnglish);
    const std::u16string& note = paragraphs[1];
    EXPECT_TRUE(note.starts_with(u"\aPLEASE NOTE:\a ")) << ToUtf8(note);
    EXPECT_TRUE(IsMarkedWord(note, u"de-en.txt"));
    EXPECT_TRUE(IsMarkedWord(note, u"ReadMe.txt"));
    EXPECT_NE(note.find(u"trans-de-en"), std::u16string::npos);
    // The address and the folder are semi-bold; what is left of their break
    // opportunities after the layout, the text read without them, names the
    // folder this copy looks in.
    std::u16string plain;
    for (const char16_t unit : note) {
        if (unit != kBreakOpportunity) {
            plain.push_back(unit);
        }
    }
    EXPECT_TRUE(IsMarkedWord(plain, u"file:///usr/share/trans/de-en")) << ToUtf8(plain);
    EXPECT_TRUE(IsMarkedWord(plain, WidePath(folder_->Path()) + u"/")) << ToUtf8(plain);
    EXPECT_EQ(note.find(u"installed on this computer"), std::u16string::npos);
    EXPECT_TRUE(paragraphs[2].starts_with(u"After tapping"));
    EXPECT_TRUE(paragraphs[3].starts_with(u"In the search dialog"));
}

// The settings name a dictionary that was deleted: the note names that
// file, not the default one of the program folder.
TEST_F(GettingStartedTest, AMissingDictionaryOfTheSettingsIsNamed) {
    CreateMainWindow();
    const PathBuffer saved = DictionaryPath;
    const std::u16string gone = WidePath(folder_->Path()) + u"/gone/words.txt";
    gone.copy(DictionaryPath.data(), gone.size());
    DictionaryPath[gone.size()] = 0;
    AppFlags |= kNoDictionary;
    ShowHelp();
    const std::vector<std::u16string> paragraphs = Paragraphs();
    ASSERT_EQ(paragraphs.size(), 4u);
    std::u16string plain;
    for (const char16_t unit : paragraphs[1]) {
        if (unit != kBreakOpportunity) {
            plain.push_back(unit);
        }
    }
    EXPECT_TRUE(plain.starts_with(u"\aPLEASE NOTE:\a The dictionary file ")) << ToUtf8(plain);
    EXPECT_TRUE(IsMarkedWord(plain, gone)) << ToUtf8(plain);
    EXPECT_EQ(plain.find(u"de-en.txt"), std::u16string::npos) << ToUtf8(plain);
    DictionaryPath = saved;
}

TEST_F(GettingStartedTest, AfterALanguageSwitchTheParagraphsAreGerman) {
    CreateMainWindow();
    ShowHelp();
    ProfileFlags |= kGermanUi;
    AppFlags |= kNoDictionary;
    ShowHelp();
    EXPECT_EQ(Status(), u"Hilfe zu Wordferret");
    const std::vector<std::u16string> paragraphs = Paragraphs();
    ASSERT_EQ(paragraphs.size(), 4u);
    EXPECT_EQ(paragraphs[0], kIntroductionGerman);
    EXPECT_TRUE(paragraphs[1].starts_with(u"\aACHTUNG!\a ")) << ToUtf8(paragraphs[1]);
    EXPECT_TRUE(IsMarkedWord(paragraphs[1], u"LiesMich.txt"));
    EXPECT_TRUE(paragraphs[2].starts_with(
        u"Mittels des Men\u00FCeintrags \aSuchen\a kann der zu suchende Begriff"));
    EXPECT_TRUE(paragraphs[3].starts_with(u"Die Ergebnisliste kann u.U. sehr umfangreich"));
    EXPECT_TRUE(paragraphs[3].ends_with(u"letzteres nur in der Zielsprache."));
    EXPECT_TRUE(IsMarkedWord(paragraphs[3], u"<>"));
}

TEST_F(GettingStartedTest, TheDesktopLayoutDescribesItsSearchFieldInBothLanguages) {
    struct Case {
        bool german;
        std::u16string introduction;
        std::vector<std::u16string> searchWords;
        std::vector<std::u16string> optionWords;
    };
    const Case cases[] = {
        {false,
         kIntroductionEnglish,
         {u"search field", u"Return", u"As you type", u"Cancel"},
         {u"Beginning of Line", u"Errors", u">>"}},
        {true,
         kIntroductionGerman,
         {u"Suchfeld", u"Eingabetaste", u"Beim Tippen", u"Abbrechen"},
         {u"Zeilenanfang", u"Fehler", u"<<"}},
    };
    CreateMainWindow();
    DesktopLayout = true;
    for (const Case& c : cases) {
        ProfileFlags = c.german ? kGermanUi : 0;
        ShowHelp();
        const std::vector<std::u16string> paragraphs = Paragraphs();
        ASSERT_EQ(paragraphs.size(), 3u);
        EXPECT_EQ(paragraphs[0], c.introduction);
        for (const std::u16string& word : c.searchWords) {
            EXPECT_TRUE(IsMarkedWord(paragraphs[1], word)) << ToUtf8(word);
        }
        for (const std::u16string& word : c.optionWords) {
            EXPECT_TRUE(IsMarkedWord(paragraphs[2], word)) << ToUtf8(word);
        }
        // A desktop is clicked, not tapped, and has no search dialog.
        for (const std::u16string& paragraph : paragraphs) {
            EXPECT_EQ(paragraph.find(u"tap"), std::u16string::npos) << ToUtf8(paragraph);
            EXPECT_EQ(paragraph.find(u"dialog"), std::u16string::npos) << ToUtf8(paragraph);
            EXPECT_EQ(paragraph.find(u"Suchmaske"), std::u16string::npos) << ToUtf8(paragraph);
        }
    }
    // Back in the handheld layout its own words return.
    DesktopLayout = false;
    ProfileFlags = 0;
    ShowHelp();
    EXPECT_TRUE(Paragraphs()[1].starts_with(u"After tapping the \aSearch\a item"));
}

TEST_F(GettingStartedTest, AnInstalledCopysFirstStartNamesTheSystemWordList) {
    fs::create_directories(*folder_ / "prefix/bin");
    fs::create_directories(*folder_ / "prefix/share/wordferret");
    WriteFileBytes(*folder_ / "trans-de-en", "Haus :: house\n");
    ScopedEnvironment environment;
    environment.Set("XDG_CONFIG_HOME", (*folder_ / "config").string());
    environment.Set("XDG_DATA_HOME", (*folder_ / "data").string());
    SetExecutablePathForTests(WidePath(*folder_ / "prefix/bin/wordferret").c_str());
    const std::u16string list = WidePath(*folder_ / "trans-de-en");
    const std::u16string listFolder = WidePath(folder_->Path()) + u"/";
    SetSystemWordListForTests(list.c_str(), listFolder.c_str());
    GetDefaultSettingsPath(SettingsPath);
    CreateMainWindow();
    AppFlags |= kNoDictionary;
    for (const std::uint32_t language : {0u, kGermanUi}) {
        ProfileFlags = language;
        ShowHelp();
        const std::vector<std::u16string> paragraphs = Paragraphs();
        ASSERT_EQ(paragraphs.size(), 4u);
        std::u16string plain;
        for (const char16_t unit : paragraphs[1]) {
            if (unit != kBreakOpportunity) {
                plain.push_back(unit);
            }
        }
        EXPECT_TRUE(IsMarkedWord(plain, WidePath(*folder_ / "data/wordferret") + u"/"))
            << ToUtf8(plain);
        EXPECT_TRUE(IsMarkedWord(plain, list)) << ToUtf8(plain);
        // With no settings file the dialog's list is empty, and the button
        // it shows then is the one the note must name, as it is labelled.
        EXPECT_TRUE(IsMarkedWord(plain, SelectText(TextId::Settings))) << ToUtf8(plain);
        EXPECT_TRUE(IsMarkedWord(plain, SelectText(TextId::AddDictionary))) << ToUtf8(plain);
    }
}

// One drawn box per glyph: where it starts and how wide it is.
struct Box {
    int x;
    int width;
};

// The test font draws each glyph as a solid box, one column narrower than
// its advance (regular 6, semi-bold 7 at 12 pixels), over rows 1-10 of the
// row; blanks and control units draw nothing.
std::vector<Box> BoxesInRow(HWND window, int row) {
    Rect client;
    GetClientRect(window, &client);
    Point origin{0, 0};
    ClientToScreen(window, &origin);
    const int y = origin.y + StatusLineHeight + kListTopGap + row * 12 + 5;
    std::vector<Box> boxes;
    bool inBox = false;
    for (int x = 0; x < client.right - kScrollBarRoom; ++x) {
        const COLORREF pixel = ReadScreenPixel(origin.x + x, y);
        const bool dark = GetRValue(pixel) + GetGValue(pixel) + GetBValue(pixel) < 3 * 128;
        if (dark && !inBox) {
            boxes.push_back({x, 0});
        }
        if (dark) {
            ++boxes.back().width;
        }
        inBox = dark;
    }
    return boxes;
}

struct Glyph {
    bool marked;
    bool afterClosedMark;  // a semi-bold span ended just before it
    bool startsWord;       // a blank (or the row start) lies before it
};

// The glyphs of each display row, from the laid-out text.
std::vector<std::vector<Glyph>> RowsOfGlyphs() {
    std::vector<std::vector<Glyph>> rows(1);
    bool marked = false;
    bool closed = false;
    bool wordStart = true;
    // Each line begins with its flag, the text with the first one.
    for (std::size_t i = 1; ResultBuffer[i - 1] != 0 && ResultBuffer[i] != 0; ++i) {
        const char16_t unit = ResultBuffer[i];
        if (unit == kLineEnd || unit == kSoftBreak || unit == kBreakOpportunity) {
            rows.emplace_back();
            if (unit == kLineEnd) {
                marked = false;
                ++i;  // the next line's flag
                if (ResultBuffer[i] == 0) {
                    break;
                }
            }
            closed = false;
            wordStart = true;
        } else if (unit == kMarkToggle) {
            closed = marked;
            marked = !marked;
        } else if (unit == u' ') {
            wordStart = true;
        } else {
            rows.back().push_back({marked, closed, wordStart});
            closed = false;
            wordStart = false;
        }
    }
    return rows;
}

TEST_F(GettingStartedTest, DrawsMarkedWordsSemiBoldAndNothingForMarksOrBreaks) {
    CreateMainWindow();
    AppFlags |= kNoDictionary;
    ShowHelp();
    const std::vector<std::vector<Glyph>> rows = RowsOfGlyphs();
    // Drawn from the top: -n when all n rows fitted, +n when n filled it.
    const int drawnRows = VisibleRows < 0 ? -VisibleRows : VisibleRows;
    ASSERT_GT(drawnRows, 10);
    // The heading: the program name, ten semi-bold glyphs from the row start.
    const std::vector<Box> heading = BoxesInRow(window_, 0);
    ASSERT_EQ(heading.size(), 10u);
    EXPECT_EQ(heading[0].x, 6);
    for (const Box& box : heading) {
        EXPECT_EQ(box.width, 6);
    }
    int markedGlyphs = 0;
    const int shown = std::min<int>(drawnRows, static_cast<int>(rows.size()));
    for (int row = 0; row < shown; ++row) {
        const std::vector<Box> boxes = BoxesInRow(window_, row);
        const std::vector<Glyph>& glyphs = rows[row];
        ASSERT_EQ(boxes.size(), glyphs.size()) << "row " << row;
        for (std::size_t g = 0; g < glyphs.size(); ++g) {
            EXPECT_EQ(boxes[g].width, glyphs[g].marked ? 6 : 5) << "row " << row << " glyph " << g;
            markedGlyphs += glyphs[g].marked ? 1 : 0;
            if (g == 0 || glyphs[g].startsWord) {
                continue;
            }
            // Inside a word the next glyph follows at one advance (one
            // pixel more after a semi-bold span): a drawn mark or break
            // would push it further.
            const int step = boxes[g].x - boxes[g - 1].x;
            const int advance = glyphs[g - 1].marked ? 7 : 6;
            EXPECT_EQ(step, advance + (glyphs[g].afterClosedMark ? 1 : 0))
                << "row " << row << " glyph " << g;
        }
        if (!glyphs.empty() && glyphs[0].startsWord && boxes[0].x != 6) {
            ADD_FAILURE() << "row " << row << " starts at " << boxes[0].x;
        }
    }
    EXPECT_GT(markedGlyphs, 40);
}

}  // namespace
}  // namespace wf::test
