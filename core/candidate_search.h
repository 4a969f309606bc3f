// The fast scan's prefilter: where might the next hit line be?
//
// CandidateSearch looks, over a raw block, for the first byte at which the
// fast scan cannot simply skip ahead: the start of an occurrence of the
// pattern (each byte one of its two case forms), or a byte the line assembly
// would not store as it stands (control bytes other than LF, a CR that is not
// directly followed by LF, "#", a blank followed by a blank). It may report
// a position too early, never too late: a line with no such position holds
// no hit and is stored exactly as it was read.
//
// The search compares the two rarest pattern bytes of every position with
// SSE2 or AVX2 (picked at run time) and checks the whole pattern only where
// both agree.
#pragma once

#include <cstdint>

#include "core/line_assembly.h"

namespace wf {

// Whether the fast scan must look at the byte at i of data[0 .. end - 1].
inline bool IsUnplainByte(const std::uint8_t* data, int i, int end) {
    const std::uint8_t b = data[i];
    if (b <= 0x0F) {
        if (b == 0x0A) {
            return false;
        }
        return !(b == 0x0D && i + 1 < end && data[i + 1] == 0x0A);
    }
    return b == '#' || (b == ' ' && i + 1 < end && data[i + 1] == ' ');
}

class CandidateSearch {
  public:
    explicit CandidateSearch(const ScanOptions& options);

    // First position in [from, end) that is unplain or starts an occurrence
    // lying wholly before end; end when there is none.
    int Find(const std::uint8_t* data, int from, int end) const;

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

    int FirstOffset() const { return offset1_; }
    int SecondOffset() const { return offset2_; }

  private:
    int FindScalar(const std::uint8_t* data, int from, int end) const;
    int FindSse2(const std::uint8_t* data, int from, int end) const;
    int FindAvx2(const std::uint8_t* data, int from, int end) const;

    const std::uint8_t* upper_;
    const std::uint8_t* lower_;
    int length_;
    int offset1_ = 0;  // the rarest pattern byte
    int offset2_ = 0;  // the next rarest one
    bool useAvx2_ = false;
};

}  // namespace wf
