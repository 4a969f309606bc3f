#include "core/fast_scan.h"

#include "core/candidate_search.h"
#include "core/line_feed_count.h"
#include "core/lingopad_framing.h"
#include "core/scan_byte_classes.h"
#include "core/scan_state.h"
#include "core/shared_buffers.h"

namespace wf {

namespace {

// A plain line judged without assembly must not be able to reach the stored
// length limit even when every byte is marked: marks add at most two bytes
// per stored byte.
constexpr int kMaxJudgedLineLength = kMaxStoredLineLength / 3;
// Fewer LFs than this in a stretch longer than the limit may hide an
// over-long line.
constexpr int kLongLineFeedThreshold = 4;

class FastBlockScanner {
  public:
    FastBlockScanner(LineAssembler& assembler, const ScanOptions& options, bool wantsHitText)
        : assembler_(assembler), options_(options), search_(options), wantsHitText_(wantsHitText) {}

    // Scans BlockBuffer[pos .. end - 1]; returns where it stopped, which is
    // before end only when ScanState no longer says running.
    int ScanBlock(int pos, int end);

  private:
    int FeedBytes(int pos, int end);
    int SkipPlainLines(int pos, int end);
    int ScanCandidateLine(int lineStart, int candidate, int lineFeed);
    bool IsPlainStretch(int from, int end, int lineFeed) const;

    LineAssembler& assembler_;
    const ScanOptions& options_;
    CandidateSearch search_;
    bool wantsHitText_;
    const std::uint8_t* block_ = BlockBuffer.data();
};

int FastBlockScanner::ScanBlock(int pos, int end) {
    while (pos < end) {
        if (ScanState != kScanRunning) {
            return pos;
        }
        if (!assembler_.AtLineStart()) {
            // The rest of a line begun in an earlier block or stretch.
            const int lineFeed = FindLineFeed(block_, pos, end);
            pos = FeedBytes(pos, lineFeed < end ? lineFeed + 1 : end);
            continue;
        }
        const int candidate = search_.Find(block_, pos, end);
        const int lineStart = FindLastLineFeed(block_, pos, candidate) + 1;
        if (lineStart > pos) {
            pos = SkipPlainLines(pos, lineStart);
            if (pos < lineStart) {
                continue;  // stopped at a progress report
            }
        }
        const int lineFeed = candidate < end ? FindLineFeed(block_, candidate, end) : end;
        if (lineFeed == end) {
            // The line goes on in the next block.
            pos = FeedBytes(pos, end);
            continue;
        }
        pos = ScanCandidateLine(pos, candidate, lineFeed);
    }
    return pos;
}

// Through the line assembly, byte by byte, reading ScanState before each.
int FastBlockScanner::FeedBytes(int pos, int end) {
    for (; pos < end; ++pos) {
        if (ScanState != kScanRunning) {
            return pos;
        }
        assembler_.TakeByte(block_[pos]);
    }
    return pos;
}

// Lines in [pos, end) hold no candidate; each ends with an LF before end.
int FastBlockScanner::SkipPlainLines(int pos, int end) {
    int count = CountLineFeeds(block_, pos, end);
    if (end - pos > kMaxStoredLineLength && count < kLongLineFeedThreshold) {
        return FeedBytes(pos, end);
    }
    while (count > 0) {
        const int toReport = assembler_.LinesToNextReport();
        if (count < toReport) {
            assembler_.CountPlainLines(count);
            return end;
        }
        const int reportLineFeed = FindNthLineFeed(block_, pos, end, toReport);
        assembler_.CountPlainLines(toReport - 1);
        assembler_.FinishJudgedLine(false);
        count -= toReport;
        pos = reportLineFeed + 1;
        if (ScanState != kScanRunning) {
            return pos;
        }
    }
    return end;
}

// The line [lineStart, lineFeed) holds the candidate; the LF is at lineFeed.
int FastBlockScanner::ScanCandidateLine(int lineStart, int candidate, int lineFeed) {
    int contentEnd = lineFeed;
    if (contentEnd > lineStart && block_[contentEnd - 1] == kCarriageReturnByte) {
        --contentEnd;  // dropped by the assembly, and ends a word as the LF does
    }
    const int length = contentEnd - lineStart;
    if (length > kMaxJudgedLineLength || !IsPlainStretch(candidate, contentEnd, lineFeed)) {
        return FeedBytes(lineStart, lineFeed + 1);
    }
    const bool hit = JudgePlainLine(block_ + lineStart, length, candidate - lineStart, options_);
    if (hit && wantsHitText_) {
        return FeedBytes(lineStart, lineFeed + 1);
    }
    assembler_.FinishJudgedLine(hit);
    return lineFeed + 1;
}

bool FastBlockScanner::IsPlainStretch(int from, int end, int lineFeed) const {
    for (int i = from; i < end; ++i) {
        if (IsUnplainByte(block_, i, lineFeed + 1)) {
            return false;
        }
    }
    return true;
}

}  // namespace

// Until the first match is accepted a plain line carries no marks, so the
// stored bytes are the raw bytes and the first accepted match alone decides.
bool JudgePlainLine(const std::uint8_t* line, int length, int from, const ScanOptions& options) {
    const int n = options.patternLength;
    const std::uint8_t first = options.lower[0];
    const std::uint8_t firstUpper = options.upper[0];
    int targetStart = length;  // index of the second ':' of the first "::"
    if (options.direction != 0) {
        for (int k = 1; k < length; ++k) {
            if (line[k] == ':' && line[k - 1] == ':') {
                targetStart = k;
                break;
            }
        }
    }
    for (int s = from; s + n <= length; ++s) {
        if (line[s] != first && line[s] != firstUpper) {
            continue;
        }
        int k = 1;
        while (k < n && (line[s + k] == options.lower[k] || line[s + k] == options.upper[k])) {
            ++k;
        }
        if (k < n) {
            continue;
        }
        const int last = s + n - 1;
        if ((options.lineBegin || options.wordBegin) && s > 0 &&
            !PassesBeginTests(line, s, options)) {
            continue;
        }
        if (options.direction != 0) {
            const bool sourceSide = (targetStart <= last) == options.reverseOutput;
            if ((options.direction == 1 && !sourceSide) || (options.direction == 2 && sourceSide)) {
                continue;
            }
        }
        if (options.wordEnd) {
            const std::uint8_t next = last + 1 < length ? line[last + 1] : kLineFeedByte;
            if (!IsEndOfWordByte(next)) {
                continue;
            }
        }
        return true;
    }
    return false;
}

void RunFastByteLoop(DictionarySource& source, bool lingoPad, LineAssembler& assembler,
                     const ScanOptions& options, bool wantsHitText) {
    FastBlockScanner scanner(assembler, options, wantsHitText);
    int blockLength = 0;
    int blockPosition = 0;
    std::int32_t carry = kLingoPadFirstCarry;
    while (ScanState == kScanRunning) {
        if (blockPosition < blockLength) {
            blockPosition = scanner.ScanBlock(blockPosition, blockLength);
            continue;
        }
        bool ended = source.Ended();
        if (!ended) {
            blockLength = static_cast<int>(source.Read(BlockBuffer.data(), kBlockBufferSize));
            blockPosition = 0;
            ended = blockLength == 0;
        }
        if (ended) {
            if (assembler.LineLength() == 0) {
                break;
            }
            assembler.TakeByte(kLineFeedByte);  // a last line without LF
            continue;
        }
        if (lingoPad) {
            carry = FrameLingoPadRecords(carry, blockLength);
        }
    }
}

}  // namespace wf
