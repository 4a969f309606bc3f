// The terminal's sink for a dictionary scan.
//
// Each hit is formatted into ResultBuffer by AppendResultEntry, printed at
// once as UTF-8 display lines, and the buffer is emptied again, so no limit
// of the result list applies. The status texts go to standard error: the
// final one always, the progress line only while standard error is a
// terminal, rewritten in place.
#pragma once

#include "output/scratchpad_append.h"

#include <cstdio>

#include "core/scan_sink.h"
#include "tools/wordferret_search/search_request.h"

namespace wf::cli {

struct TerminalStyle {
    bool countOnly = false;     // print only the number of hit lines
    bool color = false;         // ESC[1m ... ESC[22m around matches
    bool showProgress = false;  // standard error is a terminal
    // Keep the hits in ResultBuffer as the window's list holds them (its
    // full-buffer rule included) and print nothing: for an export.
    bool keepList = false;
    // Append each printed hit to the scratchpad, as selecting the whole hit
    // and choosing "Append to Scratchpad" does.
    bool appendToScratchpad = false;
};

class TerminalSink final : public ScanSink {
  public:
    TerminalSink(std::FILE* out, std::FILE* err, TerminalStyle style)
        : out_(out), err_(err), style_(style) {}

    bool WantsHitText() const override { return !style_.countOnly; }
    ScanAnswer StoreHit(const HitLine& hit) override;
    void ShowProgress(int hits, int lines) override;
    void ShowOutcome(ScanOutcome outcome, int hits, int lines) override;

    ScanOutcome Outcome() const { return outcome_; }
    // An append to the scratchpad fell short.
    bool AppendFailed() const { return appendFailed_; }
    // What became of the first append that fell short.
    const AppendOutcome& AppendFailure() const { return appendFailure_; }
    // Hit lines of the scan, as the final status text counts them.
    int Hits() const { return hits_; }

  private:
    void ClearProgressLine();

    std::FILE* out_;
    std::FILE* err_;
    TerminalStyle style_;
    bool progressShown_ = false;
    ScanOutcome outcome_ = ScanOutcome::Ended;
    int hits_ = 0;
    int printedEntries_ = 0;
    bool appendFailed_ = false;
    AppendOutcome appendFailure_{0, false};
};

// Prints the display lines of ResultBuffer[0 .. ResultFillPos - 1]: the
// final blank of each line dropped, lines of the side shown second indented
// by two blanks, marks as bold on and off (or nothing), break
// opportunities left out.
void PrintResultLines(std::FILE* out, bool color);

// The same, entry by entry, with an empty line between two entries (an
// entry is a run of lines of the same parity), as the hits are printed.
void PrintResultEntries(std::FILE* out, bool color);

// Flushes `out`; false when that or an earlier write on it failed. The
// error number of the first failure seen is kept in OutputErrorNumber for
// the run's last word on it.
bool FlushOutput(std::FILE* out);
inline int OutputErrorNumber = 0;

// Whether matches are shown in bold on `out`.
bool WantsColor(ColorMode mode, std::FILE* out);

}  // namespace wf::cli
