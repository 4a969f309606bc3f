// The scan as a whole: opening the file, block boundaries, LingoPad files,
// progress reports, stop rules and the order of sink calls.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/lingopad_framing.h"
#include "core/result_buffer.h"
#include "core/scan_state.h"
#include "core/search_options.h"
#include "platform/files/file_faults.h"
#include "tests/core/scan_test_support.h"
#include "tests/support/temp_dir.h"

namespace wf::test {
namespace {

constexpr ScanMethod kBothMethods[] = {ScanMethod::Plain, ScanMethod::Fast};

// Options and profile keep the SearchSetup defaults. A test that needs others changes the returned
// setup before handing it to PrepareSearch, which copies the values into globals.
SearchSetup Search(const char* expression, std::int32_t maxHits = kNoHitLimit) {
    SearchSetup setup;
    setup.expression = expression;
    setup.maxHits = maxHits;
    return setup;
}

std::string Lines(int count, const std::string& line) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += line + "\n";
    }
    return text;
}

// A missing file takes precedence over a bad expression: the empty one gives the same outcome 2 as
// "haus". No started or stopped call frames the outcome, and ScanState is idle afterwards.
TEST(ScanEngineTest, MissingFileIsReportedAndChangesNothingElse) {
    for (const char* expression : {"haus", ""}) {
        PrepareSearch(Search(expression));
        const ScanResult result = ScanFile(u"/nonexistent/wordferret/de-en.txt", ScanMethod::Fast);
        EXPECT_EQ(result.outcome, ScanOutcome::DictionaryMissing);
        EXPECT_EQ(result.events, std::vector<std::string>{"outcome 2 0 of 0"});
        EXPECT_EQ(result.scanStateAfter, kScanIdle);
        EXPECT_NE(AppFlags & kNoDictionary, 0u);
    }
}

TEST(ScanEngineTest, EmptyPatternWithAFileIsAnInvalidExpression) {
    TempDir dir;
    WriteFileBytes(dir / "d.txt", "a :: b\n");
    PrepareSearch(Search("  ||  "));
    // Set after PrepareSearch, which would overwrite it. The scan must clear the bit once the file
    // is there, even though the expression turns out invalid.
    AppFlags |= kNoDictionary;
    const ScanResult result = ScanFile(WidePath(dir / "d.txt"), ScanMethod::Fast);
    EXPECT_EQ(result.outcome, ScanOutcome::InvalidExpression);
    EXPECT_EQ(result.events,
              (std::vector<std::string>{"started state=1", "outcome 3 0 of 0", "stopped state=1"}));
    EXPECT_EQ(AppFlags & kNoDictionary, 0u);
    EXPECT_EQ(result.scanStateAfter, kScanIdle);
}

// With a limit of 2 the scan ends at the fourth line, the second hit, and the last "ab" is never
// counted. ScanState turns from 1 to -1 before the second ShowHit, the messages are still pumped
// once more, and the state goes idle only after ScanStopped.
TEST(ScanEngineTest, OrderOfCallsAroundAHit) {
    PrepareSearch(Search("ab", 2));
    for (ScanMethod method : kBothMethods) {
        const ScanResult result = ScanBytes("x\nab\ny\nab\nab\n", method);
        EXPECT_EQ(result.events, (std::vector<std::string>{
                                     "started state=1", "hit parity=0 stored=1", "show state=1",
                                     "pump", "hit parity=1 stored=1", "show state=-1", "pump",
                                     "outcome 1 2 of 4", "stopped state=-1"}));
        EXPECT_EQ(result.scanStateAfter, kScanIdle);
        // Parities alternate from 0: flags 4/6, then 5/7.
        EXPECT_EQ(result.resultText, u"\x04 \n\x06 \n\x05 \n\x07 \n");
    }
}

// The hit line itself is counted, so three lines are reported and the fourth is left out. Reaching
// the limit gives the outcome Cancelled, just like a stop request.
TEST(ScanEngineTest, MaxHitsOneStopsAfterTheFirstHitLine) {
    PrepareSearch(Search("ab", 1));
    for (ScanMethod method : kBothMethods) {
        const ScanResult result = ScanBytes("x\ny\nab :: c\nab\n", method);
        EXPECT_EQ(result.outcome, ScanOutcome::Cancelled);
        EXPECT_EQ(result.hits, 1);
        EXPECT_EQ(result.lines, 3);
    }
}

TEST(ScanEngineTest, ProgressEvery1024LinesAndAtTheEnd) {
    PrepareSearch(Search("zz"));
    std::string text = Lines(2049, "abc :: def");
    for (ScanMethod method : kBothMethods) {
        for (std::size_t block : {std::size_t{65536}, std::size_t{4096}, std::size_t{3}}) {
            const ScanResult result = ScanBytes(text, method, block);
            EXPECT_EQ(result.events,
                      (std::vector<std::string>{"started state=1", "progress 0 of 1024", "pump",
                                                "progress 0 of 2048", "pump", "outcome 0 0 of 2049",
                                                "stopped state=1"}));
        }
    }
    // Hits so far are reported; comment lines do not count.
    text = "# head\n" + Lines(1000, "x") + Lines(30, "zz") + "#c\n" + Lines(1000, "y");
    for (ScanMethod method : kBothMethods) {
        const ScanResult result = ScanBytes(text, method, 777);
        EXPECT_EQ(result.events[1], "hit parity=0 stored=1");
        int reports = 0;
        for (const std::string& e : result.events) {
            if (e.rfind("progress", 0) == 0) {
                ++reports;
                EXPECT_EQ(e, "progress 24 of 1024");
            }
        }
        EXPECT_EQ(reports, 1);
        // Line 1024 is a hit: its report comes after the hit, and the
        // messages are pumped once for both.
        const auto report =
            std::find(result.events.begin(), result.events.end(), "progress 24 of 1024");
        ASSERT_NE(report, result.events.end());
        // The window runs from two events before the report to two after it. Parity starts at 0,
        // so the 24th hit has parity 1 and the next one 0.
        EXPECT_EQ(
            std::vector<std::string>(report - 2, report + 3),
            (std::vector<std::string>{"hit parity=1 stored=1", "show state=1",
                                      "progress 24 of 1024", "pump", "hit parity=0 stored=1"}));
        EXPECT_EQ(result.lines, 2030);
        EXPECT_EQ(result.hits, 30);
    }
}

TEST(ScanEngineTest, AStopRequestFromThePumpEndsTheScanAtOnce) {
    const std::string text = Lines(3000, "ab");
    PrepareSearch(Search("ab"));
    for (ScanMethod method : kBothMethods) {
        // ScanBytes makes its own sink, so a test that hooks the pump runs the scan by hand and
        // must empty the result list itself. Messages are pumped after each hit, so the fifth pump
        // belongs to the fifth line.
        RecordingSink sink;
        sink.onPump = [](int pumps) {
            if (pumps == 5) {
                ScanState = kScanStopRequested;
            }
        };
        MemoryDictionarySource source(reinterpret_cast<const std::uint8_t*>(text.data()),
                                      text.size(), 65536);
        ResultFillPos = 0;
        ScanDictionarySource(source, sink, method);
        EXPECT_EQ(sink.outcome, ScanOutcome::Cancelled);
        EXPECT_EQ(sink.hits, 5);
        EXPECT_EQ(sink.lines, 5);
    }
    // A stop at the 1024-line report of lines without hits.
    const std::string plain = Lines(3000, "cd");
    for (ScanMethod method : kBothMethods) {
        RecordingSink sink;
        sink.onPump = [](int) { ScanState = kScanStopRequested; };
        MemoryDictionarySource source(reinterpret_cast<const std::uint8_t*>(plain.data()),
                                      plain.size(), 65536);
        ScanDictionarySource(source, sink, method);
        EXPECT_EQ(sink.outcome, ScanOutcome::Cancelled);
        EXPECT_EQ(sink.lines, 1024);
    }
}

TEST(ScanEngineTest, AFullResultBufferStopsTheScanCountsTheHitAndSaysTheListIsFull) {
    // The room test reserves two units per byte of the line, while an entry
    // of this line takes 30,004 units: sixteen are stored, the seventeenth
    // finds the buffer full.
    const std::string line = "ab :: " + std::string(30000 - 6, 'x');
    const std::string text = Lines(20, line);
    PrepareSearch(Search("ab"));
    for (ScanMethod method : kBothMethods) {
        const ScanResult result = ScanBytes(text, method);
        EXPECT_EQ(result.outcome, ScanOutcome::ListFull);
        EXPECT_EQ(result.hits, 17);
        EXPECT_EQ(result.lines, 17);
        // Four calls follow the refused hit: show, pump, outcome and stopped. The seventeenth hit
        // has parity 0 because parity alternates from 0.
        EXPECT_EQ(result.events[result.events.size() - 5], "hit parity=0 stored=0");
    }
}

TEST(ScanEngineTest, ALineOverTheStoredLimitStopsTheScan) {
    PrepareSearch(Search("zz"));
    for (ScanMethod method : kBothMethods) {
        // 65,532 stored bytes are allowed, one more is not.
        const ScanResult fits = ScanBytes("a\n" + std::string(65532, 'x') + "\nb\n", method);
        EXPECT_EQ(fits.outcome, ScanOutcome::Ended);
        EXPECT_EQ(fits.lines, 3);
        // The line that breaks the limit is not counted, so only "a" is.
        const ScanResult tooLong = ScanBytes("a\n" + std::string(65533, 'x') + "\nb\n", method);
        EXPECT_EQ(tooLong.outcome, ScanOutcome::Cancelled);
        EXPECT_EQ(tooLong.lines, 1);
        // Blanks in a run are stored once, and marks count as stored bytes.
        const ScanResult blanks = ScanBytes(std::string(70000, ' ') + "x\n", method, 4096);
        EXPECT_EQ(blanks.outcome, ScanOutcome::Ended);
    }
    // Each single-byte match gains two marks, so 30,000 bytes grow to 90,000 and pass the limit
    // although the line alone would fit.
    PrepareSearch(Search("x"));
    for (ScanMethod method : kBothMethods) {
        const ScanResult marked = ScanBytes(std::string(30000, 'x') + "\n", method);
        EXPECT_EQ(marked.outcome, ScanOutcome::Cancelled);
        EXPECT_EQ(marked.lines, 0);
    }
}

TEST(ScanEngineTest, AFileOfExactlyOneBlock) {
    TempDir dir;
    // 8191 lines of 8 bytes with their '\n' and a last one of 8 bytes without it give 65,536. The
    // scan meets a full block with no '\n' at its end and must finish the line when nothing more
    // can be read.
    std::string text = Lines(65536 / 8 - 1, "ab :: d") + "abc :: e";
    ASSERT_EQ(text.size(), 65536u);
    WriteFileBytes(dir / "d.txt", text);
    PrepareSearch(Search("e"));
    for (ScanMethod method : kBothMethods) {
        const ScanResult result = ScanFile(WidePath(dir / "d.txt"), method);
        EXPECT_EQ(result.outcome, ScanOutcome::Ended);
        EXPECT_EQ(result.hits, 1);
        EXPECT_EQ(result.lines, 8192);
        EXPECT_EQ(result.hitLines, std::vector<std::string>{"abc :: «e»"});
    }
    // Overwrites the only "e", keeping the size. The last line now ends exactly with the block,
    // and no empty line may be counted after it.
    text.back() = '\n';
    WriteFileBytes(dir / "d.txt", text);
    for (ScanMethod method : kBothMethods) {
        const ScanResult result = ScanFile(WidePath(dir / "d.txt"), method);
        EXPECT_EQ(result.lines, 8192);
        EXPECT_EQ(result.hits, 0);
    }
}

TEST(ScanEngineTest, LinesAcrossFileBlocks) {
    TempDir dir;
    // "haus" split over the first block boundary, a pending match decided by
    // the first byte of the second block, and blanks on both sides.
    std::string text = std::string(100, 'x') + "\n" + std::string(65429, 'x') + "\nab Ha";
    ASSERT_EQ(text.size(), 65536u);
    text += "us  Haus,\n";
    WriteFileBytes(dir / "d.txt", text);
    SearchSetup setup = Search("haus");
    setup.options = kWordEnd;
    PrepareSearch(setup);
    for (ScanMethod method : kBothMethods) {
        const ScanResult result = ScanFile(WidePath(dir / "d.txt"), method);
        EXPECT_EQ(result.hitLines, std::vector<std::string>{"ab «Haus» «Haus»,"});
        EXPECT_EQ(result.lines, 3);
    }
}

TEST(ScanEngineTest, AReadErrorEndsTheScanAsTheEndOfTheFileWould) {
    TempDir dir;
    // 8191 lines of 8 bytes, then a line that the block boundary splits.
    const std::string text = "ab :: c\n" + Lines(8190, "xy :: z") + "end abxx" + " more ab\n";
    WriteFileBytes(dir / "d.txt", text);
    PrepareSearch(Search("ab"));
    for (ScanMethod method : kBothMethods) {
        RecordingSink sink;
        // The probe for a byte order mark and the first block are read, then
        // every read fails.
        FailNthFileCall(kFailRead, 3, true);
        ResultFillPos = 0;
        // Called directly because ScanFile drops the status. Only the status tells a read error
        // from a normal end; the sink sees Ended in both cases.
        const ScanFileStatus status =
            RunDictionaryScan(WidePath(dir / "d.txt").c_str(), sink, method);
        // The fault applies to every later read, so it has to be lifted before the next pass and
        // the next test.
        ClearFileFaults();
        EXPECT_EQ(status, ScanFileStatus::ReadFailed);
        EXPECT_EQ(sink.outcome, ScanOutcome::Ended);
        // The line cut by the error is finished and tested like a last line.
        EXPECT_EQ(sink.lines, 8192);
        EXPECT_EQ(sink.hitLines, (std::vector<std::string>{"«ab» :: c", "end «ab»xx"}));
    }
}

TEST(ScanEngineTest, AByteOrderMarkIsSkipped) {
    SearchSetup setup = Search("ab");
    // With kLineBegin a mark left in the text would stand before "ab" and prevent the hit, so the
    // hit proves that it was skipped.
    setup.options = kLineBegin;
    PrepareSearch(setup);
    for (ScanMethod method : kBothMethods) {
        EXPECT_EQ(ScanBytes("\xEF\xBB\xBF"
                            "ab :: c\n",
                            method)
                      .hitLines,
                  std::vector<std::string>{"«ab» :: c"});
        // A file shorter than a mark reads as empty.
        const ScanResult tiny = ScanBytes("ab", method);
        EXPECT_EQ(tiny.lines, 0);
        EXPECT_EQ(tiny.outcome, ScanOutcome::Ended);
        EXPECT_EQ(ScanBytes("abc", method).lines, 1);
    }
    TempDir dir;
    WriteFileBytes(dir / "d.txt",
                   "\xEF\xBB\xBF"
                   "ab\n");
    EXPECT_EQ(ScanFile(WidePath(dir / "d.txt"), ScanMethod::Fast).hitLines,
              std::vector<std::string>{"«ab»"});
}

// Builds a file from a filler header and records, each with a two-byte length, low byte first. A
// record of 305 bytes, 0x0131, starts with 31 01; an empty one is just 00 00.
std::string LingoPadFile(const std::vector<std::string>& records) {
    std::string bytes(kLingoPadHeaderBytes, 'H');
    for (const std::string& r : records) {
        bytes += static_cast<char>(r.size() & 0xFF);
        bytes += static_cast<char>(r.size() >> 8);
        bytes += r;
    }
    return bytes;
}

TEST(ScanEngineTest, LingoPadRecordsBecomeLines) {
    const std::vector<std::string> records = {"Haus :: house", "", "Maus :: mouse",
                                              std::string(300, 'y') + " haus"};
    const std::string file = LingoPadFile(records);
    SearchSetup setup = Search("haus");
    setup.profile = kLingoPadDictionary;
    PrepareSearch(setup);
    const ScanResult whole = ScanBytes(file, ScanMethod::Plain);
    EXPECT_EQ(whole.hits, 2);
    // The first prefix gives an empty first line; the empty record one more.
    EXPECT_EQ(whole.lines, 5);
    EXPECT_EQ(whole.hitLines[0], "«Haus» :: house");
    // Every block size puts a prefix, or half of one, at every boundary.
    for (std::size_t block = 1; block < 40; ++block) {
        SCOPED_TRACE(block);
        EXPECT_EQ(ScanBytes(file, ScanMethod::Plain, block), whole);
        EXPECT_EQ(ScanBytes(file, ScanMethod::Fast, block), whole);
    }
}

TEST(ScanEngineTest, LingoPadFileInRealBlocks) {
    // A prefix whose low byte is the last byte of the first block.
    std::vector<std::string> records;
    std::size_t size = 0;  // from the first record on, where the first block begins
    while (size + 2 + 1000 < 65535) {
        records.push_back(std::string(998, 'x') + "ab");
        size += 2 + 1000;
    }
    // The loop stops after 65 records with size = 65 * 1002 = 65,130, so the filler gets 65,535 -
    // 65,130 - 2 = 403 bytes. The next prefix then starts at offset 65,535, the last byte of the
    // block, and its high byte opens the second block.
    const std::size_t gap = 65535 - size - 2;
    records.push_back(std::string(gap, 'q'));
    // 294 bytes, 0x0126, so both halves of the split prefix are non-zero and losing either one
    // gives a wrong length.
    records.push_back(std::string(0x0123, 'r') + " ab");
    records.push_back("ab");
    const std::string file = LingoPadFile(records);
    TempDir dir;
    WriteFileBytes(dir / "d.tdb", file);
    SearchSetup setup = Search("ab");
    setup.profile = kLingoPadDictionary;
    PrepareSearch(setup);
    for (ScanMethod method : kBothMethods) {
        const ScanResult result = ScanFile(WidePath(dir / "d.tdb"), method);
        // 68 records and the empty first line make 69 lines; every record but the filler of 'q'
        // contains "ab", which makes 67 hits.
        EXPECT_EQ(result.lines, static_cast<int>(records.size()) + 1);
        EXPECT_EQ(result.hits, static_cast<int>(records.size()) - 1);
        EXPECT_EQ(result.hitLines.back(), "«ab»");
        EXPECT_EQ(result.hitLines[result.hitLines.size() - 2], std::string(0x0123, 'r') + " «ab»");
    }
}

}  // namespace
}  // namespace wf::test
