#include "core/line_assembly.h"

#include <array>
#include <cstring>

#include "core/scan_byte_classes.h"
#include "core/scan_state.h"
#include "core/search_options.h"
#include "core/shared_buffers.h"

namespace wf {

namespace {

// With errors allowed: the byte that followed each stored byte in the file.
std::array<std::uint8_t, kLineBufferSize> NextFileBytes{};

}  // namespace

LineAssembler::LineAssembler(const ScanOptions& options, ScanSink& sink)
    : options_(options),
      sink_(sink),
      lastUpper_(options.patternLength > 0 ? options.upper[options.patternLength - 1] : 0),
      lastLower_(options.patternLength > 0 ? options.lower[options.patternLength - 1] : 0),
      tolerant_(options.allowedErrors > 0),
      wantsHitText_(sink.WantsHitText()) {
    if (tolerant_) {
        PrepareTolerantPattern(options, tolerantPattern_);
        pendingActive_ = true;
    }
}

void LineAssembler::TakeAnyByte(std::uint8_t c) {
    if (commentMode_) {
        if (c == kLineFeedByte) {
            commentMode_ = false;
        }
        return;
    }
    // The pending match is decided on the byte as it came from the file.
    if (pendingActive_) {
        DecidePending(c);
    }
    switch (c) {
        case kTabByte:
            c = kBlankByte;
            [[fallthrough]];
        case kBlankByte:
            if (lineLength_ > 0 && LineBuffer[lineLength_ - 1] == kBlankByte) {
                return;
            }
            break;
        case kLineFeedByte:
            if (tolerant_) {
                JudgeTolerantLine();
            }
            EndLine();
            return;
        case kCarriageReturnByte:
            return;
        case kCommentByte:
            if (lineLength_ == 0) {
                commentMode_ = true;
            }
            return;
        default:
            break;
    }
    StoreByte(c);
}

// TestMatch skips the marks of earlier matches, so it accepts a byte exactly
// where the mark-free bytes up to it end an occurrence; elsewhere it would
// change nothing. A pending match is decided on the byte after it.
void LineAssembler::TakeStoredStretch(const std::uint8_t* bytes, int count, bool endsOccurrence) {
    if (count == 0) {
        return;
    }
    if (pendingActive_) {
        DecidePending(bytes[0]);
    }
    CopyStoredBytes(bytes, count);
    if (endsOccurrence) {
        TestMatch();
    }
}

// As StoreByte on each byte, without the match test.
void LineAssembler::CopyStoredBytes(const std::uint8_t* bytes, int count) {
    std::uint8_t* const line = LineBuffer.data();
    std::memcpy(line + lineLength_, bytes, static_cast<std::size_t>(count));
    const int end = lineLength_ + count;
    if (!targetSideSeen_) {
        const int from = lineLength_ > 0 ? lineLength_ - 1 : 0;
        targetSideSeen_ = FindSideSeparator(line, from, end) < end;
    }
    lineLength_ = end;
}

void LineAssembler::DecidePending(std::uint8_t c) {
    if (tolerant_) {
        if (lineLength_ > nextBytesNoted_) {
            NextFileBytes[static_cast<std::size_t>(lineLength_ - 1)] = c;
            nextBytesNoted_ = lineLength_;
        }
        return;
    }
    pendingActive_ = false;
    if (!AcceptsMatch(LineBuffer.data(), pendingStart_, pendingAfterSeparator_, c, options_)) {
        return;
    }
    ++acceptedMatches_;
    MarkPendingMatch();
}

// The match ends at the last stored byte. A match that overlaps the previous
// one carries that match's closing mark inside it; moving the mark to the new
// end merges both into one marked stretch.
void LineAssembler::MarkPendingMatch() {
    const int p = lineLength_;
    LineBuffer[p] = kMarkByte;
    if (pendingInnerMark_ < 0) {
        const int s = pendingStart_;
        std::memmove(&LineBuffer[s + 1], &LineBuffer[s], static_cast<std::size_t>(p - s + 1));
        LineBuffer[s] = kMarkByte;
        lineLength_ += 2;
    } else {
        const int q = pendingInnerMark_;
        std::memmove(&LineBuffer[q], &LineBuffer[q + 1], static_cast<std::size_t>(p - q));
    }
}

void LineAssembler::StoreByte(std::uint8_t c) {
    if (CompletesSideSeparator(LineBuffer.data(), lineLength_, c)) {
        targetSideSeen_ = true;
    }
    LineBuffer[lineLength_] = c;
    ++lineLength_;
    if (lineLength_ < options_.patternLength) {
        return;
    }
    CheckStoredByte();
}

void LineAssembler::CheckStoredByte() {
    if (lineLength_ > kMaxStoredLineLength) {
        ScanState = kScanStopRequested;
    }
    if (!tolerant_) {
        TestMatch();
    }
}

// One marked stretch at most: the verdict's.
void LineAssembler::JudgeTolerantLine() {
    std::uint8_t* const line = LineBuffer.data();
    const TolerantVerdict verdict = wf::JudgeTolerantLine(
        line, lineLength_, NextFileBytes.data(), tolerantPattern_, options_, wantsHitText_);
    if (!verdict.hit) {
        return;
    }
    acceptedMatches_ = 1;
    if (verdict.markStart < 0 || verdict.markEnd <= verdict.markStart) {
        return;
    }
    const int start = verdict.markStart;
    const int end = verdict.markEnd;
    std::memmove(line + end + 2, line + end, static_cast<std::size_t>(lineLength_ - end));
    std::memmove(line + start + 1, line + start, static_cast<std::size_t>(end - start));
    line[start] = kMarkByte;
    line[end + 1] = kMarkByte;
    lineLength_ += 2;
}

// Compares backwards from the newest byte; marks are skipped without using
// up a pattern byte, so a match may run across an earlier closing mark.
void LineAssembler::TestMatch() {
    int k = options_.patternLength;
    int i = lineLength_ - 1;
    int innerMark = -1;
    while (k > 0) {
        if (i < 0) {
            return;
        }
        const std::uint8_t b = LineBuffer[i];
        if (b == kMarkByte) {
            innerMark = i;
            --i;
            continue;
        }
        if (b != options_.upper[k - 1] && b != options_.lower[k - 1]) {
            return;
        }
        --k;
        --i;
    }
    // The options are judged on the next byte, which the end-of-word test needs.
    pendingActive_ = true;
    pendingStart_ = i + 1;
    pendingAfterSeparator_ = targetSideSeen_;
    pendingInnerMark_ = innerMark;
}

void LineAssembler::FinishJudgedLine(bool hit) {
    acceptedMatches_ = hit ? 1 : 0;
    EndLine();
}

void LineAssembler::EndLine() {
    const bool hit = acceptedMatches_ >= 1;
    if (hit) {
        LineBuffer[lineLength_] = 0;
        const ScanAnswer answer = sink_.StoreHit({LineBuffer.data(), lineLength_, hits_ % 2});
        ++hits_;
        if (answer != ScanAnswer::Continue) {
            storeFull_ = answer == ScanAnswer::StoreFull;
            ScanState = kScanStopRequested;
        }
        if (hits_ >= options_.maxHits) {
            ScanState = kScanStopRequested;
        }
        sink_.ShowHit();
    }
    ++lines_;
    const bool report = lines_ % kLinesPerProgressReport == 0;
    if (report) {
        sink_.ShowProgress(hits_, lines_);
    }
    if (hit || report) {
        sink_.PumpMessages();
    }
    lineLength_ = 0;
    targetSideSeen_ = false;
    acceptedMatches_ = 0;
    nextBytesNoted_ = 0;
}

}  // namespace wf
