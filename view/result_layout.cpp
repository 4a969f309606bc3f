#include "view/result_layout.h"

#include <algorithm>
#include <vector>

#include "core/result_buffer.h"
#include "platform/drawing/device_context.h"
#include "platform/windows/window.h"
#include "view/list_metrics.h"
#include "view/view_state.h"

namespace wf {

namespace {

constexpr char16_t kBlank = u' ';

// Removes the unit at `index`; everything after it, the terminating 0
// included, moves down by one.
void DeleteUnit(int index) {
    int end = index;
    while (end + 1 < static_cast<int>(kResultBufferUnits) && ResultBuffer[end] != 0) {
        ++end;
    }
    std::copy(ResultBuffer.begin() + index + 1, ResultBuffer.begin() + end + 1,
              ResultBuffer.begin() + index);
    if (ResultFillPos > index) {
        --ResultFillPos;
    }
}

class RowBreaker {
  public:
    RowBreaker(HDC dc, int usableWidth, int blankWidth, UnitWidthCache* widths)
        : dc_(dc), usableWidth_(usableWidth), blankWidth_(blankWidth), widths_(widths) {}

    std::int32_t Run(int start) {
        std::int32_t rows = 0;
        int i = start;
        while (ResultBuffer[i] != 0) {
            i = LayOutLine(i);
            ++rows;
            if (i < 0) {
                break;
            }
        }
        return rows + breaks_;
    }

  private:
    // Lays out the line whose flag is at `flag`; returns the index of the
    // next line flag, or -1 when the text ended without a line end.
    int LayOutLine(int flag) {
        target_ = (ResultBuffer[flag] & kLineFlagSecondSide) != 0;
        indent_ = target_ ? 2 * blankWidth_ + 3 : 0;
        x_ = blankWidth_;
        marked_ = false;
        font_ = ViewFontIndex(marked_, target_);
        StartWord(-1, flag + 1);
        for (int i = flag + 1;; ++i) {
            const char16_t unit = ResultBuffer[i];
            if (unit == 0) {
                EndWord(i);
                return -1;
            }
            if (unit == kMarkToggle) {
                pending_ += SegmentWidth(i) + (marked_ ? 2 : 0);
                marked_ = !marked_;
                font_ = ViewFontIndex(marked_, target_);
                StartSegment(i + 1);
            } else if (unit == kBlank || unit == kBreakOpportunity) {
                i = EndWord(i);
                StartWord(i, unit == kBlank ? i : i + 1);
            } else if (unit == kLineEnd) {
                if (ResultBuffer[i - 1] != kBlank) {
                    i = EndWord(i);
                }
                return i + 1;
            } else {
                i = TakeUnits(i) - 1;
            }
        }
    }

    // Takes the unit at `from` and the plain units after it whose widths
    // are known, in one loop; returns the index after the last one taken.
    // Every unit the line walk treats apart is below 0x21.
    int TakeUnits(int from) {
        TakeUnit(ResultBuffer[from]);
        if (widths_ == nullptr) {
            return from + 1;
        }
        const std::int16_t* const known = widths_->Latin1Widths(font_);
        int i = from + 1;
        int width = 0;
        for (;;) {
            const char16_t unit = ResultBuffer[i];
            if (unit <= kBlank || unit >= 256 || known[unit] < 0) {
                break;
            }
            width += known[unit];
            ++i;
        }
        segmentWidth_ += width;
        return i;
    }

    void StartWord(int breakPos, int measureFrom) {
        breakPos_ = breakPos;
        pending_ = 0;
        StartSegment(measureFrom);
        // A line's first word has no break before it (breakPos -1).
        if (breakPos >= 0 && measureFrom == breakPos) {
            TakeUnit(ResultBuffer[breakPos]);  // the blank before a word is measured with it
        }
    }

    void StartSegment(int measureFrom) {
        segmentStart_ = measureFrom;
        segmentWidth_ = 0;
    }

    // With cached widths the segment's width is summed as its units pass.
    void TakeUnit(char16_t unit) {
        if (widths_ != nullptr) {
            segmentWidth_ += widths_->Width(dc_, font_, unit);
        }
    }

    // The width of the segment from segmentStart_ up to `end`.
    int SegmentWidth(int end) const {
        return widths_ != nullptr ? segmentWidth_
                                  : MeasureResultText(dc_, font_, segmentStart_, end);
    }

    // Places the word that ends at `end`; returns where `end` now stands
    // (one lower when the unneeded break opportunity before the word went).
    int EndWord(int end) {
        const int width = pending_ + SegmentWidth(end);
        const char16_t before = breakPos_ >= 0 ? ResultBuffer[breakPos_] : char16_t{0};
        const bool breakable = before == kBlank || before == kBreakOpportunity;
        if (breakable && x_ + width > usableWidth_ - indent_) {
            if (before == kBlank) {
                ResultBuffer[breakPos_] = kSoftBreak;
            }
            ++breaks_;
            x_ = blankWidth_;
        } else if (before == kBreakOpportunity) {
            DeleteUnit(breakPos_);
            --end;
        }
        x_ += width + (target_ ? 1 : 0);
        return end;
    }

    HDC dc_;
    int usableWidth_;
    int blankWidth_;
    UnitWidthCache* widths_;
    std::int32_t breaks_ = 0;
    bool target_ = false;
    int indent_ = 0;
    int x_ = 0;
    bool marked_ = false;
    int font_ = 0;  // the view font of the current segment
    int breakPos_ = -1;
    int segmentStart_ = 0;
    int segmentWidth_ = 0;
    int pending_ = 0;
};

// Units of [from, to) that are no break opportunity: what a position keeps
// of its place in a line when the line's opportunities may go.
std::int32_t UnitsKept(std::int32_t from, std::int32_t to) {
    return static_cast<std::int32_t>(
        to - from -
        std::count(ResultBuffer.begin() + from, ResultBuffer.begin() + to, kBreakOpportunity));
}

// The position after `kept` units of the line at `from` that are no break
// opportunity.
std::int32_t PositionAfterKept(std::int32_t from, std::int32_t kept) {
    std::int32_t i = from;
    for (; kept > 0; ++i) {
        if (ResultBuffer[i] != kBreakOpportunity) {
            --kept;
        }
    }
    return i;
}

// The end of the line at `flag`: after its line end, or at the text's 0.
std::int32_t LineEndAfter(std::int32_t flag) {
    std::int32_t i = flag + 1;
    while (ResultBuffer[i] != 0 && ResultBuffer[i] != kLineEnd) {
        ++i;
    }
    return ResultBuffer[i] == kLineEnd ? i + 1 : i;
}

std::int32_t LayOutText(HWND window, std::int32_t start, UnitWidthCache* widths) {
    if (start < 0 || start >= static_cast<std::int32_t>(kResultBufferUnits) ||
        ResultBuffer[start] == 0) {
        return 0;
    }
    HDC dc = GetDC(window);
    Rect client;
    GetClientRect(window, &client);
    // The cache measures a blank as the list metrics do, and only once.
    const int blankWidth = widths != nullptr ? widths->Width(dc, 0, kBlank)
                                             : MeasureListMetrics(dc, client).blankWidth;
    LayoutWidth = client.Width();
    RowBreaker breaker(dc, client.Width() - kScrollBarRoom, blankWidth, widths);
    const std::int32_t rows = breaker.Run(start);
    ReleaseDC(window, dc);
    return rows;
}

}  // namespace

RelaidText LayOutResultTextAgain(HWND window, std::int32_t top, std::span<std::int32_t> follow) {
    RelaidText result;
    if (ResultBuffer[0] == 0) {
        return result;
    }
    HDC dc = GetDC(window);
    Rect client;
    GetClientRect(window, &client);
    LayoutWidth = client.Width();
    UnitWidthCache widths;
    const int blankWidth = widths.Width(dc, 0, kBlank);
    // Deleting a unit moves the fill position on (DeleteUnit); it is
    // mapped with the other positions instead.
    const std::int32_t fillPos = ResultFillPos;
    std::vector<std::int32_t> kept(follow.size(), -1);
    std::int32_t read = 0;
    std::int32_t write = 0;
    const std::int32_t lastUnit = static_cast<std::int32_t>(kResultBufferUnits) - 1;
    while (ResultBuffer[read] != 0) {
        const std::int32_t end = LineEndAfter(read);
        for (std::size_t k = 0; k < follow.size(); ++k) {
            if (follow[k] >= read && follow[k] < end) {
                kept[k] = UnitsKept(read, follow[k]);
            }
        }
        const bool holdsTop = top >= read && top < end;
        // The line moves down to where the text laid out so far ends, and
        // stands alone there while it is broken: deletions in it then move
        // only its own units.
        const std::int32_t length = end - read;
        for (std::int32_t i = 0; i < length; ++i) {
            const char16_t unit = ResultBuffer[read + i];
            ResultBuffer[write + i] = unit == kSoftBreak ? kBlank : unit;
        }
        const std::int32_t after = std::min(write + length, lastUnit);
        const char16_t next = ResultBuffer[after];
        ResultBuffer[after] = 0;
        RowBreaker breaker(dc, client.Width() - kScrollBarRoom, blankWidth, &widths);
        const std::int32_t rows = breaker.Run(write);
        const std::int32_t laidEnd = LineEndAfter(write);
        ResultBuffer[after] = next;
        for (std::size_t k = 0; k < follow.size(); ++k) {
            if (kept[k] >= 0) {
                follow[k] = PositionAfterKept(write, kept[k]);
                kept[k] = -2;  // placed
            }
        }
        if (holdsTop) {
            result.topLine = write;
            result.rowsAboveTopLine = result.rows;
        }
        result.rows += rows;
        write = laidEnd;
        read = end;
    }
    ResultBuffer[write] = 0;
    // Positions at or past the text's end stay at its end.
    for (std::size_t k = 0; k < follow.size(); ++k) {
        if (kept[k] == -1 && follow[k] >= read) {
            follow[k] = write - read + follow[k];
        }
    }
    ResultFillPos = fillPos;
    ReleaseDC(window, dc);
    return result;
}

std::int32_t LayOutResultText(HWND window, std::int32_t start) {
    return LayOutText(window, start, nullptr);
}

std::int32_t LayOutResultText(HWND window, std::int32_t start, UnitWidthCache& widths) {
    return LayOutText(window, start, &widths);
}

}  // namespace wf
