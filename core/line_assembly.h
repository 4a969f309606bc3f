// The exact line assembly of a dictionary scan.
//
// LineAssembler takes the file's bytes one at a time, rebuilds the current
// dictionary line in LineBuffer (tabs as blanks, runs of blanks as one, CR
// and "#" dropped, comment lines skipped), runs the match test after every
// stored byte, marks accepted matches with 0x07 pairs and finishes each line
// at its LF, reporting hits and line counts to the sink. Every other scan
// path must leave LineBuffer, the counters and the sink calls exactly as this
// one does.
#pragma once

#include <array>
#include <cstdint>

#include "core/match_rules.h"
#include "core/scan_byte_classes.h"
#include "core/scan_sink.h"
#include "core/search_options.h"
#include "core/shared_buffers.h"
#include "core/tolerant_match.h"

namespace wf {

// kMaxStoredLineLength (core_state.h): stored bytes above it stop the scan,
// the line is neither finished nor counted.
inline constexpr int kLinesPerProgressReport = 1024;

class LineAssembler {
  public:
    LineAssembler(const ScanOptions& options, ScanSink& sink);

    // The common bytes (stored as they are, nothing pending) take the short
    // way; the match test is only entered when the byte can end a match.
    void TakeByte(std::uint8_t c) {
        if (kStoredAsIsBytes[c] && !commentMode_ && !pendingActive_) {
            std::uint8_t* const line = LineBuffer.data();
            const int length = lineLength_;
            if (CompletesSideSeparator(line, length, c)) {
                targetSideSeen_ = true;
            }
            line[length] = c;
            lineLength_ = length + 1;
            if (length + 1 >= options_.patternLength &&
                (c == lastUpper_ || c == lastLower_ || length + 1 > kMaxStoredLineLength)) {
                CheckStoredByte();
            }
            return;
        }
        TakeAnyByte(c);
    }

    // Takes the next stretch of a line's content in the form the assembly
    // stores it (no tab, CR, LF, "#" or mark, no blank after a blank; the
    // whole line at most kMaxStoredLineLength / 3 bytes), as TakeByte on
    // each byte would, but copied at once. endsOccurrence says whether the
    // mark-free bytes stored so far end with an occurrence of the pattern;
    // it must be true exactly then, since only then the match test runs.
    void TakeStoredStretch(const std::uint8_t* bytes, int count, bool endsOccurrence);

    // The state between two lines: nothing stored, nothing pending.
    bool AtLineStart() const {
        return lineLength_ == 0 && !commentMode_ && pendingActive_ == tolerant_ &&
               !targetSideSeen_ && acceptedMatches_ == 0;
    }

    // With errors allowed, the pattern the line's end is judged against;
    // null for the exact search.
    const TolerantPattern* Tolerant() const { return tolerant_ ? &tolerantPattern_ : nullptr; }
    int LineLength() const { return lineLength_; }

    // Ends a line that a faster path has judged without storing it; the
    // assembler must be at a line start. Same reports as an LF would give.
    void FinishJudgedLine(bool hit);
    // Counts lines known to hold no hit and to end before the next report.
    void CountPlainLines(int count) { lines_ += count; }
    int LinesToNextReport() const {
        return kLinesPerProgressReport - lines_ % kLinesPerProgressReport;
    }

    int Hits() const { return hits_; }
    int Lines() const { return lines_; }
    // Whether a hit found the result store full (the scan then stopped).
    bool StoreFull() const { return storeFull_; }

  private:
    void TakeAnyByte(std::uint8_t c);
    void CopyStoredBytes(const std::uint8_t* bytes, int count);
    void CheckStoredByte();
    void DecidePending(std::uint8_t c);
    void MarkPendingMatch();
    void StoreByte(std::uint8_t c);
    void TestMatch();
    void JudgeTolerantLine();
    void EndLine();

    const ScanOptions options_;
    ScanSink& sink_;
    const std::uint8_t lastUpper_;
    const std::uint8_t lastLower_;

    int lineLength_ = 0;
    bool commentMode_ = false;
    bool targetSideSeen_ = false;
    unsigned acceptedMatches_ = 0;
    bool pendingActive_ = false;
    int pendingStart_ = 0;
    bool pendingAfterSeparator_ = false;
    int pendingInnerMark_ = -1;
    int hits_ = 0;
    bool storeFull_ = false;
    int lines_ = 0;

    // With errors allowed no match is tested while the line is stored: the
    // whole line is judged at its end. The assembly then keeps a match
    // pending all the time, so that every byte takes the long way and the
    // file byte after each stored byte is noted for the end-of-word test.
    const bool tolerant_;
    const bool wantsHitText_;
    int nextBytesNoted_ = 0;
    TolerantPattern tolerantPattern_;
};

}  // namespace wf
