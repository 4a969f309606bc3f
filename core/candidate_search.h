// The fast scan's prefilter: where might the next hit line be?
//
// CandidateSearch looks, over a raw block, for the first byte at which the
// fast scan cannot simply skip ahead: the start of an occurrence of the
// pattern (each byte one of its two case forms), or a byte that the line
// assembly does not store as it stands: a mark 0x07, a tab, a CR that is not
// directly followed by LF, "#", and a blank followed by a blank when the
// pattern holds a blank. It may report a position too early, never too
// late: a line with no such position holds no hit and is stored as it was
// read, or with only its blank runs shortened, which a match without a blank
// cannot notice (the bytes around it stay blanks).
//
// The search compares the two rarest pattern bytes of every position with
// SSE2 or AVX2 (picked at run time), counts LFs on the way, and checks the
// whole pattern only where both bytes agree.
#pragma once

#include <cstdint>

#include "core/line_assembly.h"

// Functions built for a vector extension that the CPU is asked about first.
#if defined(__x86_64__) || defined(__i386__)
#define WF_TARGET(features) __attribute__((target(features)))
#else
#define WF_TARGET(features)
#endif

namespace wf {

// The vector instructions the search may use: the best the CPU has, up to
// this limit. Tests lower it to run every path; the program never does.
enum class SimdLevel { Scalar, Sse2, Avx2, Avx512 };
inline SimdLevel SimdLevelLimit = SimdLevel::Avx512;

// The level the search uses now.
SimdLevel ActiveSimdLevel();

// Whether the line assembly changes or drops the byte at i of
// data[0 .. end - 1] (or, for a blank, may do so).
inline bool IsUnplainByte(const std::uint8_t* data, int i, int end, bool blankRunsMatter) {
    switch (data[i]) {
        case 0x07:
        case 0x09:
        case '#':
            return true;
        case 0x0D:
            return !(i + 1 < end && data[i + 1] == 0x0A);
        case ' ':
            return blankRunsMatter && i + 1 < end && data[i + 1] == ' ';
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
    int FindScalar(const std::uint8_t* data, int from, int end, int* lineFeeds) const;
    template <bool kFolded, bool kBlankRuns>
    int FindSse2(const std::uint8_t* data, int from, int end, int* lineFeeds) const;
    template <bool kFolded, bool kBlankRuns>
    WF_TARGET("avx2,popcnt")
    int FindAvx2(const std::uint8_t* data, int from, int end, int* lineFeeds) const;
    template <bool kFolded, bool kBlankRuns>
    WF_TARGET("avx512f,avx512bw,popcnt")
    int FindAvx512(const std::uint8_t* data, int from, int end, int* lineFeeds) const;
    WF_TARGET("avx2")
    int FindUnplainAvx2(const std::uint8_t* data, int from, int to, int end) const;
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
};

}  // namespace wf
