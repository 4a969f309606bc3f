// The fast scan's prefilter: where might the next hit line be?
//
// CandidateSearch looks, over a raw block, for the first byte at which the
// fast scan cannot simply skip ahead: the start of an occurrence of the
// pattern (each byte one of its two case forms), or a byte that the line
// assembly does not store as it stands: a mark (0x07), a tab, a CR that is not
// directly followed by LF, "#", and a blank followed by a blank when the
// pattern holds a blank. It may report a position too early, never too
// late: a line with no such position holds no hit and is stored as it was
// read, or with only its blank runs shortened, which a match without a blank
// cannot notice (the bytes around it stay blanks).
//
// The search compares the two rarest pattern bytes of every position with
// the widest vectors the processor has (picked at run time), counts LFs on
// the way, and checks the whole pattern only where both bytes agree.
#pragma once

#include <cstdint>

#include "core/scan_byte_classes.h"
#include "core/search_options.h"
#include "core/simd_target.h"

namespace wf {

// Whether the line assembly changes or drops the byte at i of
// data[0 .. end - 1] (or, for a blank, may do so).
inline bool IsUnplainByte(const std::uint8_t* data, int i, int end, bool blankRunsMatter) {
    switch (data[i]) {
        case kMarkByte:
        case kTabByte:
        case kCommentByte:
            return true;
        case kCarriageReturnByte:
            return !(i + 1 < end && data[i + 1] == kLineFeedByte);
        case kBlankByte:
            return blankRunsMatter && i + 1 < end && data[i + 1] == kBlankByte;
        default:
            return false;
    }
}

class CandidateSearch {
  public:
    explicit CandidateSearch(const ScanOptions& options);

    // First position in [from, end) that is unplain or starts an occurrence
    // lying wholly before end; end when there is none. lineFeeds receives
    // the number of LFs before that position.
    int Find(const std::uint8_t* data, int from, int end, int* lineFeeds) const;

    bool IsUnplain(const std::uint8_t* data, int i, int end) const {
        return IsUnplainByte(data, i, end, blankRunsMatter_);
    }

    // First unplain position in [from, to), judged with the bytes before
    // end (end >= to); to when there is none.
    int FindUnplain(const std::uint8_t* data, int from, int to, int end) const;

    bool OccursAt(const std::uint8_t* data, int i, int end) const {
        if (i + length_ > end) {
            return false;
        }
        for (int k = 0; k < length_; ++k) {
            const std::uint8_t b = data[i + k];
            if (b != upper_[k] && b != lower_[k]) {
                return false;
            }
        }
        return true;
    }

  private:
    // A search loop: the scalar one, or a vector loop built for one width.
    using FindFunction = int (*)(const CandidateSearch& search, const std::uint8_t* data, int from,
                                 int end, int* lineFeeds);
    // The vector loops, written once for every width (in the .cpp file).
    template <bool kFolded, bool kBlankRuns>
    struct PairLoop;
    struct UnplainLoop;

    static int FindScalar(const CandidateSearch& search, const std::uint8_t* data, int from,
                          int end, int* lineFeeds);
    template <typename Ops>
    static FindFunction PickVectorLoop(bool folded, bool blankRuns);
    static FindFunction PickLoop(SimdLevel level, bool folded, bool blankRuns);
    int FindUnplainScalar(const std::uint8_t* data, int from, int to, int end) const {
        for (int i = from; i < to; ++i) {
            if (IsUnplain(data, i, end)) {
                return i;
            }
        }
        return to;
    }
    // The position reported for a chunk's candidate bits, or -1 to go on.
    int FirstCandidate(const std::uint8_t* data, int i, int end, std::uint64_t bits,
                       std::uint64_t maybeUnplain) const;

    const std::uint8_t* upper_;
    const std::uint8_t* lower_;
    int length_;
    int offset1_ = 0;  // the rarest pattern byte
    int offset2_ = 0;  // the next rarest one
    // The two case forms of each chosen byte differ in at most one bit, so
    // that "byte | fold == form | fold" tests both at once.
    bool folded_ = false;
    bool blankRunsMatter_ = false;
    SimdLevel level_ = SimdLevel::Scalar;
    FindFunction find_ = nullptr;
};

}  // namespace wf
