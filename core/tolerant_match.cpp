#include "core/tolerant_match.h"

#include "core/match_rules.h"
#include "core/scan_byte_classes.h"
#include "platform/text/utf_conversion.h"

namespace wf {

void PrepareTolerantPattern(const ScanOptions& options, TolerantPattern& pattern) {
    const bool iso8859 = options.iso8859;
    pattern = TolerantPattern{};
    pattern.iso8859 = iso8859;
    pattern.upper = options.upper;
    pattern.lower = options.lower;
    int offset = 0;
    int count = 0;
    while (offset < options.patternLength && count < kMaxTolerantCharacters - 1) {
        // Both case forms of a character are equally long, so the lower
        // form's sequence gives its length.
        const int length =
            TolerantCharacterLength(options.lower, offset, options.patternLength, iso8859);
        const std::uint64_t bit = std::uint64_t{1} << count;
        pattern.characterStart[static_cast<std::size_t>(count)] = static_cast<std::uint8_t>(offset);
        if (length == 1) {
            pattern.singleByte[options.upper[offset]] |= bit;
            pattern.singleByte[options.lower[offset]] |= bit;
        } else {
            pattern.wide[static_cast<std::size_t>(pattern.wideCount++)] = {bit, offset, length};
        }
        offset += length;
        ++count;
    }
    pattern.characters = count;
    pattern.characterStart[static_cast<std::size_t>(count)] = static_cast<std::uint8_t>(offset);
}

int TolerantCharacterLength(const std::uint8_t* line, int i, int length, bool iso8859) {
    if (iso8859 || line[i] < 0x80) {
        return 1;
    }
    char32_t codePoint = 0;
    const std::size_t sequence =
        DecodeUtf8Sequence(line + i, static_cast<std::size_t>(length - i), &codePoint);
    return sequence == 0 ? 1 : static_cast<int>(sequence);
}

namespace {

// The pattern characters that the text character line[i .. i + length - 1]
// equals.
std::uint64_t EqualCharacters(const TolerantPattern& pattern, const std::uint8_t* line, int i,
                              int length) {
    if (length == 1) {
        return pattern.singleByte[line[i]];
    }
    std::uint64_t bits = 0;
    for (int w = 0; w < pattern.wideCount; ++w) {
        const TolerantPattern::WideCharacter& c = pattern.wide[static_cast<std::size_t>(w)];
        if (c.length != length) {
            continue;
        }
        int k = 0;
        while (k < length && (line[i + k] == pattern.upper[c.offset + k] ||
                              line[i + k] == pattern.lower[c.offset + k])) {
            ++k;
        }
        if (k == length) {
            bits |= c.bit;
        }
    }
    return bits;
}

// One column of Myers' algorithm: the vertical deltas of the current column
// and the score in the last row. An anchored column starts a stretch at a
// fixed place (the top row grows by one each character), a free one lets the
// stretch start anywhere (the top row stays 0).
class MyersColumn {
  public:
    explicit MyersColumn(int characters)
        : positive_(characters >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << characters) - 1),
          last_(characters > 0 ? std::uint64_t{1} << (characters - 1) : 0),
          score_(characters) {}

    template <bool kAnchored>
    void Step(std::uint64_t equal) {
        if (last_ == 0) {
            score_ += kAnchored ? 1 : 0;  // an empty expression: every character is inserted
            return;
        }
        const std::uint64_t xv = equal | negative_;
        const std::uint64_t xh = (((equal & positive_) + positive_) ^ positive_) | equal;
        std::uint64_t ph = negative_ | ~(xh | positive_);
        std::uint64_t mh = positive_ & xh;
        if ((ph & last_) != 0) {
            ++score_;
        } else if ((mh & last_) != 0) {
            --score_;
        }
        ph = (ph << 1) | (kAnchored ? 1 : 0);
        mh <<= 1;
        positive_ = mh | ~(xv | ph);
        negative_ = ph & xv;
    }

    int Score() const { return score_; }

  private:
    std::uint64_t positive_;
    std::uint64_t negative_ = 0;
    std::uint64_t last_;
    int score_;
};

class LineJudge {
  public:
    LineJudge(const std::uint8_t* line, int length, const std::uint8_t* nextBytes,
              const TolerantPattern& pattern, const ScanOptions& options)
        : line_(line),
          length_(length),
          nextBytes_(nextBytes),
          pattern_(pattern),
          options_(options),
          separator_(FindSideSeparator(line, 0, length)) {}

    // Whether some stretch ending anywhere is within the errors, with the
    // tests that do not depend on where it starts applied at its end.
    bool AnyStretchEnds(bool withEndTests) const {
        MyersColumn column(pattern_.characters);
        const auto passes = [&](int end) {
            return column.Score() <= options_.allowedErrors &&
                   (!withEndTests || PassesEndTests(end));
        };
        if (passes(0)) {
            return true;
        }
        for (int i = 0; i < length_;) {
            if (line_[i] == kMarkByte) {
                ++i;  // no character: the stretch may end before or after it
            } else {
                const int n = TolerantCharacterLength(line_, i, length_, pattern_.iso8859);
                column.Step<false>(EqualCharacters(pattern_, line_, i, n));
                i += n;
            }
            if (passes(i)) {
                return true;
            }
        }
        return false;
    }

    // Every stretch from every start: whether one passes all the tests, and
    // the stretch to mark.
    TolerantVerdict Enumerate(bool wantMarks) const {
        TolerantVerdict verdict;
        int bestErrors = options_.allowedErrors + 1;
        int start = 0;
        while (start <= length_) {
            int next = start + 1;
            if (start < length_) {
                if (line_[start] == kMarkByte) {
                    start = next;  // stretches start at characters
                    continue;
                }
                next = start + TolerantCharacterLength(line_, start, length_, pattern_.iso8859);
            }
            if (!(options_.lineBegin || options_.wordBegin) || start == 0 ||
                PassesBeginTests(line_, start, options_)) {
                FromStart(start, wantMarks, verdict, bestErrors);
                if (verdict.hit && (!wantMarks || bestErrors == 0)) {
                    break;
                }
            }
            start = next;
        }
        return verdict;
    }

  private:
    // The file byte after the stretch that ends before end.
    std::uint8_t NextAfter(int end) const {
        if (end == 0) {
            return length_ > 0 ? line_[0] : kLineFeedByte;
        }
        if (nextBytes_ != nullptr) {
            return nextBytes_[end - 1];
        }
        return end < length_ ? line_[end] : kLineFeedByte;
    }

    // Direction and end of word for a stretch ending before end; its last
    // byte is end - 1 (for an empty stretch, the byte before it).
    bool PassesEndTests(int end) const {
        const bool afterSeparator = separator_ + 1 <= end - 1;
        if (options_.direction != kDirectionBothSides &&
            !PassesDirectionTest(options_.direction, afterSeparator == options_.reverseOutput)) {
            return false;
        }
        return !options_.wordEnd || IsEndOfWordByte(NextAfter(end));
    }

    void FromStart(int start, bool wantMarks, TolerantVerdict& verdict, int& bestErrors) const {
        const int errors = options_.allowedErrors;
        MyersColumn column(pattern_.characters);
        bool withinSubEntry = true;
        const int maxCharacters = pattern_.characters + errors;
        int taken = 0;
        int i = start;
        while (true) {
            if (column.Score() <= errors && PassesEndTests(i)) {
                verdict.hit = true;
                if (wantMarks && withinSubEntry && column.Score() < bestErrors) {
                    bestErrors = column.Score();
                    verdict.markStart = start;
                    verdict.markEnd = i;
                }
                if (!wantMarks) {
                    return;
                }
            }
            if (i >= length_ || taken == maxCharacters) {
                return;
            }
            if (line_[i] == kMarkByte) {
                ++i;
                continue;
            }
            const int n = TolerantCharacterLength(line_, i, length_, pattern_.iso8859);
            for (int k = i; k < i + n; ++k) {
                withinSubEntry =
                    withinSubEntry && line_[k] != '|' && k != separator_ && k != separator_ + 1;
            }
            column.Step<true>(EqualCharacters(pattern_, line_, i, n));
            i += n;
            ++taken;
        }
    }

    const std::uint8_t* line_;
    int length_;
    const std::uint8_t* nextBytes_;
    const TolerantPattern& pattern_;
    const ScanOptions& options_;
    int separator_;
};

}  // namespace

TolerantVerdict JudgeTolerantLine(const std::uint8_t* line, int length,
                                  const std::uint8_t* nextBytes, const TolerantPattern& pattern,
                                  const ScanOptions& options, bool wantMarks) {
    const LineJudge judge(line, length, nextBytes, pattern, options);
    const bool beginTests = options.lineBegin || options.wordBegin;
    // Without begin tests the free column decides alone; with them it is
    // only a necessary condition.
    if (!judge.AnyStretchEnds(!beginTests)) {
        return {};
    }
    if (!beginTests && !wantMarks) {
        return {true, -1, -1};
    }
    TolerantVerdict verdict = judge.Enumerate(wantMarks);
    if (!beginTests) {
        verdict.hit = true;  // decided above; marks may still find no stretch
    }
    return verdict;
}

}  // namespace wf
