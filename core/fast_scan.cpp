#include "core/fast_scan.h"

#include <array>
#include <cstring>
#include <optional>

#include "core/candidate_search.h"
#include "core/core_state.h"
#include "core/line_feed_count.h"
#include "core/lingopad_framing.h"
#include "core/match_rules.h"
#include "core/scan_byte_classes.h"
#include "core/scan_state.h"
#include "core/shared_buffers.h"
#include "core/tolerant_filter.h"

namespace wf {

namespace {

// Fewer LFs than this in a stretch longer than the limit may hide an
// over-long line.
constexpr int kLongLineFeedThreshold = 4;

// The start of a line that runs on into the next block, kept so that the
// whole line can still be judged without assembly.
auto& CarriedLine = ProgramCore.carriedLine;
// A judged line with its blank runs shortened.
auto& StoredLine = ProgramCore.storedLine;
constexpr int kNeedsAssembly = -1;

class FastBlockScanner {
  public:
    FastBlockScanner(LineAssembler& assembler, const ScanOptions& options, bool wantsHitText,
                     TolerantFilter* filter)
        : assembler_(assembler),
          options_(options),
          search_(options),
          filter_(filter),
          wantsHitText_(wantsHitText) {}

    // The block the next ScanBlock calls look at, until the next UseBlock.
    void UseBlock(const std::uint8_t* block) { block_ = block; }
    // Scans the block's bytes [pos .. end - 1]; returns where it stopped,
    // which is before end only when ScanState no longer says running.
    int ScanBlock(int pos, int end);
    // Hands a carried line start to the line assembly (at the end of input).
    void FeedCarriedLine();

  private:
    int FeedBytes(const std::uint8_t* bytes, int pos, int end);
    int SkipPlainLines(int pos, int end, int lineFeeds);
    int ScanCandidateLine(int lineStart, int candidate, int lineFeed);
    int FinishCarriedLine(int end);
    // Judges the line bytes[0 .. lineFeed - 1] if it is plain; false when the
    // line assembly must take it.
    bool JudgeLine(const std::uint8_t* bytes, int lineFeed, int from);
    // With errors allowed: judges the line if it is stored exactly as read
    // and is no hit or its text is not wanted.
    bool JudgeTolerantLine(const std::uint8_t* bytes, int lineFeed);
    // 1 hit, 0 no hit, kNeedsAssembly.
    int JudgeLineWithBlankRuns(const std::uint8_t* bytes, int contentEnd);
    // Writes the stored form of bytes[0 .. contentEnd - 1] into StoredLine;
    // its length, or kNeedsAssembly when the line holds more than blank runs
    // to change.
    static int StoreBlankRunsShortened(const std::uint8_t* bytes, int contentEnd);
    // Hands StoredLine[0 .. length - 1] to the line assembly, stretch by
    // stretch up to the end of each occurrence of the pattern.
    void AssembleStoredLine(int length);

    LineAssembler& assembler_;
    const ScanOptions& options_;
    CandidateSearch search_;
    TolerantFilter* filter_;  // with errors allowed, else null
    bool wantsHitText_;
    const std::uint8_t* block_ = nullptr;
    int carriedLength_ = 0;
    int storedLength_ = 0;  // of StoredLine, after a blank-run judgement
};

int FastBlockScanner::ScanBlock(int pos, int end) {
    if (filter_ != nullptr) {
        filter_->StartBlock();
    }
    if (carriedLength_ > 0) {
        pos = FinishCarriedLine(end);
    }
    while (pos < end) {
        if (ScanState != kScanRunning) {
            return pos;
        }
        if (!assembler_.AtLineStart()) {
            // The rest of a line begun in an earlier block or stretch.
            const int lineFeed = FindLineFeed(block_, pos, end);
            pos = FeedBytes(block_, pos, lineFeed < end ? lineFeed + 1 : end);
            continue;
        }
        int lineFeeds = 0;
        const int candidate = filter_ != nullptr ? filter_->Find(block_, pos, end, &lineFeeds)
                                                 : search_.Find(block_, pos, end, &lineFeeds);
        if (lineFeeds > 0) {
            const int lineStart = FindLastLineFeed(block_, pos, candidate) + 1;
            pos = SkipPlainLines(pos, lineStart, lineFeeds);
            if (pos < lineStart) {
                continue;  // stopped at a progress report
            }
        }
        const int lineFeed = candidate < end ? FindLineFeed(block_, candidate, end) : end;
        if (lineFeed == end) {
            // The line goes on in the next block.
            if (end - pos <= kMaxJudgedLineLength) {
                carriedLength_ = end - pos;
                std::memcpy(CarriedLine.data(), block_ + pos, static_cast<std::size_t>(end - pos));
                return end;
            }
            pos = FeedBytes(block_, pos, end);
            continue;
        }
        pos = ScanCandidateLine(pos, candidate, lineFeed);
    }
    return pos;
}

// Through the line assembly, byte by byte, reading ScanState before each.
int FastBlockScanner::FeedBytes(const std::uint8_t* bytes, int pos, int end) {
    for (; pos < end; ++pos) {
        if (ScanState != kScanRunning) {
            return pos;
        }
        assembler_.TakeByte(bytes[pos]);
    }
    return pos;
}

void FastBlockScanner::FeedCarriedLine() {
    const int length = carriedLength_;
    carriedLength_ = 0;
    FeedBytes(CarriedLine.data(), 0, length);
}

// The carried line start and the new block's bytes up to its first LF make
// one line; judged whole when it fits, else assembled.
int FastBlockScanner::FinishCarriedLine(int end) {
    const int lineFeed = FindLineFeed(block_, 0, end);
    const int length = carriedLength_ + lineFeed;
    if (lineFeed < end && length <= kMaxJudgedLineLength) {
        std::memcpy(CarriedLine.data() + carriedLength_, block_,
                    static_cast<std::size_t>(lineFeed));
        CarriedLine[length] = kLineFeedByte;
        if (JudgeLine(CarriedLine.data(), length, 0)) {
            carriedLength_ = 0;
            return lineFeed + 1;
        }
    }
    FeedCarriedLine();
    return 0;
}

// Lines in [pos, end) hold no candidate; each of the lineFeeds LFs ends one.
int FastBlockScanner::SkipPlainLines(int pos, int end, int lineFeeds) {
    if (end - pos > kMaxStoredLineLength && lineFeeds < kLongLineFeedThreshold) {
        return FeedBytes(block_, pos, end);
    }
    int count = lineFeeds;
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
    if (lineFeed - lineStart <= kMaxJudgedLineLength &&
        JudgeLine(block_ + lineStart, lineFeed - lineStart, candidate - lineStart)) {
        return lineFeed + 1;
    }
    return FeedBytes(block_, lineStart, lineFeed + 1);
}

bool FastBlockScanner::JudgeLine(const std::uint8_t* bytes, int lineFeed, int from) {
    if (filter_ != nullptr) {
        return JudgeTolerantLine(bytes, lineFeed);
    }
    int contentEnd = lineFeed;
    if (contentEnd > 0 && bytes[contentEnd - 1] == kCarriageReturnByte) {
        --contentEnd;  // dropped by the assembly, and ends a word as the LF does
    }
    const bool blankRuns = search_.FindUnplain(bytes, from, contentEnd, lineFeed + 1) < contentEnd;
    const int hit = blankRuns ? JudgeLineWithBlankRuns(bytes, contentEnd)
                              : JudgePlainLine(bytes, contentEnd, from, options_);
    if (hit == kNeedsAssembly) {
        return false;
    }
    if (hit == 1 && wantsHitText_) {
        // The marked text is built from the stored form, which is at hand
        // after a blank-run judgement; a plain line may still hold blank
        // runs before the candidate or when the pattern has no blank.
        const int stored = blankRuns ? storedLength_ : StoreBlankRunsShortened(bytes, contentEnd);
        if (stored == kNeedsAssembly) {
            return false;
        }
        AssembleStoredLine(stored);
        for (int i = contentEnd; i <= lineFeed; ++i) {
            assembler_.TakeByte(bytes[i]);  // the CR, if any, decides a match as the LF does
        }
        return true;
    }
    assembler_.FinishJudgedLine(hit == 1);
    return true;
}

// A shortened blank run or a dropped byte would change what the file byte
// after a stored byte is; such lines, and hit lines whose marks are wanted,
// go through the line assembly, which judges them with the same function.
bool FastBlockScanner::JudgeTolerantLine(const std::uint8_t* bytes, int lineFeed) {
    int contentEnd = lineFeed;
    if (contentEnd > 0 && bytes[contentEnd - 1] == kCarriageReturnByte) {
        --contentEnd;  // ends a word as the LF does
    }
    for (int i = 0; i < contentEnd; ++i) {
        if (IsUnplainByte(bytes, i, lineFeed + 1, true)) {
            return false;
        }
    }
    const bool hit =
        wf::JudgeTolerantLine(bytes, contentEnd, nullptr, *assembler_.Tolerant(), options_, false)
            .hit;
    if (hit && wantsHitText_) {
        return false;
    }
    assembler_.FinishJudgedLine(hit);
    return true;
}

// A line whose only unplain bytes are runs of blanks is judged on its stored
// form, the runs shortened to one blank. The byte after a match is the same
// in both forms, because a pattern never ends with a blank.
int FastBlockScanner::JudgeLineWithBlankRuns(const std::uint8_t* bytes, int contentEnd) {
    storedLength_ = StoreBlankRunsShortened(bytes, contentEnd);
    if (storedLength_ == kNeedsAssembly) {
        return kNeedsAssembly;
    }
    return JudgePlainLine(StoredLine.data(), storedLength_, 0, options_) ? 1 : 0;
}

// How the stored form treats a byte of a judged line's content: as it
// stands, as a blank (dropped after a blank), or not at all: inside the
// content a CR is never followed by LF, so the line then needs the assembly.
constexpr std::uint8_t kStoredAsItStands = 0;
constexpr std::uint8_t kStoredBlank = 1;
constexpr std::uint8_t kNotStored = 2;
constexpr std::array<std::uint8_t, 256> kStoredForms = [] {
    std::array<std::uint8_t, 256> forms{};
    for (int b = 0; b < 256; ++b) {
        forms[b] = kStoredAsIsBytes[b] ? kStoredAsItStands
                   : b == kBlankByte   ? kStoredBlank
                                       : kNotStored;
    }
    return forms;
}();

// Without branches on the bytes, which blanks make unpredictable: every
// byte is written, and a blank after a blank is written over by the next.
int FastBlockScanner::StoreBlankRunsShortened(const std::uint8_t* bytes, int contentEnd) {
    int length = 0;
    unsigned forms = 0;
    unsigned previousBlank = 0;
    for (int i = 0; i < contentEnd; ++i) {
        const std::uint8_t b = bytes[i];
        const unsigned form = kStoredForms[b];
        forms |= form;
        const unsigned blank = form & kStoredBlank;
        StoredLine[length] = b;
        length += static_cast<int>(1 - (blank & previousBlank));
        previousBlank = blank;
    }
    return (forms & kNotStored) != 0 ? kNeedsAssembly : length;
}

// The stored line holds no unplain byte, so every position the candidate
// search reports is a possible occurrence.
void FastBlockScanner::AssembleStoredLine(int length) {
    const std::uint8_t* const line = StoredLine.data();
    int stored = 0;
    int lineFeeds = 0;
    for (int start = search_.Find(line, 0, length, &lineFeeds); start < length;
         start = search_.Find(line, start + 1, length, &lineFeeds)) {
        if (!search_.OccursAt(line, start, length)) {
            continue;
        }
        const int end = start + options_.patternLength;
        assembler_.TakeStoredStretch(line + stored, end - stored, true);
        stored = end;
    }
    assembler_.TakeStoredStretch(line + stored, length - stored, false);
}

}  // namespace

// Until the first match is accepted a plain line carries no marks, so the
// stored bytes are the raw bytes and the first accepted match alone decides.
bool JudgePlainLine(const std::uint8_t* line, int length, int from, const ScanOptions& options) {
    const int n = options.patternLength;
    const std::uint8_t first = options.lower[0];
    const std::uint8_t firstUpper = options.upper[0];
    // The index of the second ':' of the first "::": a match ending there or
    // later lies after it.
    const int targetStart =
        options.direction != kDirectionBothSides ? FindSideSeparator(line, 0, length) + 1 : length;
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
        const std::uint8_t next = last + 1 < length ? line[last + 1] : kLineFeedByte;
        if (AcceptsMatch(line, s, targetStart <= last, next, options)) {
            return true;
        }
    }
    return false;
}

void RunFastByteLoop(BlockSupply& blocks, bool lingoPad, LineAssembler& assembler,
                     const ScanOptions& options, bool wantsHitText) {
    std::optional<TolerantFilter> filter;
    if (assembler.Tolerant() != nullptr) {
        filter.emplace(options, *assembler.Tolerant());
    }
    FastBlockScanner scanner(assembler, options, wantsHitText, filter ? &*filter : nullptr);
    int blockLength = 0;
    int blockPosition = 0;
    std::int32_t carry = kLingoPadFirstCarry;
    while (ScanState == kScanRunning) {
        if (blockPosition < blockLength) {
            blockPosition = scanner.ScanBlock(blockPosition, blockLength);
            continue;
        }
        const ScanBlockView block = blocks.NextBlock();
        blockLength = block.length;
        blockPosition = 0;
        if (block.length == 0) {
            scanner.FeedCarriedLine();
            if (ScanState != kScanRunning) {
                break;
            }
            if (assembler.LineLength() == 0) {
                break;
            }
            assembler.TakeByte(kLineFeedByte);  // a last line without LF
            continue;
        }
        if (lingoPad) {
            carry = FrameLingoPadRecordsIn(block.bytes, carry, blockLength);
        }
        scanner.UseBlock(block.bytes);
    }
}

}  // namespace wf
