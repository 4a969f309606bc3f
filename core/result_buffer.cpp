#include "core/result_buffer.h"

#include "core/search_options.h"
#include "core/shared_buffers.h"
#include "platform/text/utf_conversion.h"

namespace wf {

namespace {

constexpr char16_t kBlank = u' ';
constexpr std::uint8_t kSegmentSeparator = '|';

// A run of bytes of LineBuffer, split into its "|"-separated segments.
class SegmentCursor {
  public:
    SegmentCursor(std::size_t begin, std::size_t end) : next_(begin), end_(end) {
        remaining_ = 1;
        for (std::size_t i = begin; i < end; ++i) {
            remaining_ += LineBuffer[i] == kSegmentSeparator ? 1 : 0;
        }
    }

    std::size_t Remaining() const { return remaining_; }

    // Yields the next segment as [begin, end).
    void Take(std::size_t* begin, std::size_t* end) {
        std::size_t stop = next_;
        while (stop < end_ && LineBuffer[stop] != kSegmentSeparator) {
            ++stop;
        }
        *begin = next_;
        *end = stop;
        next_ = stop + 1;
        --remaining_;
    }

  private:
    std::size_t next_;
    std::size_t end_;
    std::size_t remaining_;
};

// Writes units from ResultFillPos on, keeping one unit free for the final 0.
class EntryWriter {
  public:
    explicit EntryWriter(std::size_t start) : position_(start) {}

    void Put(char16_t unit) {
        if (position_ + 1 < kResultBufferUnits) {
            ResultBuffer[position_++] = unit;
        } else {
            overflow_ = true;
        }
    }

    char16_t Last(std::size_t lineStart) const {
        return position_ > lineStart ? ResultBuffer[position_ - 1] : char16_t{0};
    }

    std::size_t Position() const { return position_; }
    bool Overflow() const { return overflow_; }

  private:
    std::size_t position_;
    bool overflow_ = false;
};

// One byte (or UTF-8 sequence) of the line as display units.
std::size_t ConvertCharacter(std::size_t index, std::size_t end, bool iso8859, EntryWriter& out) {
    const std::uint8_t byte = LineBuffer[index];
    if (byte < 0x80 || iso8859) {
        out.Put(byte);
        return 1;
    }
    char32_t codePoint = 0;
    const std::size_t length = DecodeUtf8Sequence(&LineBuffer[index], end - index, &codePoint);
    if (length == 0) {
        out.Put(byte);  // not UTF-8: read the byte as ISO-8859-1
        return 1;
    }
    if (codePoint >= 0x10000) {
        out.Put(HighSurrogateOf(codePoint));
        out.Put(LowSurrogateOf(codePoint));
    } else {
        out.Put(static_cast<char16_t>(codePoint));
    }
    return length;
}

void WriteSegmentLine(char16_t flag, std::size_t begin, std::size_t end, bool iso8859,
                      EntryWriter& out) {
    out.Put(flag);
    const std::size_t textStart = out.Position();
    std::size_t i = begin;
    while (i < end && LineBuffer[i] == kBlank) {
        ++i;
    }
    while (i < end) {
        i += ConvertCharacter(i, end, iso8859, out);
    }
    if (out.Position() == textStart || out.Last(textStart) != kBlank) {
        out.Put(kBlank);
    }
    out.Put(kLineEnd);
}

std::size_t FindSideSeparator(std::size_t length) {
    for (std::size_t i = 0; i + 1 < length; ++i) {
        if (LineBuffer[i] == ':' && LineBuffer[i + 1] == ':') {
            return i;
        }
    }
    return length;
}

std::size_t LineLength() {
    std::size_t length = 0;
    while (length < kLineBufferSize && LineBuffer[length] != 0) {
        ++length;
    }
    return length;
}

}  // namespace

int AppendResultEntry(int parity, bool keepSides) {
    if (ResultFillPos < 0) {
        return 0;  // the list shows help or the scratchpad: no fill position
    }
    const std::size_t start = static_cast<std::size_t>(ResultFillPos);
    const char16_t flag = static_cast<char16_t>(kLineFlagBase + (parity & 1));
    const std::size_t length = LineLength();
    if (start + 2 * length >= kResultBufferUnits) {
        return 0;
    }
    const bool iso8859 = (ProfileFlags & kIso8859Dictionary) != 0;
    EntryWriter out(start);

    const std::size_t separator = FindSideSeparator(length);
    if (separator == length) {
        // A hit line without "::" shows as an entry of two empty lines.
        for (const char16_t sideFlag : {flag, static_cast<char16_t>(flag + kLineFlagSecondSide)}) {
            out.Put(sideFlag);
            out.Put(kBlank);
            out.Put(kLineEnd);
        }
    } else {
        SegmentCursor partA(0, separator);
        SegmentCursor partB(separator + 2, length);
        const bool reversed = !keepSides && (ProfileFlags & kReverseOutput) != 0;
        SegmentCursor& first = reversed ? partB : partA;
        SegmentCursor& second = reversed ? partA : partB;
        const char16_t secondFlag = static_cast<char16_t>(flag + kLineFlagSecondSide);

        // Alternate, first side first; the second side's last segment waits
        // until the first side has none left.
        bool firstsTurn = true;
        while (first.Remaining() + second.Remaining() > 0 && !out.Overflow()) {
            const bool takeFirst =
                firstsTurn
                    ? first.Remaining() > 0
                    : second.Remaining() == 0 || (second.Remaining() == 1 && first.Remaining() > 0);
            std::size_t begin = 0;
            std::size_t end = 0;
            if (takeFirst) {
                first.Take(&begin, &end);
                WriteSegmentLine(flag, begin, end, iso8859, out);
                firstsTurn = false;
            } else {
                second.Take(&begin, &end);
                WriteSegmentLine(secondFlag, begin, end, iso8859, out);
                firstsTurn = true;
            }
        }
    }

    if (out.Overflow()) {
        ResultBuffer[start] = 0;
        return 0;
    }
    ResultBuffer[out.Position()] = 0;
    ResultFillPos = static_cast<std::int32_t>(out.Position());
    return 1;
}

std::int32_t VisibleContentOffset(std::int32_t start, std::int32_t length) {
    std::int32_t i = 0;
    while (i < length) {
        const char16_t unit = ResultBuffer[start + i];
        if (unit == kLineEnd) {
            i += 2;  // the line end and the next line's flag
        } else if (unit == u' ' || unit == kMarkToggle) {
            i += 1;
        } else {
            break;
        }
    }
    return i;
}

}  // namespace wf
