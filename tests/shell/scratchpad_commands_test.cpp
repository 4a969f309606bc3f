// The scratchpad commands in a window: Create, Clear and Delete with their
// boxes, Show into the result list, and the append's error report.
#include <gtest/gtest.h>

#include <string>

#include "core/result_buffer.h"
#include "core/search_options.h"
#include "core/shared_buffers.h"
#include "output/scratchpad_file.h"
#include "platform/backends/headless.h"
#include "platform/files/file_faults.h"
#include "platform/windows/messages.h"
#include "platform/windows/window.h"
#include "settings/program_paths.h"
#include "shell/scratchpad_commands.h"
#include "tests/shell/output_window_fixture.h"
#include "tests/view/result_text_notation.h"
#include "view/view_state.h"

namespace wf::test {
namespace {

// AnswerBox finds the message text of the open box under this id; the buttons are found by their
// own ids, IDYES and IDNO.
constexpr int kBoxTextId = 0xFFFF;

// A command that asks does not return until its box is answered, so a test calls AnswerBox first,
// then the command, and compares caption_ and text_ afterwards. Both stay empty when no box
// opened.
class ScratchpadCommandsTest : public OutputWindowTest {
  protected:
    // Answers the box that opens with `answer` and notes what it said.
    void AnswerBox(int answer) {
        // The script runs later, while the box is the active window, hence the copy of `answer`.
        // The texts are read before the tap because the tap closes the box.
        Script({[this, answer] {
            caption_ = TextOf(GetActiveWindow());
            text_ = TextOf(Item(kBoxTextId));
            InjectTap(CentreOf(Item(answer)));
        }});
    }
    std::u16string caption_;
    std::u16string text_;
};

TEST_F(ScratchpadCommandsTest, CreateMakesAnEmptyFileAndLeavesAnExistingOneAlone) {
    // With a null window EmptyScratchpad creates a missing file and leaves one with content alone,
    // without asking. With a real window it asks before it empties the file.
    EmptyScratchpad(HWND{});
    // ASSERT, because file_size throws when the file is missing.
    ASSERT_TRUE(std::filesystem::exists(Pad()));
    EXPECT_EQ(std::filesystem::file_size(Pad()), 0u);

    WriteFileBytes(Pad(), "Haus :: house\r\n");
    EmptyScratchpad(HWND{});
    EXPECT_EQ(ReadFileBytes(Pad()), "Haus :: house\r\n");
    EXPECT_EQ(CreateEmptyScratchpad(), ScratchpadCreation::AlreadyExists);
}

TEST_F(ScratchpadCommandsTest, CreateWithoutAScratchpadNameDoesNothing) {
    // The copy below writes five characters and no terminator; the zeros put here end the name and
    // leave nothing behind it.
    DictionaryPath.fill(0);
    std::u16string name = u"words";
    std::copy(name.begin(), name.end(), DictionaryPath.begin());
    EXPECT_EQ(CreateEmptyScratchpad(), ScratchpadCreation::NoName);
}

TEST_F(ScratchpadCommandsTest, ACreateThatCannotOpenTheFileReportsFailure) {
    // The fault stays in force until it is set back to 0, so it is switched on just for the one
    // call.
    FailingFileServices = kFailOpenForWriting;
    EXPECT_EQ(CreateEmptyScratchpad(), ScratchpadCreation::Failed);
    FailingFileServices = 0;
    EXPECT_FALSE(std::filesystem::exists(Pad()));
    // File > Scratchpad > Create says so.
    StatusText[0] = 0;
    FailingFileServices = kFailOpenForWriting;
    CreateScratchpad(window_);
    FailingFileServices = 0;
    EXPECT_EQ(Status(), u"The scratchpad could not be created");
    // Emptying the text keeps the error of the failed call from being taken for one of the call
    // that works.
    StatusText[0] = 0;
    CreateScratchpad(window_);
    EXPECT_EQ(Status(), u"");
    EXPECT_TRUE(std::filesystem::exists(Pad()));
}

// `deleting` picks DeleteScratchpad over EmptyScratchpad, `answer` is the id of the button tapped,
// and `name` becomes part of the test's name, so it has to be letters, digits or underscores.
struct BoxCase {
    const char* name;
    bool german;
    bool deleting;
    int answer;
    const char16_t* caption;
    const char16_t* text;
};

class ScratchpadBoxTest : public ScratchpadCommandsTest,
                          public testing::WithParamInterface<BoxCase> {};

TEST_P(ScratchpadBoxTest, ActsOnlyOnYes) {
    const BoxCase& c = GetParam();
    if (c.german) {
        ProfileFlags |= kGermanUi;
    }
    // The list gets content unrelated to the file, so that a command that emptied or refilled it
    // would be noticed at the end.
    StoreText(ResultText("@4x \n"));
    WriteFileBytes(Pad(), "Haus :: house\r\n");
    AnswerBox(c.answer);
    if (c.deleting) {
        DeleteScratchpad(window_);
    } else {
        EmptyScratchpad(window_);
    }
    EXPECT_TRUE(ScriptFinished());
    EXPECT_EQ(caption_, c.caption);
    EXPECT_EQ(text_, c.text);
    // A refusal is checked alike for both commands: the file must keep its bytes.
    if (c.answer == IDNO) {
        EXPECT_EQ(ReadFileBytes(Pad()), "Haus :: house\r\n");
    } else if (c.deleting) {
        EXPECT_FALSE(std::filesystem::exists(Pad()));
    } else {
        ASSERT_TRUE(std::filesystem::exists(Pad()));
        EXPECT_EQ(std::filesystem::file_size(Pad()), 0u);
    }
    // The list is not touched, whatever it shows.
    EXPECT_EQ(BufferText(), ResultText("@4x \n"));
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, ScratchpadBoxTest,
    testing::Values(BoxCase{"ClearNo", false, false, IDNO, u"Clear Scratchpad",
                            u"The scratchpad content will be cleared. Continue?"},
                    BoxCase{"ClearYes", false, false, IDYES, u"Clear Scratchpad",
                            u"The scratchpad content will be cleared. Continue?"},
                    BoxCase{"ClearYesGerman", true, false, IDYES, u"Notizzettel leeren",
                            u"M\u00F6chten Sie den Inhalt des Notizzettels wirklich l\u00F6schen?"},
                    BoxCase{"DeleteNo", false, true, IDNO, u"Delete Scratchpad",
                            u"The scratchpad file will be deleted. Continue?"},
                    BoxCase{"DeleteYes", false, true, IDYES, u"Delete Scratchpad",
                            u"The scratchpad file will be deleted. Continue?"},
                    BoxCase{"DeleteNoGerman", true, true, IDNO, u"Notizzettel l\u00F6schen",
                            u"M\u00F6chten Sie die Notizzetteldatei wirklich l\u00F6schen?"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScratchpadCommandsTest, ClearAndDeleteAskNothingWithoutAFile) {
    Script({});  // a box would wait for an answer that never comes
    // With a window but no file EmptyScratchpad neither asks nor creates, unlike the call with a
    // null window.
    EmptyScratchpad(window_);
    DeleteScratchpad(window_);
    EXPECT_FALSE(std::filesystem::exists(Pad()));
}

// Clear while the list shows the scratchpad: the list does not keep
// showing lines that are gone.
TEST_F(ScratchpadCommandsTest, ClearingTheShownScratchpadShowsItEmpty) {
    WriteFileBytes(Pad(), "Haus :: house\r\n");
    ShowScratchpad(window_);
    // With a list that was empty from the start, the check for an empty list below would prove
    // nothing.
    ASSERT_NE(ResultBuffer[0], 0);
    AnswerBox(IDYES);
    EmptyScratchpad(window_);
    // ShowScratchpad is not called again: EmptyScratchpad itself empties the list, and
    // kFillScratchpad still marks it as showing the scratchpad, now with 0 rows.
    EXPECT_EQ(ResultBuffer[0], 0);
    EXPECT_EQ(ResultFillPos, kFillScratchpad);
    EXPECT_EQ(RowCount, 0);
}

// Here the file is cleared before the list shows it, so ShowScratchpad has to cope with a file of
// 0 bytes. An empty file still marks the list as the scratchpad; a missing one, as in
// ShowWithoutAFileLeavesTheListAlone, changes nothing.
TEST_F(ScratchpadCommandsTest, ClearedFileShowsAnEmptyList) {
    WriteFileBytes(Pad(), "Haus :: house\r\n");
    AnswerBox(IDYES);
    EmptyScratchpad(window_);
    ShowScratchpad(window_);
    EXPECT_EQ(ResultBuffer[0], 0);
    EXPECT_EQ(ResultFillPos, kFillScratchpad);
}

struct ShowCase {
    const char* name;
    std::string file;
    const char* list;  // result text notation
};

class ShowScratchpadTest : public ScratchpadCommandsTest,
                           public testing::WithParamInterface<ShowCase> {};

TEST_P(ShowScratchpadTest, ShowsTheFileAsEntries) {
    WriteFileBytes(Pad(), GetParam().file);
    ProfileFlags |= kReverseOutput;  // never applies to the scratchpad
    ShowScratchpad(window_);
    // In the notation @4 stands for the character with code 4, which
    // ShowDecodesInTheDictionaryEncoding writes as \x04.
    EXPECT_EQ(BufferText(), ResultText(GetParam().list));
    EXPECT_EQ(ResultFillPos, kFillScratchpad);
    EXPECT_EQ(Status(), u"Scratchpad");
}

// The left side of :: becomes an @4 row and the right side an @6 row; the next line uses @5 and
// @7, and the third is back at @4. An empty line in the middle takes its turn too: in "a :: b\n\nc
// :: d\n" it yields an empty @5 and an empty @7 row, so c gets @4 again. Sub-entries of one line
// are paired by position, a1 with b1 and a2 with b2, and share the codes of that line.
INSTANTIATE_TEST_SUITE_P(
    Files, ShowScratchpadTest,
    testing::Values(
        ShowCase{"TwoLinesAlternate", "Haus :: house\r\nMaus :: mouse\r\n",
                 "@4Haus \n@6house \n@5Maus \n@7mouse \n"},
        ShowCase{"ByteOrderMarkSkipped", "\xEF\xBB\xBFHaus :: house\r\n", "@4Haus \n@6house \n"},
        ShowCase{"TabsAndBlankRunsCollapse", "Haus\t \t:: \t house  yard\n",
                 "@4Haus \n@6house yard \n"},
        ShowCase{"LastLineWithoutLineEnd", "a :: b\nc :: d", "@4a \n@6b \n@5c \n@7d \n"},
        ShowCase{"EmptyLinesAreEntriesButNotAtTheEnd", "a :: b\n\nc :: d\n",
                 "@4a \n@6b \n@5 \n@7 \n@4c \n@6d \n"},
        ShowCase{"SubEntries", "a1 | a2 :: b1 | b2\r\n", "@4a1 \n@6b1 \n@4a2 \n@6b2 \n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScratchpadCommandsTest, ShowDecodesInTheDictionaryEncoding) {
    WriteFileBytes(Pad(), "H\xE4us :: h\xC3\xA4use\n");
    ShowScratchpad(window_);
    // UTF-8: the valid sequence is one character, the lone E4 stands for itself.
    EXPECT_EQ(BufferText(), u"\x04H\u00E4us \n\x06h\u00E4use \n");
    // The flag takes effect at the next ShowScratchpad, which reads the file anew: each byte is
    // now one character, so C3 A4 turns into two, U+00C3 and U+00A4.
    ProfileFlags |= kIso8859Dictionary;
    ShowScratchpad(window_);
    EXPECT_EQ(BufferText(), u"\x04H\u00E4us \n\x06h\u00C3\u00A4use \n");
}

TEST_F(ScratchpadCommandsTest, ALineBeyondTheLimitEndsTheReadingAndIsDropped) {
    // "a :: " is 5 bytes long, so the line comes to exactly kMaxScratchpadLineBytes without its
    // line end.
    const std::string longest = "a :: " + std::string(kMaxScratchpadLineBytes - 5, 'x');
    WriteFileBytes(Pad(), "first :: 1\n" + longest + "\nlast :: 2\n");
    ShowScratchpad(window_);
    EXPECT_NE(BufferText().find(u"last"), std::u16string::npos) << "a line at the limit is kept";

    // One more x takes the line a byte over the limit: it is dropped and so is "last" after it,
    // while "first", read before it, stays.
    WriteFileBytes(Pad(), "first :: 1\n" + longest + "x\nlast :: 2\n");
    ShowScratchpad(window_);
    EXPECT_EQ(BufferText(), ResultText("@4first \n@61 \n"));
    EXPECT_EQ(ResultFillPos, kFillScratchpad);
}

TEST_F(ScratchpadCommandsTest, ShowWithoutAFileLeavesTheListAlone) {
    StoreText(ResultText("@4x \n"));
    ShowScratchpad(window_);
    EXPECT_EQ(BufferText(), ResultText("@4x \n"));
    EXPECT_GE(ResultFillPos, 0);
}

// A write that fails after some of the line is out (the separator, or the
// line end) takes the whole line back: the next append must not be glued
// onto a piece of this one.
TEST_F(ScratchpadCommandsTest, AnAppendThatFailsPartWayLeavesTheFileAsItWas) {
    const std::string before = "Boot :: boat\r\n";
    StoreText(ResultText("@4Haus \n@6house \n"));
    // Start 1 leaves out the code character in front of the first row; the length, one less than
    // the fill count, still reaches the end of the text.
    SelectionStart = 1;
    SelectionLength = static_cast<std::int32_t>(ResultFillPos) - 1;
    // Each round makes a later write call fail. A round whose number is higher than the count of
    // calls the append makes never meets its fault, and then the complete line is expected.
    for (int nth = 1; nth <= 4; ++nth) {
        // Written afresh because a round that succeeds leaves an extra line behind.
        WriteFileBytes(Pad(), before);
        StatusText[0] = 0;
        FailNthFileCall(kFailWrite, nth);
        // The result is 1 whether or not the write fails, so the outcome has to be read from the
        // file and the status line.
        EXPECT_EQ(AppendSelectionToScratchpad(window_, 0), 1);
        // Read before ClearFileFaults takes the countdown away.
        const bool failed = FileFaultCount.services == 0;  // the countdown went off
        ClearFileFaults();
        if (!failed) {
            EXPECT_EQ(ReadFileBytes(Pad()), before + "Haus :: house\r\n") << nth;
            continue;
        }
        EXPECT_EQ(ReadFileBytes(Pad()), before) << "write " << nth;
        EXPECT_EQ(Status(), u"Error while writing the file; the scratchpad is unchanged") << nth;
    }
    // The next append is a line of its own.
    EXPECT_EQ(AppendSelectionToScratchpad(window_, 0), 1);
    EXPECT_EQ(ReadFileBytes(Pad()), before + "Haus :: house\r\n");
}

TEST_F(ScratchpadCommandsTest, ShowLaysTheListOutAndClearsTheSelection) {
    WriteFileBytes(Pad(), "Haus :: house\r\nMaus :: mouse\r\n");
    SelectionLength = 3;
    ShowScratchpad(window_);
    // -1 stands for no selection; the 3 set before belonged to the old list. Two file lines with
    // two rows each make the 4 rows below.
    EXPECT_EQ(SelectionLength, -1);
    EXPECT_EQ(RowCount, 4);
}

TEST_F(ScratchpadCommandsTest, AFailedAppendSaysSoOnTheStatusLine) {
    WriteFileBytes(Pad(), "");
    StoreText(ResultText("@4Haus \n@6house \n"));
    SelectionStart = 1;
    SelectionLength = static_cast<std::int32_t>(ResultFillPos) - 1;
    for (const bool german : {false, true}) {
        ProfileFlags = german ? kGermanUi : 0;
        // Set this way the fault hits every write, unlike the countdown of FailNthFileCall, which
        // lets the earlier ones through.
        FailingFileServices = kFailWrite;
        EXPECT_EQ(AppendSelectionToScratchpad(window_, 0), 1);
        FailingFileServices = 0;
        EXPECT_EQ(Status(),
                  german ? u"Fehler beim Schreiben der Datei; der Notizzettel ist unver\u00E4ndert"
                         : u"Error while writing the file; the scratchpad is unchanged");
        EXPECT_EQ(ReadFileBytes(Pad()), "");
    }
    // A write that works says nothing.
    StatusText[0] = 0;
    EXPECT_EQ(AppendSelectionToScratchpad(window_, 0), 1);
    EXPECT_EQ(Status(), u"");
    // A single line: the failed rounds before left nothing in the file.
    EXPECT_EQ(ReadFileBytes(Pad()), "Haus :: house\r\n");
}

}  // namespace
}  // namespace wf::test
