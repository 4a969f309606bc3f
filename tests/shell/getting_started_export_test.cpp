// The Getting Started text exported: ISO-8859-1 with the title "Help for
// Wordferret" (German "Hilfe zu Wordferret"), every line a row, in CSV one
// single-field record per line.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/result_buffer.h"
#include "core/search_options.h"
#include "output/csv_export.h"
#include "output/html_export.h"
#include "platform/files/byte_stream.h"
#include "shell/getting_started.h"
#include "tests/shell/output_window_fixture.h"

namespace wf::test {
namespace {

// Shows the help text in the result list, exports it to a file and checks the bytes read back. The
// exporters receive only the stream, so ShowGettingStarted must run before Export, and the
// expected row count is taken from the same ResultBuffer. The test makes one pass per language,
// each covering HTML and then CSV.
class GettingStartedExportTest : public OutputWindowTest {
  protected:
    std::string Export(bool html) {
        const auto path = dir_ / (html ? "help.htm" : "help.csv");
        ByteStream file;
        EXPECT_TRUE(file.Open(WidePath(path).c_str(), OpenMode::Write));
        EXPECT_TRUE(html ? WriteHtmlExport(file) : WriteCsvExport(file));
        file.Close();
        return ReadFileBytes(path);
    }
    static int Lines() {
        int lines = 0;
        for (std::size_t i = 0; ResultBuffer[i] != 0; ++i) {
            // Only real line ends count: a paragraph wrapped by soft breaks over three display
            // rows is still one line, hence one exported row.
            lines += ResultBuffer[i] == kLineEnd ? 1 : 0;
        }
        return lines;
    }
};

TEST_F(GettingStartedExportTest, IsIso8859WithTheHelpTitleInBothLanguages) {
    for (const bool german : {false, true}) {
        ProfileFlags = german ? kGermanUi : 0;
        ShowGettingStarted(window_);
        ASSERT_EQ(ResultFillPos, kFillGettingStarted);
        const std::string page = Export(true);
        EXPECT_NE(page.find(std::string("charset=ISO-8859-1\">\n<title>") +
                            (german ? "Hilfe zu Wordferret" : "Help for Wordferret") + "</title>"),
                  std::string::npos)
            << german;
        std::size_t rows = 0;
        // Resuming at the hit plus one finds each later tag once; the blank in the pattern means
        // only row tags with attributes count.
        for (std::size_t at = page.find("<tr "); at != std::string::npos;
             at = page.find("<tr ", at + 1)) {
            ++rows;
        }
        EXPECT_EQ(rows, static_cast<std::size_t>(Lines()));
        // ISO-8859-1: single bytes, no UTF-8 sequence.
        EXPECT_EQ(page.find('\xC3'), std::string::npos);
        // The German text has words such as "Menü", whose ü is the single byte FC here but would
        // be C3 BC in UTF-8.
        if (german) {
            EXPECT_NE(page.find('\xFC'), std::string::npos) << "no \"\xFC\" in the German help";
        }

        const std::string csv = Export(false);
        // The last record has no newline after it, so seven lines give six newlines.
        EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n') + 1, Lines());
        EXPECT_EQ(csv.find("\",\""), std::string::npos) << "help lines are source lines";
        // Byte 7 is the toggle around semi-bold words in the list text; it must not reach the
        // file.
        EXPECT_EQ(csv.find('\x07'), std::string::npos);
        EXPECT_EQ(csv.find('\x08'), std::string::npos);
    }
}

}  // namespace
}  // namespace wf::test
