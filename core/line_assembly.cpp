#include "core/line_assembly.h"

#include <cstring>

#include "core/scan_byte_classes.h"
#include "core/scan_state.h"
#include "core/search_options.h"
#include "core/shared_buffers.h"

namespace wf {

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
    TestMatch();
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
}

}  // namespace wf
