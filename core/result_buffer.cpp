#include "core/result_buffer.h"

#include <cstring>

#include "core/match_rules.h"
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
        for (std::size_t i = FindSeparator(begin); i < end; i = FindSeparator(i + 1)) {
            ++remaining_;
        }
    }

    std::size_t Remaining() const { return remaining_; }

    // Yields the next segment as [begin, end).
    void Take(std::size_t* begin, std::size_t* end) {
        const std::size_t stop = FindSeparator(next_);
        *begin = next_;
        *end = stop;
        next_ = stop + 1;
        --remaining_;
    }

  private:
    // The first separator in [from, end_), or end_.
    std::size_t FindSeparator(std::size_t from) const {
        if (from >= end_) {
            return end_;
        }
        const void* found = std::memchr(&LineBuffer[from], kSegmentSeparator, end_ - from);
        return found != nullptr ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(found) -
                                                           LineBuffer.data())
                                : end_;
    }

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

    // Where up to count units may be written without a check, or nullptr
    // when they might not fit; Commit then says where the writing stopped.
    char16_t* Reserve(std::size_t count) {
        return position_ + count < kResultBufferUnits ? &ResultBuffer[position_] : nullptr;
    }
    void Commit(const char16_t* end) {
        position_ = static_cast<std::size_t>(end - ResultBuffer.data());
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

// The units of one non-ASCII character at LineBuffer[index]; returns the
// number of bytes it took.
std::size_t ConvertWideCharacter(std::size_t index, std::size_t end, char16_t** unit) {
    char32_t codePoint = 0;
    const std::size_t length = DecodeUtf8Sequence(&LineBuffer[index], end - index, &codePoint);
    if (length == 0) {
        *(*unit)++ = LineBuffer[index];  // not UTF-8: read the byte as ISO-8859-1
        return 1;
    }
    if (codePoint >= 0x10000) {
        *(*unit)++ = HighSurrogateOf(codePoint);
        *(*unit)++ = LowSurrogateOf(codePoint);
    } else {
        *(*unit)++ = static_cast<char16_t>(codePoint);
    }
    return length;
}

void WriteSegmentLineChecked(char16_t flag, std::size_t begin, std::size_t end, bool iso8859,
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

// Whether the eight bytes from `bytes` on are all below 0x80.
bool IsAsciiWord(const std::uint8_t* bytes) {
    std::uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    return (word & 0x8080808080808080u) == 0;
}

// A byte never gives more than one unit (a four-byte sequence gives two), so
// the flag, the text, a blank and the line end need at most end - begin + 3.
void WriteSegmentLine(char16_t flag, std::size_t begin, std::size_t end, bool iso8859,
                      EntryWriter& out) {
    char16_t* unit = out.Reserve(end - begin + 3);
    if (unit == nullptr) {
        WriteSegmentLineChecked(flag, begin, end, iso8859, out);
        return;
    }
    *unit++ = flag;
    char16_t* const textStart = unit;
    std::size_t i = begin;
    while (i < end && LineBuffer[i] == kBlank) {
        ++i;
    }
    while (i < end) {
        if (end - i >= 8 && IsAsciiWord(&LineBuffer[i])) {
            for (int k = 0; k < 8; ++k) {
                unit[k] = LineBuffer[i + k];
            }
            unit += 8;
            i += 8;
            continue;
        }
        const std::uint8_t byte = LineBuffer[i];
        if (byte < 0x80 || iso8859) {
            *unit++ = byte;
            ++i;
        } else {
            i += ConvertWideCharacter(i, end, &unit);
        }
    }
    if (unit == textStart || unit[-1] != kBlank) {
        *unit++ = kBlank;
    }
    *unit++ = kLineEnd;
    out.Commit(unit);
}

std::size_t LineLength() {
    const void* end = std::memchr(LineBuffer.data(), 0, kLineBufferSize);
    return end != nullptr
               ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(end) - LineBuffer.data())
               : kLineBufferSize;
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

    const std::size_t separator =
        static_cast<std::size_t>(FindSideSeparator(LineBuffer.data(), 0, static_cast<int>(length)));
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

ScanAnswer AppendHitEntry(const HitLine& hit) {
    return AppendResultEntry(hit.parity, false) == 1 ? ScanAnswer::Continue : ScanAnswer::StoreFull;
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
