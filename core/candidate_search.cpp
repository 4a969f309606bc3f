/*
 * Finds the next place in a block of bytes where a scan must stop: an occurrence of the pattern,
 * each byte in its upper or lower form, or a byte that IsUnplain reports. The constructor picks
 * the two rarest pattern positions and, once, the loop that suits the processor and the pattern.
 * Find runs that loop, which sifts many starts at a time by those two bytes, confirms survivors
 * with the exact tests and leaves the tail to the scalar loop. It also counts the line feeds
 * passed. FindUnplain looks for unplain bytes alone.
 */
#include "core/candidate_search.h"

#include <algorithm>
#include <array>
#include <bit>

#include "core/vector_ops.h"

namespace wf {

namespace {

// Rough byte frequencies in a German-English word list, in hundredths of a
// percent; only their order matters, for picking the rarest pattern bytes.
constexpr std::array<std::uint16_t, 256> MakeByteFrequencies() {
    std::array<std::uint16_t, 256> f{};
    // Bytes not named below count as rare, so a pattern byte outside the list is a preferred
    // choice.
    for (auto& v : f) {
        v = 5;
    }
    constexpr const char* kLetters = "etaoinshrdlcumwfgypbvkjxqz";
    constexpr std::uint16_t kLetterFrequency[26] = {1100, 550, 500, 350, 550, 700, 500, 350, 550,
                                                    300,  300, 250, 300, 200, 120, 150, 200, 60,
                                                    100,  150, 80,  100, 20,  20,  10,  60};
    for (int i = 0; i < 26; ++i) {
        const auto lower = static_cast<unsigned char>(kLetters[i]);
        f[lower] = kLetterFrequency[i];
        // A capital gets an eighth of its small letter plus 5, so it never ranks below the
        // default: e has 1100 and E 142, q has 10 and Q 6.
        f[lower - 32] = static_cast<std::uint16_t>(kLetterFrequency[i] / 8 + 5);
    }
    f[' '] = 1500;
    for (unsigned char c : {';', ',', '{', '}', ':', '|'}) {
        f[c] = 120;
    }
    for (unsigned char c : {'(', ')', '.', '-'}) {
        f[c] = 50;
    }
    for (int d = '0'; d <= '9'; ++d) {
        f[d] = 20;
    }
    // In UTF-8, ä, ö and ü are 0xC3 followed by 0xA4, 0xB6 or 0xBC. The shared first byte is thus
    // the commoner one and the poorer choice.
    f[0xC3] = 200;
    for (int b : {0xA4, 0xB6, 0xBC}) {
        f[b] = 50;
    }
    return f;
}

constexpr std::array<std::uint16_t, 256> kByteFrequencies = MakeByteFrequencies();

// A position accepts both of its forms, so their frequencies add up; equal forms count once. For h
// and H that is 350 + 48 = 398.
int PositionCost(const std::uint8_t* upper, const std::uint8_t* lower, int k) {
    const int cost = kByteFrequencies[upper[k]];
    return upper[k] == lower[k] ? cost : cost + kByteFrequencies[lower[k]];
}

}  // namespace

CandidateSearch::CandidateSearch(const ScanOptions& options)
    : upper_(options.upper), lower_(options.lower), length_(options.patternLength) {
    // Ties keep the earlier position. For HAUS/haus the costs are 398, 567, 342 and 567, so u at
    // offset 2 comes first and h at offset 0 second.
    int best = 0;
    for (int k = 1; k < length_; ++k) {
        if (PositionCost(upper_, lower_, k) < PositionCost(upper_, lower_, best)) {
            best = k;
        }
    }
    // second equal to best means that none is chosen yet. A pattern of one byte leaves it so, and
    // both tests then look at the same byte.
    int second = best;
    for (int k = 0; k < length_; ++k) {
        if (k != best && (second == best ||
                          PositionCost(upper_, lower_, k) < PositionCost(upper_, lower_, second))) {
            second = k;
        }
    }
    offset1_ = best;
    offset2_ = second;
    // If the two forms differ in at most one bit, setting that bit and comparing once accepts
    // exactly these two bytes. With two differing bits it would accept others too, so the loop
    // then compares with each form.
    folded_ = __builtin_popcount(upper_[best] ^ lower_[best]) <= 1 &&
              __builtin_popcount(upper_[second] ^ lower_[second]) <= 1;
    for (int k = 0; k < length_; ++k) {
        blankRunsMatter_ = blankRunsMatter_ || upper_[k] == kBlankByte || lower_[k] == kBlankByte;
    }
    level_ = ActiveSimdLevel();
    find_ = PickLoop(level_, folded_, blankRunsMatter_);
}

int CandidateSearch::Find(const std::uint8_t* data, int from, int end, int* lineFeeds) const {
    *lineFeeds = 0;
    // The loops only add to the count, so it must be zeroed before the call.
    return find_(*this, data, from, end, lineFeeds);
}

int CandidateSearch::FindScalar(const CandidateSearch& search, const std::uint8_t* data, int from,
                                int end, int* lineFeeds) {
    int count = 0;
    for (int i = from; i < end; ++i) {
        // The stop test comes before the count, so the line feeds reported are those before the
        // returned position.
        if (search.IsUnplain(data, i, end) || search.OccursAt(data, i, end)) {
            *lineFeeds += count;
            return i;
        }
        count += data[i] == kLineFeedByte;
    }
    *lineFeeds += count;
    return end;
}

// Goes through the marked starts from the lowest bit, which is the leftmost byte. The result is an
// offset from i, or -1 if every mark was a false alarm.
int CandidateSearch::FirstCandidate(const std::uint8_t* data, int i, int end, std::uint64_t bits,
                                    std::uint64_t maybeUnplain) const {
    while (bits != 0) {
        const int j = __builtin_ctzll(bits);
        if ((((maybeUnplain >> j) & 1u) != 0 && IsUnplain(data, i + j, end)) ||
            OccursAt(data, i + j, end)) {
            return j;
        }
        // Clears the lowest set bit: 1010 becomes 1000 in binary.
        bits &= bits - 1;
    }
    return -1;
}

#if WF_X86_VECTORS

namespace {

// The bytes that may be unplain: "at most CR but not LF" and "#". The exact
// test then sorts out the other control bytes and CR LF.
template <typename Ops>
struct UnplainBytes {
    typename Ops::Vector lf;
    typename Ops::Vector cr;
    typename Ops::Vector comment;
};

template <typename Ops>
WF_VECTOR_LOOP UnplainBytes<Ops> SplatUnplainBytes() {
    return {Ops::Splat(kLineFeedByte), Ops::Splat(kCarriageReturnByte), Ops::Splat(kCommentByte)};
}

template <typename Ops>
WF_VECTOR_LOOP typename Ops::Match MaybeUnplain(const typename Ops::Vector& x,
                                                const typename Ops::Match& isLf,
                                                const UnplainBytes<Ops>& bytes) {
    // AndNot negates its first argument. Tab (9) and CR (13) are marked, LF (10) and a blank (32)
    // are not. Marking too much only costs an exact test, but a missed byte would be skipped for
    // good.
    return Ops::Or(Ops::AndNot(isLf, Ops::AtMost(x, bytes.cr)), Ops::Equal(x, bytes.comment));
}

// A blank followed by a blank. Handed "#" as the blank, it finds "##", which
// the "#" test finds anyway.
template <typename Ops>
WF_VECTOR_LOOP typename Ops::Match BlankRun(const typename Ops::Vector& x,
                                            const typename Ops::Vector& next,
                                            const typename Ops::Vector& blank) {
    // Bit j stands for blanks at j and j + 1, so three blanks in a row mark the first two.
    return Ops::And(Ops::Equal(x, blank), Ops::Equal(next, blank));
}

}  // namespace

// Tests Ops::kWidth starting positions at once: both chosen pattern bytes
// agree, or the byte may be unplain (when blank runs matter, a blank before
// a blank too). LFs are counted on the way.
template <bool kFolded, bool kBlankRuns>
struct CandidateSearch::PairLoop {
    template <typename Ops>
    WF_VECTOR_LOOP static int Run(const CandidateSearch& search, const std::uint8_t* data, int from,
                                  int end, int* lineFeeds) {
        using Vector = typename Ops::Vector;
        using Match = typename Ops::Match;
        using Bits = typename Ops::Bits;
        const int offset1 = search.offset1_;
        const int offset2 = search.offset2_;
        // Loads go as far as the larger offset beyond the chunk, or one byte for the blank test.
        // With width 32, end 100 and offsets 2 and 0, reach is 3 and the last start 65, whose
        // farthest load ends at byte 98. A shorter block skips the vector loop altogether.
        const int reach = std::max(offset1, offset2) + 1;
        const auto fold1 = static_cast<std::uint8_t>(
            kFolded ? search.upper_[offset1] ^ search.lower_[offset1] : 0);
        const auto fold2 = static_cast<std::uint8_t>(
            kFolded ? search.upper_[offset2] ^ search.lower_[offset2] : 0);
        const Vector m1 = Ops::Splat(fold1);
        const Vector m2 = Ops::Splat(fold2);
        // The pattern byte gets the fold bit as the data does: for H and h the mask is 0x20 and
        // both sides become 0x68. Unfolded, the mask is 0 and this is the plain upper form.
        const Vector u1 = Ops::Splat(search.upper_[offset1] | fold1);
        const Vector l1 = Ops::Splat(search.lower_[offset1]);
        const Vector u2 = Ops::Splat(search.upper_[offset2] | fold2);
        const Vector l2 = Ops::Splat(search.lower_[offset2]);
        const UnplainBytes<Ops> unplainBytes = SplatUnplainBytes<Ops>();
        const Vector blank = Ops::Splat(kBlankByte);
        // The last chunk start whose loads stay before end.
        const int last = end - Ops::kWidth - reach;
        int count = 0;
        int i = from;
        for (; i <= last; i += Ops::kWidth) {
            // The three loads are shifted against each other so that bit j of every result belongs
            // to the start i + j.
            const Vector x = Ops::Load(data + i);
            const Vector a = Ops::Load(data + i + offset1);
            const Vector b = Ops::Load(data + i + offset2);
            Match pair;
            if constexpr (kFolded) {
                pair = Ops::And(Ops::Equal(Ops::OrBytes(a, m1), u1),
                                Ops::Equal(Ops::OrBytes(b, m2), u2));
            } else {
                pair = Ops::And(Ops::Or(Ops::Equal(a, u1), Ops::Equal(a, l1)),
                                Ops::Or(Ops::Equal(b, u2), Ops::Equal(b, l2)));
            }
            const Match isLf = Ops::Equal(x, unplainBytes.lf);
            Match unplain = MaybeUnplain<Ops>(x, isLf, unplainBytes);
            if constexpr (kBlankRuns) {
                unplain = Ops::Or(unplain, BlankRun<Ops>(x, Ops::Load(data + i + 1), blank));
            }
            const Bits bits = Ops::ToBits(Ops::Or(unplain, pair));
            const Bits lfBits = Ops::ToBits(isLf);
            if (bits != 0) {
                const int j = search.FirstCandidate(data, i, end, bits, Ops::ToBits(unplain));
                // Only line feeds before the stop count: for j = 5 the mask keeps the lowest five
                // bits. If no start is confirmed, the whole chunk is counted below.
                if (j >= 0) {
                    *lineFeeds += count + Ops::PopCount(lfBits & ((Bits{1} << j) - 1));
                    return i + j;
                }
            }
            count += Ops::PopCount(lfBits);
        }
        *lineFeeds += count;
        // The scalar loop takes the starts from i on and adds its line feeds to those already
        // stored.
        return FindScalar(search, data, i, end, lineFeeds);
    }
};

struct CandidateSearch::UnplainLoop {
    template <typename Ops>
    WF_VECTOR_LOOP static int Run(const CandidateSearch& search, const std::uint8_t* data, int from,
                                  int to, int end) {
        using Vector = typename Ops::Vector;
        const UnplainBytes<Ops> unplainBytes = SplatUnplainBytes<Ops>();
        // Without blank runs, the blank test looks for "#", which is found anyway.
        const Vector blank = Ops::Splat(search.blankRunsMatter_ ? kBlankByte : kCommentByte);
        int i = from;
        // Starts must lie before to, while reads may go up to end; the extra 1 is for the load at
        // i + 1. With width 32 and both limits 64, only the first chunk runs here and the scalar
        // search does the rest.
        for (; i + Ops::kWidth <= to && i + Ops::kWidth + 1 <= end; i += Ops::kWidth) {
            const Vector x = Ops::Load(data + i);
            auto bits = Ops::ToBits(
                Ops::Or(MaybeUnplain<Ops>(x, Ops::Equal(x, unplainBytes.lf), unplainBytes),
                        BlankRun<Ops>(x, Ops::Load(data + i + 1), blank)));
            while (bits != 0) {
                const int j = std::countr_zero(bits);
                if (search.IsUnplain(data, i + j, end)) {
                    return i + j;
                }
                bits &= bits - 1;
            }
        }
        return search.FindUnplainScalar(data, i, to, end);
    }
};

// Each pair of flags has its own compiled loop, so neither flag is tested per chunk.
template <typename Ops>
CandidateSearch::FindFunction CandidateSearch::PickVectorLoop(bool folded, bool blankRuns) {
    // Indexed by folded, then blankRuns.
    const FindFunction loops[2][2] = {
        {&Ops::template Enter<PairLoop<false, false>>, &Ops::template Enter<PairLoop<false, true>>},
        {&Ops::template Enter<PairLoop<true, false>>, &Ops::template Enter<PairLoop<true, true>>},
    };
    return loops[folded ? 1 : 0][blankRuns ? 1 : 0];
}

#endif

CandidateSearch::FindFunction CandidateSearch::PickLoop(SimdLevel level, bool folded,
                                                        bool blankRuns) {
#if WF_X86_VECTORS
    switch (level) {
        case SimdLevel::Avx512:
            return PickVectorLoop<Avx512Ops>(folded, blankRuns);
        case SimdLevel::Avx2:
            return PickVectorLoop<Avx2Ops>(folded, blankRuns);
        case SimdLevel::Sse2:
            return PickVectorLoop<Sse2Ops>(folded, blankRuns);
        // Leaves the switch for the scalar loop below, which also serves builds without vector
        // code.
        case SimdLevel::Scalar:
            break;
    }
#endif
    return &FindScalar;
}

// The AVX2 loop serves the AVX-512 level too: lines are short.
int CandidateSearch::FindUnplain(const std::uint8_t* data, int from, int to, int end) const {
#if WF_X86_VECTORS
    // The comparison relies on the levels being declared in rising order. SSE2 falls through to
    // the scalar search.
    if (level_ >= SimdLevel::Avx2) {
        using UnplainFunction =
            int (*)(const CandidateSearch& search, const std::uint8_t*, int, int, int);
        // Enter also wraps the pair loops, whose parameters differ, so the pointer's type settles
        // which signature is meant.
        const UnplainFunction findUnplain = &Avx2Ops::Enter<UnplainLoop>;
        return findUnplain(*this, data, from, to, end);
    }
#endif
    return FindUnplainScalar(data, from, to, end);
}

}  // namespace wf
