/*
 * Turns the marked-up UTF-16 lines of ResultBuffer into UTF-8 terminal text and shows a scan's
 * status beside it. TerminalSink formats a hit into the buffer, prints it from there and may
 * append it to the scratchpad; when counting or keeping the list, StoreHit returns before any of
 * that. Hits and status texts use separate streams that may share one screen, so hits are flushed
 * before a status text, and a shown progress line is erased before the next hit.
 */
#include "tools/wordferret_search/terminal_output.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdlib>

#include "core/result_buffer.h"
#include "core/shared_buffers.h"
#include "output/scratchpad_append.h"
#include "platform/text/utf_conversion.h"
#include "texts/scan_status_text.h"
#include "tools/wordferret_search/wide_output.h"

namespace wf::cli {

namespace {

constexpr char kBoldOn[] = "\x1b[1m";
// Code 22 ends bold alone and leaves other attributes as they are.
constexpr char kBoldOff[] = "\x1b[22m";
// The carriage return goes to the first column, then ESC[K erases to the end of the line.
constexpr char kClearLine[] = "\r\x1b[K";

void PrintUnit(std::FILE* out, const char16_t* text, std::size_t& i, std::size_t end) {
    char32_t c = text[i];
    // A pair takes two units, so `i` is moved on here and the caller's loop steps past the second:
    // D83D DE00 becomes U+1F600, four bytes. The test against `end` keeps the look-ahead inside
    // the line.
    if (IsHighSurrogate(c) && i + 1 < end && IsLowSurrogate(text[i + 1])) {
        c = CombineSurrogates(text[i], text[i + 1]);
        ++i;
    } else if (IsSurrogate(c)) {
        c = kReplacementCharacter;
    }
    std::array<std::uint8_t, 4> bytes{};
    std::fwrite(bytes.data(), 1, EncodeUtf8(c, bytes.data(), bytes.size()), out);
}

void PrintLine(std::FILE* out, const char16_t* text, std::size_t end, bool color) {
    // The formatter ends every line with one blank; the terminal needs none.
    if (end > 0 && text[end - 1] == u' ') {
        --end;
    }
    bool marked = false;
    for (std::size_t i = 0; i < end; ++i) {
        switch (text[i]) {
            case kMarkToggle:
                marked = !marked;
                // The state flips even without color, but only color writes an escape.
                if (color) {
                    std::fputs(marked ? kBoldOn : kBoldOff, out);
                }
                break;
            case kBreakOpportunity:
                break;
            case kSoftBreak:
                std::fputc(' ', out);
                break;
            default:
                PrintUnit(out, text, i, end);
                break;
        }
    }
    // Every line starts unmarked.
    if (marked && color) {
        std::fputs(kBoldOff, out);
    }
    std::fputc('\n', out);
}

// Prints the lines of ResultBuffer[0 .. ResultFillPos - 1]; with
// `betweenEntries` an empty line goes before each entry but the first.
void PrintLines(std::FILE* out, bool color, bool betweenEntries) {
    const char16_t* text = ResultBuffer.data();
    const std::size_t fill = ResultFillPos > 0 ? static_cast<std::size_t>(ResultFillPos) : 0;
    std::size_t i = 0;
    // -1 stands for no line read yet, so no empty line goes before the first entry.
    int parity = -1;
    while (i < fill) {
        const char16_t flag = text[i++];
        if (betweenEntries && parity >= 0 && (flag & kLineFlagParity) != parity) {
            std::fputc('\n', out);
        }
        parity = flag & kLineFlagParity;
        // A line is its flag, its text and kLineEnd. If the last line has no line end, `end` stops
        // at `fill` and the step past it ends the outer loop.
        std::size_t end = i;
        while (end < fill && text[end] != kLineEnd) {
            ++end;
        }
        if ((flag & kLineFlagSecondSide) != 0) {
            std::fputs("  ", out);
        }
        PrintLine(out, text + i, end - i, color);
        i = end + 1;
    }
}

}  // namespace

void PrintResultLines(std::FILE* out, bool color) {
    PrintLines(out, color, false);
}

void PrintResultEntries(std::FILE* out, bool color) {
    PrintLines(out, color, true);
}

bool FlushOutput(std::FILE* out) {
    // ferror stays set after a failed write, so the result can be false though this flush went
    // well. Clearing errno first keeps an unrelated older number from being noted as the cause.
    errno = 0;
    const bool flushed = std::fflush(out) == 0 && !std::ferror(out);
    if (!flushed && OutputErrorNumber == 0) {
        OutputErrorNumber = errno;
    }
    return flushed;
}

bool WantsColor(ColorMode mode, std::FILE* out) {
    switch (mode) {
        case ColorMode::Always:
            return true;
        case ColorMode::Never:
            return false;
        case ColorMode::Auto:
            break;
    }
    // Auto needs both a terminal and no NO_COLOR in the environment; the variable's value is not
    // looked at.
    return isatty(fileno(out)) != 0 && std::getenv("NO_COLOR") == nullptr;
}

ScanAnswer TerminalSink::StoreHit(const HitLine& hit) {
    if (style_.countOnly) {
        return ScanAnswer::Continue;
    }
    if (style_.keepList) {
        return AppendHitEntry(hit);
    }
    // Each hit starts again at index 0, which the printing and the scratchpad offsets below rely
    // on.
    ResultFillPos = 0;
    ResultBuffer[0] = 0;
    // Anything but Continue goes back to the scan before a separator or a line is printed.
    if (const ScanAnswer stored = AppendHitEntry(hit); stored != ScanAnswer::Continue) {
        return stored;
    }
    ClearProgressLine();
    if (printedEntries_ > 0) {
        std::fputc('\n', out_);
    }
    ++printedEntries_;
    PrintResultLines(out_, style_.color);
    if (std::ferror(out_)) {
        // Nobody gets the hits any more: note why, and stop.
        if (OutputErrorNumber == 0) {
            OutputErrorNumber = errno;
        }
        return ScanAnswer::Stop;
    }
    if (style_.appendToScratchpad) {
        // The whole hit selected: from the unit after its first line flag to
        // just after its last line end.
        const std::int32_t length = ResultFillPos - 1;
        errno = 0;
        // A scratchpad that did not open keeps nothing either: the window
        // stays quiet then, a terminal run must not end as if it had.
        const AppendOutcome appended =
            AppendToScratchpad(1, length, VisibleContentOffset(1, length));
        // Only the first failure is kept, and it does not stop the scan: later hits are still
        // printed and their appends tried.
        if ((appended.writeFailed || appended.openFailed) && !appendFailed_) {
            appendFailed_ = true;
            appendFailure_ = appended;
            // errno was cleared just before the append, so a number found here was set since then.
            if (appendFailure_.cause == 0) {
                appendFailure_.cause = errno;
            }
        }
    }
    return ScanAnswer::Continue;
}

void TerminalSink::ShowProgress(int hits, int lines) {
    if (!style_.showProgress) {
        return;
    }
    // Hits still in the stream's buffer must reach the screen before the progress line, or they
    // would land behind it.
    FlushOutput(out_);
    FormatScanProgress(hits, lines);
    std::fputs(kClearLine, err_);
    PrintWide(err_, StatusText.data());
    std::fflush(err_);
    // No newline was written, so the text stays on the cursor's line until ClearProgressLine
    // erases it.
    progressShown_ = true;
}

void TerminalSink::ShowOutcome(ScanOutcome outcome, int hits, int lines) {
    // Kept for Outcome() and Hits(), which can be asked once the scan is over.
    outcome_ = outcome;
    hits_ = hits;
    FlushOutput(out_);
    ClearProgressLine();
    FormatScanOutcome(outcome, hits, lines);
    PrintWide(err_, StatusText.data());
    std::fputc('\n', err_);
    std::fflush(err_);
}

void TerminalSink::ClearProgressLine() {
    if (progressShown_) {
        std::fputs(kClearLine, err_);
        std::fflush(err_);
        progressShown_ = false;
    }
}

}  // namespace wf::cli
