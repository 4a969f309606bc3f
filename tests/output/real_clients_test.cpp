// What the exports hold, as real programs read them: the CSV through
// Python's csv module, the HTML page through headless Chromium, against the
// lines the result list shows for the same search (wordferret-search's
// rendering of them). A screenshot of the page is kept in the build tree.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/desktop_screenshot.h"
#include "tests/support/process_runner.h"
#include "tests/support/temp_dir.h"
#include "tests/tools/tool_folder_fixture.h"

namespace wf::test {
namespace {

namespace fs = std::filesystem;

// One line of the list as the tool prints it with colour: which side, the
// text, and the parts shown in bold.
struct ListLine {
    bool target = false;
    // Counted from 0; its parity gives the row's expected background.
    int entry = 0;
    std::string text;
    // One string for each bold stretch, in order, so two matches in a line stay apart.
    std::vector<std::string> bold;
};

// Turns the tool's coloured output back into plain lines: a blank line ends an entry and two
// leading blanks mark a target line. "ESC[1mHausESC[22m {n}" gives the text "Haus {n}" and the one
// bold part "Haus".
std::vector<ListLine> ParseListing(const std::string& listing) {
    std::vector<ListLine> lines;
    std::istringstream in(listing);
    std::string raw;
    int entry = 0;
    while (std::getline(in, raw)) {
        if (raw.empty()) {
            ++entry;
            continue;
        }
        ListLine line;
        line.entry = entry;
        line.target = raw.rfind("  ", 0) == 0;
        if (line.target) {
            raw = raw.substr(2);
        }
        bool bold = false;
        for (std::size_t i = 0; i < raw.size(); ++i) {
            if (raw.compare(i, 4, "\x1b[1m") == 0) {
                bold = true;
                line.bold.emplace_back();
                // The sequence has four bytes; the loop itself steps over the last. The five-byte
                // one below is handled likewise.
                i += 3;
            } else if (raw.compare(i, 5, "\x1b[22m") == 0) {
                bold = false;
                i += 4;
            } else {
                line.text += raw[i];
                if (bold) {
                    line.bold.back() += raw[i];
                }
            }
        }
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::vector<std::string>> SplitTable(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::vector<std::string> fields;
        std::size_t start = 0;
        for (;;) {
            const std::size_t tab = line.find('\t', start);
            // For the last field `tab` is npos, and the difference is still larger than what is
            // left, so substr takes the rest of the line. An empty field between two tabs is kept.
            fields.push_back(line.substr(start, tab - start));
            if (tab == std::string::npos) {
                break;
            }
            start = tab + 1;
        }
        rows.push_back(fields);
    }
    return rows;
}

// Gives the form of the page reader's fourth column: "Haus" and "haus" become "Haus|haus", no bold
// part an empty text.
std::string Joined(const std::vector<std::string>& parts) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        text += (i > 0 ? "|" : "") + parts[i];
    }
    return text;
}

class RealClientsTest : public ToolFolderTest {
  protected:
    void SetUp() override {
        // Has to run first, since the copies below go into the folder it prepares.
        ToolFolderTest::SetUp();
        for (const char* name : {"wordferret.ini", "de-en.txt"}) {
            fs::copy_file(fs::path(WF_SOURCE_DIR) / "resources" / "sample" / name, dir_ / name);
        }
    }
    std::vector<ListLine> ListFor(const std::string& expression) {
        // Colour is forced because the output is captured and does not go to a terminal; the bold
        // parts are read from it.
        const ProcessResult listing = Run({"--color", "always", expression});
        EXPECT_EQ(listing.exitStatus, 0) << listing.err;
        return ParseListing(listing.out);
    }
    // Chromium with a fresh profile and nothing running in the background.
    ProcessResult Chromium(std::vector<std::string> arguments) {
        // Lies in the test's folder, so no settings of the person running the test play a part.
        const fs::path profile = dir_ / "chromium-profile";
        std::vector<std::string> all = {"--headless",
                                        "--disable-gpu",
                                        "--no-first-run",
                                        "--disable-background-networking",
                                        "--disable-component-update",
                                        "--disable-sync",
                                        "--user-data-dir=" + profile.string()};
        if (geteuid() == 0) {
            all.push_back("--no-sandbox");  // the sandbox refuses to run as root
        }
        all.insert(all.end(), arguments.begin(), arguments.end());
        // A browser that hangs is ended after 60 seconds, and the exit status is then not 0, which
        // the callers check.
        return RunProcess("/usr/bin/timeout", [&] {
            std::vector<std::string> command = {"60", "chromium"};
            command.insert(command.end(), all.begin(), all.end());
            return command;
        }());
    }
};

TEST_F(RealClientsTest, PythonsCsvModuleReadsOneRecordPerSourceLine) {
    if (const std::string missing = FirstMissingProgram({"python3"}); !missing.empty()) {
        GTEST_SKIP() << missing << " is not installed";
    }
    for (const char* expression : {"haus", "e"}) {
        const std::vector<ListLine> lines = ListFor(expression);
        // An empty listing would match an empty file and prove nothing.
        ASSERT_FALSE(lines.empty());
        const fs::path csv = dir_ / "hits.csv";
        ASSERT_EQ(Run({"--export-csv", csv.string(), expression}).exitStatus, 0);

        const ProcessResult read =
            RunProcess("/usr/bin/env",
                       {"python3", WF_TEST_DATA_DIR "/read_csv_records.py", csv.string(), "utf-8"});
        ASSERT_EQ(read.exitStatus, 0) << read.err;
        std::vector<std::vector<std::string>> expected;
        for (const ListLine& line : lines) {
            // A source line opens a record and a target line joins the one before it, so source,
            // target, source gives a record of two fields and one of a single field. The second
            // condition keeps back() from being used on an empty list.
            if (!line.target || expected.empty()) {
                expected.emplace_back();
            }
            expected.back().push_back(line.text);
        }
        EXPECT_EQ(SplitTable(read.out), expected) << expression;
    }
}

TEST_F(RealClientsTest, ChromiumShowsOneRowPerListLineWithBoldMatchesAndItalicTargets) {
    if (const std::string missing = FirstMissingProgram({"chromium", "python3"});
        !missing.empty()) {
        GTEST_SKIP() << missing << " is not installed";
    }
    const std::vector<ListLine> lines = ListFor("haus");
    const fs::path page = dir_ / "hits.htm";
    ASSERT_EQ(Run({"--export-html", page.string(), "haus"}).exitStatus, 0);

    // The dump is the page as Chromium has parsed it, so the rows compared are those the browser
    // built and not the exported text.
    const ProcessResult dom = Chromium({"--dump-dom", "file://" + page.string()});
    ASSERT_EQ(dom.exitStatus, 0) << dom.err;
    ASSERT_NE(dom.out.find("<title>Wordferret: haus</title>"), std::string::npos) << dom.out;
    const fs::path dumped = dir_ / "dom.html";
    WriteFileBytes(dumped, dom.out);
    // The script reads its standard input, so a shell does the redirection. The two paths arrive
    // as $0 and $1 and are quoted, so blanks in them do no harm.
    const ProcessResult rows = RunProcess(
        "/bin/sh",
        {"-c", "python3 \"$0\" < \"$1\"", WF_TEST_DATA_DIR "/read_html_rows.py", dumped.string()});
    ASSERT_EQ(rows.exitStatus, 0) << rows.err;
    const auto table = SplitTable(rows.out);
    // Stops the test on a mismatch, because the loop uses one index for both lists.
    ASSERT_EQ(table.size(), lines.size()) << rows.out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        ASSERT_EQ(table[i].size(), 4u) << i;
        // The sample profile keeps every display option on.
        EXPECT_EQ(table[i][0], lines[i].entry % 2 == 0 ? "#ffffff" : "#dedede") << i;
        EXPECT_EQ(table[i][1], lines[i].target ? "1" : "0") << i;
        EXPECT_EQ(table[i][2], lines[i].text) << i;
        EXPECT_EQ(table[i][3], Joined(lines[i].bold)) << i;
    }

    // The page as a person sees it: grey rows among white ones, dark text.
    const fs::path shot = fs::path(WF_ARTIFACT_DIR) / "html_export.png";
    fs::create_directories(shot.parent_path());
    // The picture is kept between runs, so an old one could otherwise stand in for a screenshot
    // that was not taken.
    fs::remove(shot);
    const ProcessResult taken = Chromium({"--screenshot=" + shot.string(), "--window-size=640,480",
                                          "--hide-scrollbars", "file://" + page.string()});
    ASSERT_EQ(taken.exitStatus, 0) << taken.err;
    Screenshot image;
    ASSERT_TRUE(LoadScreenshot(shot, &image)) << shot;
    long grey = 0;
    long dark = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // 222 is 0xDE, the #dedede background of every second entry.
            grey += image.Is(x, y, 222, 222, 222) ? 1 : 0;
            dark += image.Dark(x, y) ? 1 : 0;
        }
    }
    // The window has 640 by 480, or 307200, pixels, so 2000 is under one percent: enough to show
    // that grey rows are there without depending on fonts or row heights.
    EXPECT_GT(grey, 2000) << "no grey rows in " << shot;
    EXPECT_GT(dark, 500) << "no text in " << shot;
}

}  // namespace
}  // namespace wf::test
