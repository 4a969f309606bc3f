// The fast scan on blocks read ahead by a second thread: the same hits as
// the plain loop, which reads each block when it needs it, on inputs larger
// than the ring, on files that change while they are read, when the scan is
// cancelled, when the reader falls behind, and on pipes, which are read on
// the scan's own thread.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "core/read_ahead_blocks.h"
#include "core/scan_state.h"
#include "core/search_options.h"
#include "core/shared_buffers.h"
#include "tests/core/scan_test_support.h"
#include "tests/support/dictionary_fixtures.h"
#include "tests/support/temp_dir.h"

namespace wf::test {
namespace {

constexpr std::int64_t kRingBytes = std::int64_t{kReadAheadBlocks} * kBlockBufferSize;

SearchSetup Search(const char* expression, std::uint32_t options = 0, std::uint32_t profile = 0) {
    SearchSetup setup;
    setup.expression = expression;
    setup.options = options;
    setup.profile = profile;
    return setup;
}

// The sample dictionary repeated until it is larger than the ring many times.
std::string LargeDictionary(std::size_t atLeast) {
    const std::string sample = ReadSampleDictionary();
    std::string text;
    while (text.size() < atLeast) {
        text += sample;
    }
    return text;
}

// Numbered lines, every hitEvery-th holding "Haus", in blocks of 64 KiB.
std::string NumberedLines(int count, int hitEvery) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += (i % hitEvery == 0 ? "Haus " : "Boot ") + std::to_string(i) + " :: line\n";
    }
    return text;
}

// Most tests need the reader at work from the first block on, whatever the
// timing would choose.
class ReadAheadBlocksTest : public testing::Test {
  protected:
    void SetUp() override { ReadAheadTrialBytes = 0; }
    void TearDown() override { ReadAheadTrialBytes = kDefaultReadAheadTrialBytes; }
};

TEST_F(ReadAheadBlocksTest, LargeInputsGiveThePlainLoopsHits) {
    const std::string text = LargeDictionary(kRingBytes * 3);
    const std::string lingoPad = ToLingoPad(text);
    struct Case {
        const char* expression;
        std::uint32_t options;
        std::uint32_t profile;
        const std::string* bytes;
    };
    const Case cases[] = {
        {"haus", 0, 0, &text},
        {"haus", kWordEnd | kLineBegin, 0, &text},
        {"to go", kDirectionTargetSide, 0, &text},
        {"e", 0, 0, &text},  // a hit in nearly every line, until the result buffer is full
        {"haus", 0, kLingoPadDictionary, &lingoPad},
        {"haus", kWordBegin, kLingoPadDictionary | kReverseOutput, &lingoPad},
    };
    for (const Case& c : cases) {
        PrepareSearch(Search(c.expression, c.options, c.profile));
        const ScanResult reference = ScanBytes(*c.bytes, ScanMethod::Plain);
        ASSERT_GT(reference.hits, 0) << c.expression;
        // Whole blocks, blocks that split lines and records anywhere, and
        // reads far shorter than a block.
        for (std::size_t block :
             {std::size_t{65536}, std::size_t{65535}, std::size_t{4099}, std::size_t{333}}) {
            SCOPED_TRACE(std::string(c.expression) + " block " + std::to_string(block));
            ASSERT_TRUE(ShouldReadAhead(MemoryDictionarySource(
                reinterpret_cast<const std::uint8_t*>(c.bytes->data()), c.bytes->size(), block)));
            ASSERT_EQ(ScanBytes(*c.bytes, ScanMethod::Fast, block), reference);
            // Without hit texts the result buffer fills at another hit.
            if (reference.outcome == ScanOutcome::Ended) {
                const ScanResult counted = ScanBytes(*c.bytes, ScanMethod::Fast, block, false);
                ASSERT_EQ(counted.events, reference.events);
            }
        }
    }
}

// The file is changed just before one of the scan's block reads, so that
// both loops read the same bytes however far the fast one reads ahead.
TEST_F(ReadAheadBlocksTest, AFileThatChangesDuringTheScanEndsCleanly) {
    TempDir dir;
    const std::filesystem::path path = dir / "d.txt";
    const std::string original = NumberedLines(60000, 97);  // 18 blocks
    ASSERT_GT(static_cast<std::int64_t>(original.size()), kRingBytes * 4);
    // The read that meets the end: the last, short block.
    const int lastRead = static_cast<int>(original.size() / kBlockBufferSize) + 1;
    const std::string added = NumberedLines(500, 1);
    struct Case {
        const char* name;
        int beforeRead;
        long long truncateTo;  // -1: append `added` instead
    };
    const Case cases[] = {
        {"truncated ahead of the scan, in a line", 3, 5 * 65536 + 1234},
        {"truncated behind the scan", 4, 65536},
        {"truncated to nothing", 2, 0},
        {"extended in the middle", 5, -1},
        {"extended at the last read", lastRead, -1},
    };
    PrepareSearch(Search("haus"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto change = [&](int read) {
            if (read != c.beforeRead) {
                return;
            }
            if (c.truncateTo >= 0) {
                std::filesystem::resize_file(path, static_cast<std::uintmax_t>(c.truncateTo));
            } else {
                const int fd = open(path.c_str(), O_WRONLY | O_APPEND);
                ASSERT_GE(fd, 0);
                ASSERT_EQ(write(fd, added.data(), added.size()),
                          static_cast<ssize_t>(added.size()));
                close(fd);
            }
        };
        std::vector<SteppedScan> scans;
        for (ScanMethod method : {ScanMethod::Plain, ScanMethod::Fast}) {
            WriteFileBytes(path, original);
            RecordingSink sink;
            scans.push_back(ScanFileStepped(WidePath(path), method, change, sink));
        }
        const ScanResult& plain = scans[0].result;
        EXPECT_EQ(scans[1].result, plain);
        EXPECT_EQ(plain.outcome, ScanOutcome::Ended);
        EXPECT_EQ(plain.scanStateAfter, kScanIdle);
        EXPECT_FALSE(scans[1].readFailed);
        // The change reached the scan.
        if (c.truncateTo >= 0) {
            EXPECT_LT(plain.lines, 60000);
        } else {
            EXPECT_EQ(plain.lines, 60500);
            EXPECT_EQ(plain.hits, (60000 + 96) / 97 + 500);
        }
    }
}

TEST_F(ReadAheadBlocksTest, ACancelInTheMiddleOfALargeFileStopsTheReader) {
    TempDir dir;
    const std::filesystem::path path = dir / "d.txt";
    // 64 blocks; the first hit is in block 17 (numbered from 1).
    std::string text(16 * 65536 + 3000, 'x');
    for (std::size_t i = 99; i < text.size(); i += 100) {
        text[i] = '\n';
    }
    text += NumberedLines(200000, 50);
    text.resize(64 * 65536);
    WriteFileBytes(path, text);
    PrepareSearch(Search("haus"));
    std::vector<SteppedScan> scans;
    for (ScanMethod method : {ScanMethod::Plain, ScanMethod::Fast}) {
        RecordingSink sink;
        // The user cancels while the fifth hit is shown.
        sink.onPump = [&sink](int) {
            if (sink.hitLines.size() == 5) {
                ScanState = kScanStopRequested;
            }
        };
        scans.push_back(ScanFileStepped(
            WidePath(path), method, [](int) {}, sink));
    }
    EXPECT_EQ(scans[1].result, scans[0].result);
    EXPECT_EQ(scans[0].result.outcome, ScanOutcome::Cancelled);
    EXPECT_EQ(scans[0].result.hits, 5);
    EXPECT_EQ(scans[0].reads, 17);
    // The reader is at most the ring ahead of the block being scanned.
    EXPECT_GE(scans[1].reads, 17);
    EXPECT_LE(scans[1].reads, 17 + kReadAheadBlocks);
}

// A reader that takes long for every block, like a slow disk: the scan
// gives up waiting for it, reads the rest itself and sees the same bytes.
TEST_F(ReadAheadBlocksTest, TheScanReadsByItselfWhenTheReaderFallsBehind) {
    TempDir dir;
    const std::filesystem::path path = dir / "d.txt";
    WriteFileBytes(path, NumberedLines(60000, 61));  // 18 blocks
    PrepareSearch(Search("haus"));
    const ScanResult plain = ScanFile(WidePath(path), ScanMethod::Plain);
    const std::thread::id scanThread = std::this_thread::get_id();
    std::atomic<int> readsOnScanThread{0};
    RecordingSink sink;
    const SteppedScan slow = ScanFileStepped(
        WidePath(path), ScanMethod::Fast,
        [&](int) {
            if (std::this_thread::get_id() == scanThread) {
                ++readsOnScanThread;
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(30));
            }
        },
        sink);
    EXPECT_EQ(slow.result, plain);
    EXPECT_GT(readsOnScanThread.load(), 0);
    EXPECT_LT(readsOnScanThread.load(), slow.reads);
}

class PipeWriter {
  public:
    // Writes bytes into a new pipe from a thread; closes its end after
    // that, or only once Release() is called when keepOpen.
    PipeWriter(std::string bytes, bool keepOpen) {
        int ends[2];
        if (pipe(ends) != 0) {
            return;
        }
        readEnd_ = ends[0];
        writer_ = std::thread([this, writeEnd = ends[1], bytes = std::move(bytes), keepOpen] {
            std::size_t done = 0;
            while (done < bytes.size()) {
                const ssize_t wrote = write(writeEnd, bytes.data() + done, bytes.size() - done);
                if (wrote <= 0) {
                    break;
                }
                done += static_cast<std::size_t>(wrote);
            }
            // Holds the pipe open as a writer that has more to say would;
            // gives up after a while so that a failing test does not hang.
            for (int i = 0; keepOpen && i < 500 && !released_; ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            closedOnItsOwn_ = keepOpen && !released_;
            close(writeEnd);
        });
    }
    ~PipeWriter() {
        Release();
        if (writer_.joinable()) {
            writer_.join();
        }
        if (readEnd_ >= 0) {
            close(readEnd_);
        }
    }
    std::u16string Path() const { return ToWide("/proc/self/fd/" + std::to_string(readEnd_)); }
    void Release() { released_ = true; }
    bool ClosedOnItsOwn() {
        writer_.join();
        return closedOnItsOwn_;
    }

  private:
    int readEnd_ = -1;
    std::atomic<bool> released_{false};
    bool closedOnItsOwn_ = false;
    std::thread writer_;
};

TEST_F(ReadAheadBlocksTest, APipeGivesTheHitsOfTheSameFile) {
    TempDir dir;
    const std::string text = "\xEF\xBB\xBF" + LargeDictionary(kRingBytes * 2);
    WriteFileBytes(dir / "d.txt", text);
    for (const char* expression : {"haus", "to go"}) {
        PrepareSearch(Search(expression, kWordEnd));
        const ScanResult fromFile = ScanFile(WidePath(dir / "d.txt"), ScanMethod::Plain);
        ASSERT_GT(fromFile.hits, 0);
        for (ScanMethod method : {ScanMethod::Plain, ScanMethod::Fast}) {
            PipeWriter writer(text, false);
            EXPECT_EQ(ScanFile(writer.Path(), method), fromFile) << expression;
        }
    }
}

// A scan that stops must not wait for a writer that has nothing more to say.
TEST_F(ReadAheadBlocksTest, AScanOfAPipeStopsWithoutWaitingForTheWriter) {
    SearchSetup setup = Search("haus");
    setup.maxHits = 1;
    PrepareSearch(setup);
    // The first block holds a hit; the second is short, and a read of it
    // waits until the writer ends.
    PipeWriter writer(LargeDictionary(kBlockBufferSize + 20000), true);
    const ScanResult result = ScanFile(writer.Path(), ScanMethod::Fast);
    writer.Release();
    EXPECT_EQ(result.outcome, ScanOutcome::Cancelled);
    EXPECT_EQ(result.hits, 1);
    EXPECT_FALSE(writer.ClosedOnItsOwn());
}

}  // namespace
}  // namespace wf::test
