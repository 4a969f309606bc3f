// File > Export in a window: the save dialog's title and filters in both
// languages, the typed name, cancelling, and the failures.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/result_buffer.h"
#include "core/search_options.h"
#include "core/shared_buffers.h"
#include "output/csv_export.h"
#include "platform/backends/headless.h"
#include "platform/controls/combo_box.h"
#include "platform/dialogs/file_dialog.h"
#include "platform/files/byte_stream.h"
#include "platform/files/file_faults.h"
#include "platform/windows/message_queue.h"
#include "platform/windows/messages.h"
#include "platform/windows/window.h"
#include "resources/command_ids.h"
#include "settings/program_paths.h"
#include "settings/settings_fields.h"
#include "shell/export_command.h"
#include "tests/shell/output_window_fixture.h"
#include "tests/view/result_text_notation.h"

namespace wf::test {
namespace {

// Input is scripted before the export starts: a test calls TypeName or Script, then
// ExportResultList, during which the steps run, and only then looks at ScriptFinished, the status
// line and the files.
class ExportCommandTest : public OutputWindowTest {
  protected:
    void SetUp() override {
        OutputWindowTest::SetUp();
        // Two hits, each a source and a target line. As CSV they become two rows, "Haus","house"
        // and "Maus","mouse", without the blanks at the line ends.
        StoreText(ResultText("@4Haus \n@6house \n@5Maus \n@7mouse \n"));
        // Starts with an empty status line, so that a test expecting no message cannot trip over
        // an older one.
        StatusText.fill(0);
    }
    // Types `name` into the dialog's file-name field and confirms it; notes
    // the dialog's title and its filter list. With `replaces`, the file
    // exists and the dialog's question whether to replace it is answered Yes.
    void TypeName(const std::u16string& name, bool replaces = false) {
        // The step runs after TypeName has returned, so it holds its own copy of the name. The
        // title and filters are read first, because the final Return confirms the dialog.
        std::vector<std::function<void()>> steps = {[this, name] {
            title_ = TextOf(GetActiveWindow());
            const HWND types = Item(kFileDialogTypeId);
            const int count = static_cast<int>(SendMessage(types, CB_GETCOUNT, 0, 0));
            for (int i = 0; i < count; ++i) {
                // CB_GETLBTEXT is given no buffer size, so the array must have room for the
                // longest filter text and its terminating zero.
                std::array<char16_t, 128> text{};
                SendMessage(types, CB_GETLBTEXT, static_cast<WPARAM>(i),
                            reinterpret_cast<LPARAM>(text.data()));
                // Entries are appended and not cleared between calls, so filters_ describes a
                // single dialog only if TypeName ran once in the test.
                filters_.emplace_back(text.data());
            }
            InjectTap(CentreOf(Item(kFileDialogNameId)));
            InjectText(name.c_str());
            InjectKeyPress(VK_RETURN);
        }};
        if (replaces) {
            steps.push_back([] { InjectKeyPress(VK_RETURN); });  // Yes is the default
        }
        Script(std::move(steps));
    }
    // Writes the current result list with WriteCsvExport directly, so a comparison shows that the
    // command delivered those bytes, not that the format is right. It leaves expected.csv in dir_,
    // which matters to a test that lists the folder.
    std::string ExpectedCsv() {
        ByteStream file;
        const std::u16string path = WidePath(dir_ / "expected.csv");
        EXPECT_TRUE(file.Open(path.c_str(), OpenMode::Write));
        EXPECT_TRUE(WriteCsvExport(file));
        // Closed before reading back, so that no bytes are still waiting in the stream.
        file.Close();
        return ReadFileBytes(dir_ / "expected.csv");
    }
    std::u16string title_;
    std::vector<std::u16string> filters_;
};

// One combination of format and interface language. The name becomes the end of the test's name,
// so it must be unique and consist of letters and digits.
struct DialogCase {
    const char* name;
    int command;
    bool german;
    const char16_t* title;
    std::vector<std::u16string> filters;
};

class ExportDialogTest : public ExportCommandTest,
                         public testing::WithParamInterface<DialogCase> {};

TEST_P(ExportDialogTest, AsksWithTheFormatsTitleAndFilters) {
    const DialogCase& c = GetParam();
    if (c.german) {
        ProfileFlags |= kGermanUi;
    }
    // The typed name has no extension and is read back unchanged below, so the test also shows
    // that none is added to it.
    TypeName(WidePath(dir_ / "out"));
    ExportResultList(window_, c.command);
    EXPECT_TRUE(ScriptFinished());
    EXPECT_EQ(title_, c.title);
    EXPECT_EQ(filters_, c.filters);
    const std::string written = ReadFileBytes(dir_ / "out");
    if (c.command == kExportHtmlCommand) {
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // prefix test. Only the beginning of the HTML is compared, whereas the CSV is compared
        // whole.
        EXPECT_EQ(written.rfind("<!DOCTYPE HTML", 0), 0u);
    } else {
        EXPECT_EQ(written, ExpectedCsv());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Formats, ExportDialogTest,
    testing::Values(DialogCase{"Html",
                               kExportHtmlCommand,
                               false,
                               u"Export as HTML",
                               {u"HTML Documents (*.htm)", u"All Files (*.*)"}},
                    DialogCase{"HtmlGerman",
                               kExportHtmlCommand,
                               true,
                               u"Export als HTML",
                               {u"HTML-Dokumente (*.htm)", u"Alle Dateien (*.*)"}},
                    DialogCase{"Csv",
                               kExportCsvCommand,
                               false,
                               u"Export as CSV",
                               {u"Text CSV (*.csv)", u"All Files (*.*)"}},
                    // The German list keeps the English description.
                    DialogCase{"CsvGerman",
                               kExportCsvCommand,
                               true,
                               u"Export als CSV",
                               {u"Text CSV (*.csv)", u"Alle Dateien (*.*)"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExportCommandTest, ANameWithAFinalDotIsSavedWithoutDotOrExtension) {
    TypeName(WidePath(dir_ / "hits."));
    ExportResultList(window_, kExportCsvCommand);
    EXPECT_TRUE(ScriptFinished());
    EXPECT_FALSE(std::filesystem::exists(dir_ / "hits."));
    EXPECT_FALSE(std::filesystem::exists(dir_ / "hits.csv"));
    // Spelled out instead of taken from ExpectedCsv, which pins the format itself: quoted fields,
    // CR LF between rows and none after the last.
    EXPECT_EQ(ReadFileBytes(dir_ / "hits"), "\"Haus\",\"house\"\r\n\"Maus\",\"mouse\"");
    EXPECT_EQ(Status(), u"");
}

TEST_F(ExportCommandTest, AnExistingFileIsReplacedAfterTheUsersYes) {
    // 42 bytes against the export's 30, so a file overwritten without being shortened would keep a
    // tail and fail the comparison.
    WriteFileBytes(dir_ / "hits.csv", "old content that is longer than the export");
    Script({[this] {
                InjectTap(CentreOf(Item(kFileDialogNameId)));
                InjectText(WidePath(dir_ / "hits.csv").c_str());
                InjectKeyPress(VK_RETURN);
            },
            [] { InjectTap(CentreOf(Item(IDYES))); }});
    ExportResultList(window_, kExportCsvCommand);
    EXPECT_TRUE(ScriptFinished());
    EXPECT_EQ(ReadFileBytes(dir_ / "hits.csv"), ExpectedCsv());
}

TEST_F(ExportCommandTest, CancellingWritesNothing) {
    Script({[] { InjectTap(CentreOf(Item(IDCANCEL))); }});
    ExportResultList(window_, kExportHtmlCommand);
    EXPECT_TRUE(ScriptFinished());
    // The dictionary is the only file allowed in the folder, so a leftover under any other name
    // fails the test too.
    for (const auto& entry : std::filesystem::directory_iterator(dir_.Path())) {
        EXPECT_EQ(entry.path().filename(), "de-en.txt");
    }
    EXPECT_EQ(Status(), u"");
}

TEST_F(ExportCommandTest, AFileThatCannotBeCreatedSaysSo) {
    TypeName(WidePath(dir_ / "out.csv"));
    // Set just before the export and reset right after it, because the switch is global and would
    // otherwise reach later file operations.
    FailingFileServices = kFailOpenForWriting;
    ExportResultList(window_, kExportCsvCommand);
    FailingFileServices = 0;
    EXPECT_TRUE(ScriptFinished());
    EXPECT_FALSE(std::filesystem::exists(dir_ / "out.csv"));
    EXPECT_EQ(Status(), u"The export file cannot be written");
    // A failed export must leave the result list as SetUp stored it.
    EXPECT_EQ(BufferText(), ResultText("@4Haus \n@6house \n@5Maus \n@7mouse \n"));
}

// A write that fails at any point leaves the previous export as it was,
// byte for byte and with its permission bits, and no temporary file.
TEST_F(ExportCommandTest, AFailedWriteLeavesThePreviousFileAsItWas) {
    namespace fs = std::filesystem;
    const fs::path file = dir_ / "prev.htm";
    const std::string before(45000, 'p');
    // Moves the failure one call further each round, counting writes, flushes and replacements
    // together. If the export makes fewer than nth such calls, nothing fails and the round must
    // end in a complete new file.
    for (int nth = 1; nth <= 3; ++nth) {
        WriteFileBytes(file, before);
        // Set again each round, as the file has just been rewritten. The mode is 0640, and the
        // check below expects it after success as well as after failure.
        fs::permissions(file,
                        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        StatusText.fill(0);
        TypeName(WidePath(file), true);
        FailNthFileCall(kFailWrite | kFailFlush | kFailReplace, nth);
        ExportResultList(window_, kExportHtmlCommand);
        // The armed services read zero once the fault has struck. This has to be read before
        // ClearFileFaults, which disarms them in any case.
        const bool failed = FileFaultCount.services == 0;
        ClearFileFaults();
        EXPECT_TRUE(ScriptFinished());
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_.Path())) {
            names.push_back(entry.path().filename().string());
        }
        EXPECT_EQ(std::count(names.begin(), names.end(), "prev.htm"), 1) << nth;
        for (const std::string& name : names) {
            EXPECT_EQ(name.find(".saving-"), std::string::npos) << name;
        }
        EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        if (failed) {
            EXPECT_EQ(ReadFileBytes(file), before) << nth;
            EXPECT_EQ(Status(), u"Error while writing the file") << nth;
        } else {
            EXPECT_EQ(ReadFileBytes(file).rfind("<!DOCTYPE", 0), 0u) << nth;
        }
    }
}

// An export onto a file the program uses would destroy it.
TEST_F(ExportCommandTest, TheDictionaryAndTheSettingsAreNotExportedOnto) {
    namespace fs = std::filesystem;
    WriteFileBytes(dir_ / "dict.txt", "Haus :: house\n");
    WriteFileBytes(dir_ / "w.ini", "[d]\nDataBase=dict.txt\n");
    // The link's relative target is resolved from the link's own folder, so link.txt leads to
    // dict.txt. Comparing path texts alone would not notice that.
    fs::create_symlink("dict.txt", dir_ / "link.txt");
    // Both paths are globals shared with other tests. They are put back at the end, and the checks
    // in between are EXPECTs, which do not leave the test early.
    const PathBuffer savedDictionary = DictionaryPath;
    const PathBuffer savedSettings = SettingsPath;
    SetFieldText(DictionaryPath, WidePath(dir_ / "dict.txt"));
    SetFieldText(SettingsPath, WidePath(dir_ / "w.ini"));
    for (const char* name : {"dict.txt", "link.txt", "w.ini"}) {
        StatusText.fill(0);
        // All three names exist, so the replace question comes up and is answered Yes; the refusal
        // must hold even then.
        TypeName(WidePath(dir_ / name), true);
        ExportResultList(window_, kExportCsvCommand);
        EXPECT_TRUE(ScriptFinished());
        EXPECT_EQ(Status(),
                  u"The export would overwrite the dictionary, the settings or the scratchpad")
            << name;
    }
    // This also covers the round through link.txt, whose content is this same file.
    EXPECT_EQ(ReadFileBytes(dir_ / "dict.txt"), "Haus :: house\n");
    EXPECT_EQ(ReadFileBytes(dir_ / "w.ini"), "[d]\nDataBase=dict.txt\n");
    DictionaryPath = savedDictionary;
    SettingsPath = savedSettings;
}

TEST_F(ExportCommandTest, AFailedWriteSaysSoOnTheStatusLine) {
    for (const int command : {kExportHtmlCommand, kExportCsvCommand}) {
        StatusText.fill(0);
        TypeName(WidePath(dir_ / (command == kExportHtmlCommand ? "out.htm" : "out.csv")));
        // Only writing fails here, not opening, hence a different message from the one for a file
        // that cannot be created.
        FailingFileServices = kFailWrite;
        ExportResultList(window_, command);
        FailingFileServices = 0;
        EXPECT_TRUE(ScriptFinished());
        EXPECT_EQ(Status(), u"Error while writing the file") << command;
    }
}

}  // namespace
}  // namespace wf::test
