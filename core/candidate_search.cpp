#include "core/candidate_search.h"

#include <array>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define WF_HAVE_X86_SIMD 1
#else
#define WF_HAVE_X86_SIMD 0
#endif

namespace wf {

namespace {

// Rough byte frequencies in a German-English word list, in hundredths of a
// percent; only their order matters, for picking the rarest pattern bytes.
constexpr std::array<std::uint16_t, 256> MakeByteFrequencies() {
    std::array<std::uint16_t, 256> f{};
    for (auto& v : f) {
        v = 5;
    }
    constexpr const char* letters = "etaoinshrdlcumwfgypbvkjxqz";
    constexpr std::uint16_t letterFrequency[26] = {1100, 550, 500, 350, 550, 700, 500, 350, 550,
                                                   300,  300, 250, 300, 200, 120, 150, 200, 60,
                                                   100,  150, 80,  100, 20,  20,  10,  60};
    for (int i = 0; i < 26; ++i) {
        const auto lower = static_cast<unsigned char>(letters[i]);
        f[lower] = letterFrequency[i];
        f[lower - 32] = static_cast<std::uint16_t>(letterFrequency[i] / 8 + 5);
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
    f[0xC3] = 200;
    for (int b : {0xA4, 0xB6, 0xBC}) {
        f[b] = 50;
    }
    return f;
}

constexpr std::array<std::uint16_t, 256> kByteFrequencies = MakeByteFrequencies();

int PositionCost(const std::uint8_t* upper, const std::uint8_t* lower, int k) {
    const int cost = kByteFrequencies[upper[k]];
    return upper[k] == lower[k] ? cost : cost + kByteFrequencies[lower[k]];
}

SimdLevel CpuSimdLevel() {
#if WF_HAVE_X86_SIMD
    if (__builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512f")) {
        return SimdLevel::Avx512;
    }
    if (__builtin_cpu_supports("avx2")) {
        return SimdLevel::Avx2;
    }
    return SimdLevel::Sse2;
#else
    return SimdLevel::Scalar;
#endif
}

}  // namespace

SimdLevel ActiveSimdLevel() {
    static const SimdLevel cpu = CpuSimdLevel();
    return cpu < SimdLevelLimit ? cpu : SimdLevelLimit;
}

CandidateSearch::CandidateSearch(const ScanOptions& options)
    : upper_(options.upper), lower_(options.lower), length_(options.patternLength) {
    int best = 0;
    for (int k = 1; k < length_; ++k) {
        if (PositionCost(upper_, lower_, k) < PositionCost(upper_, lower_, best)) {
            best = k;
        }
    }
    int second = best;
    for (int k = 0; k < length_; ++k) {
        if (k != best && (second == best ||
                          PositionCost(upper_, lower_, k) < PositionCost(upper_, lower_, second))) {
            second = k;
        }
    }
    offset1_ = best;
    offset2_ = second;
    folded_ = __builtin_popcount(upper_[best] ^ lower_[best]) <= 1 &&
              __builtin_popcount(upper_[second] ^ lower_[second]) <= 1;
    for (int k = 0; k < length_; ++k) {
        blankRunsMatter_ = blankRunsMatter_ || upper_[k] == ' ' || lower_[k] == ' ';
    }
    level_ = ActiveSimdLevel();
}

int CandidateSearch::Find(const std::uint8_t* data, int from, int end, int* lineFeeds) const {
    *lineFeeds = 0;
#if WF_HAVE_X86_SIMD
    switch (level_) {
        case SimdLevel::Avx512:
            if (folded_) {
                return blankRunsMatter_ ? FindAvx512<true, true>(data, from, end, lineFeeds)
                                        : FindAvx512<true, false>(data, from, end, lineFeeds);
            }
            return blankRunsMatter_ ? FindAvx512<false, true>(data, from, end, lineFeeds)
                                    : FindAvx512<false, false>(data, from, end, lineFeeds);
        case SimdLevel::Avx2:
            if (folded_) {
                return blankRunsMatter_ ? FindAvx2<true, true>(data, from, end, lineFeeds)
                                        : FindAvx2<true, false>(data, from, end, lineFeeds);
            }
            return blankRunsMatter_ ? FindAvx2<false, true>(data, from, end, lineFeeds)
                                    : FindAvx2<false, false>(data, from, end, lineFeeds);
        case SimdLevel::Sse2:
            if (folded_) {
                return blankRunsMatter_ ? FindSse2<true, true>(data, from, end, lineFeeds)
                                        : FindSse2<true, false>(data, from, end, lineFeeds);
            }
            return blankRunsMatter_ ? FindSse2<false, true>(data, from, end, lineFeeds)
                                    : FindSse2<false, false>(data, from, end, lineFeeds);
        case SimdLevel::Scalar:
            break;
    }
#endif
    return FindScalar(data, from, end, lineFeeds);
}

int CandidateSearch::FindScalar(const std::uint8_t* data, int from, int end, int* lineFeeds) const {
    int count = 0;
    for (int i = from; i < end; ++i) {
        if (IsUnplain(data, i, end) || OccursAt(data, i, end)) {
            *lineFeeds += count;
            return i;
        }
        count += data[i] == 0x0A;
    }
    *lineFeeds += count;
    return end;
}

int CandidateSearch::FindUnplain(const std::uint8_t* data, int from, int to, int end) const {
#if WF_HAVE_X86_SIMD
    if (level_ >= SimdLevel::Avx2) {
        return FindUnplainAvx2(data, from, to, end);
    }
#endif
    for (int i = from; i < to; ++i) {
        if (IsUnplain(data, i, end)) {
            return i;
        }
    }
    return to;
}

int CandidateSearch::FirstCandidate(const std::uint8_t* data, int i, int end, std::uint64_t bits,
                                    std::uint64_t maybeUnplain) const {
    while (bits != 0) {
        const int j = __builtin_ctzll(bits);
        if ((((maybeUnplain >> j) & 1u) != 0 && IsUnplain(data, i + j, end)) ||
            OccursAt(data, i + j, end)) {
            return j;
        }
        bits &= bits - 1;
    }
    return -1;
}

#if WF_HAVE_X86_SIMD

// Both vector loops test `width` starting positions at once. The bytes that
// may be unplain are found as "at most CR but not LF", "#", and (when blank
// runs matter) a blank before a blank; the exact test then sorts out the
// other control bytes and CR LF. LFs are counted on the way.

template <bool kFolded, bool kBlankRuns>
int CandidateSearch::FindSse2(const std::uint8_t* data, int from, int end, int* lineFeeds) const {
    constexpr int width = 16;
    const int reach = (offset2_ > offset1_ ? offset2_ : offset1_) + 1;
    const std::uint8_t fold1 = upper_[offset1_] ^ lower_[offset1_];
    const std::uint8_t fold2 = upper_[offset2_] ^ lower_[offset2_];
    const __m128i m1 = _mm_set1_epi8(static_cast<char>(kFolded ? fold1 : 0));
    const __m128i m2 = _mm_set1_epi8(static_cast<char>(kFolded ? fold2 : 0));
    const __m128i u1 = _mm_set1_epi8(static_cast<char>(upper_[offset1_] | (kFolded ? fold1 : 0)));
    const __m128i l1 = _mm_set1_epi8(static_cast<char>(lower_[offset1_]));
    const __m128i u2 = _mm_set1_epi8(static_cast<char>(upper_[offset2_] | (kFolded ? fold2 : 0)));
    const __m128i l2 = _mm_set1_epi8(static_cast<char>(lower_[offset2_]));
    const __m128i lf = _mm_set1_epi8(0x0A);
    const __m128i cr = _mm_set1_epi8(0x0D);
    const __m128i hash = _mm_set1_epi8('#');
    const __m128i blank = _mm_set1_epi8(' ');
    int count = 0;
    int i = from;
    for (; i + width + reach <= end; i += width) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i + offset1_));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i + offset2_));
        __m128i pair;
        if constexpr (kFolded) {
            pair = _mm_and_si128(_mm_cmpeq_epi8(_mm_or_si128(a, m1), u1),
                                 _mm_cmpeq_epi8(_mm_or_si128(b, m2), u2));
        } else {
            pair = _mm_and_si128(_mm_or_si128(_mm_cmpeq_epi8(a, u1), _mm_cmpeq_epi8(a, l1)),
                                 _mm_or_si128(_mm_cmpeq_epi8(b, u2), _mm_cmpeq_epi8(b, l2)));
        }
        const __m128i isLf = _mm_cmpeq_epi8(x, lf);
        __m128i unplain =
            _mm_or_si128(_mm_andnot_si128(isLf, _mm_cmpeq_epi8(_mm_min_epu8(x, cr), x)),
                         _mm_cmpeq_epi8(x, hash));
        if constexpr (kBlankRuns) {
            const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i + 1));
            unplain = _mm_or_si128(
                unplain, _mm_and_si128(_mm_cmpeq_epi8(x, blank), _mm_cmpeq_epi8(next, blank)));
        }
        const auto maybeUnplain = static_cast<std::uint32_t>(_mm_movemask_epi8(unplain));
        const auto bits =
            static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_or_si128(unplain, pair)));
        const auto lfBits = static_cast<std::uint32_t>(_mm_movemask_epi8(isLf));
        if (bits != 0) {
            const int j = FirstCandidate(data, i, end, bits, maybeUnplain);
            if (j >= 0) {
                *lineFeeds += count + __builtin_popcount(lfBits & ((1u << j) - 1));
                return i + j;
            }
        }
        count += __builtin_popcount(lfBits);
    }
    *lineFeeds += count;
    return FindScalar(data, i, end, lineFeeds);
}

template <bool kFolded, bool kBlankRuns>
__attribute__((target("avx2,popcnt"))) int CandidateSearch::FindAvx2(const std::uint8_t* data,
                                                                     int from, int end,
                                                                     int* lineFeeds) const {
    constexpr int width = 32;
    const int reach = (offset2_ > offset1_ ? offset2_ : offset1_) + 1;
    const std::uint8_t fold1 = upper_[offset1_] ^ lower_[offset1_];
    const std::uint8_t fold2 = upper_[offset2_] ^ lower_[offset2_];
    const __m256i m1 = _mm256_set1_epi8(static_cast<char>(kFolded ? fold1 : 0));
    const __m256i m2 = _mm256_set1_epi8(static_cast<char>(kFolded ? fold2 : 0));
    const __m256i u1 =
        _mm256_set1_epi8(static_cast<char>(upper_[offset1_] | (kFolded ? fold1 : 0)));
    const __m256i l1 = _mm256_set1_epi8(static_cast<char>(lower_[offset1_]));
    const __m256i u2 =
        _mm256_set1_epi8(static_cast<char>(upper_[offset2_] | (kFolded ? fold2 : 0)));
    const __m256i l2 = _mm256_set1_epi8(static_cast<char>(lower_[offset2_]));
    const __m256i lf = _mm256_set1_epi8(0x0A);
    const __m256i cr = _mm256_set1_epi8(0x0D);
    const __m256i hash = _mm256_set1_epi8('#');
    const __m256i blank = _mm256_set1_epi8(' ');
    int count = 0;
    int i = from;
    for (; i + width + reach <= end; i += width) {
        const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + i));
        const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + i + offset1_));
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + i + offset2_));
        __m256i pair;
        if constexpr (kFolded) {
            pair = _mm256_and_si256(_mm256_cmpeq_epi8(_mm256_or_si256(a, m1), u1),
                                    _mm256_cmpeq_epi8(_mm256_or_si256(b, m2), u2));
        } else {
            pair = _mm256_and_si256(
                _mm256_or_si256(_mm256_cmpeq_epi8(a, u1), _mm256_cmpeq_epi8(a, l1)),
                _mm256_or_si256(_mm256_cmpeq_epi8(b, u2), _mm256_cmpeq_epi8(b, l2)));
        }
        const __m256i isLf = _mm256_cmpeq_epi8(x, lf);
        __m256i unplain =
            _mm256_or_si256(_mm256_andnot_si256(isLf, _mm256_cmpeq_epi8(_mm256_min_epu8(x, cr), x)),
                            _mm256_cmpeq_epi8(x, hash));
        if constexpr (kBlankRuns) {
            const __m256i next = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + i + 1));
            unplain = _mm256_or_si256(unplain, _mm256_and_si256(_mm256_cmpeq_epi8(x, blank),
                                                                _mm256_cmpeq_epi8(next, blank)));
        }
        const auto bits =
            static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_or_si256(unplain, pair)));
        const auto lfBits = static_cast<std::uint32_t>(_mm256_movemask_epi8(isLf));
        if (bits != 0) {
            const auto maybeUnplain = static_cast<std::uint32_t>(_mm256_movemask_epi8(unplain));
            const int j = FirstCandidate(data, i, end, bits, maybeUnplain);
            if (j >= 0) {
                *lineFeeds += count + __builtin_popcount(lfBits & ((1u << j) - 1));
                return i + j;
            }
        }
        count += __builtin_popcount(lfBits);
    }
    *lineFeeds += count;
    return FindScalar(data, i, end, lineFeeds);
}

template <bool kFolded, bool kBlankRuns>
__attribute__((target("avx512f,avx512bw,popcnt"))) int CandidateSearch::FindAvx512(
    const std::uint8_t* data, int from, int end, int* lineFeeds) const {
    constexpr int width = 64;
    const int reach = (offset2_ > offset1_ ? offset2_ : offset1_) + 1;
    const std::uint8_t fold1 = upper_[offset1_] ^ lower_[offset1_];
    const std::uint8_t fold2 = upper_[offset2_] ^ lower_[offset2_];
    const __m512i m1 = _mm512_set1_epi8(static_cast<char>(kFolded ? fold1 : 0));
    const __m512i m2 = _mm512_set1_epi8(static_cast<char>(kFolded ? fold2 : 0));
    const __m512i u1 =
        _mm512_set1_epi8(static_cast<char>(upper_[offset1_] | (kFolded ? fold1 : 0)));
    const __m512i l1 = _mm512_set1_epi8(static_cast<char>(lower_[offset1_]));
    const __m512i u2 =
        _mm512_set1_epi8(static_cast<char>(upper_[offset2_] | (kFolded ? fold2 : 0)));
    const __m512i l2 = _mm512_set1_epi8(static_cast<char>(lower_[offset2_]));
    const __m512i lf = _mm512_set1_epi8(0x0A);
    const __m512i cr = _mm512_set1_epi8(0x0D);
    const __m512i hash = _mm512_set1_epi8('#');
    const __m512i blank = _mm512_set1_epi8(' ');
    int count = 0;
    int i = from;
    for (; i + width + reach <= end; i += width) {
        const __m512i x = _mm512_loadu_si512(data + i);
        const __m512i a = _mm512_loadu_si512(data + i + offset1_);
        const __m512i b = _mm512_loadu_si512(data + i + offset2_);
        __mmask64 pair;
        if constexpr (kFolded) {
            pair = _mm512_cmpeq_epi8_mask(_mm512_or_si512(a, m1), u1) &
                   _mm512_cmpeq_epi8_mask(_mm512_or_si512(b, m2), u2);
        } else {
            pair = (_mm512_cmpeq_epi8_mask(a, u1) | _mm512_cmpeq_epi8_mask(a, l1)) &
                   (_mm512_cmpeq_epi8_mask(b, u2) | _mm512_cmpeq_epi8_mask(b, l2));
        }
        const __mmask64 isLf = _mm512_cmpeq_epi8_mask(x, lf);
        __mmask64 unplain =
            (_mm512_cmple_epu8_mask(x, cr) & ~isLf) | _mm512_cmpeq_epi8_mask(x, hash);
        if constexpr (kBlankRuns) {
            const __m512i next = _mm512_loadu_si512(data + i + 1);
            unplain |= _mm512_cmpeq_epi8_mask(x, blank) & _mm512_cmpeq_epi8_mask(next, blank);
        }
        const std::uint64_t bits = unplain | pair;
        if (bits != 0) {
            const int j = FirstCandidate(data, i, end, bits, unplain);
            if (j >= 0) {
                *lineFeeds += count + __builtin_popcountll(isLf & ((std::uint64_t{1} << j) - 1));
                return i + j;
            }
        }
        count += __builtin_popcountll(isLf);
    }
    *lineFeeds += count;
    return FindScalar(data, i, end, lineFeeds);
}

__attribute__((target("avx2"))) int CandidateSearch::FindUnplainAvx2(const std::uint8_t* data,
                                                                     int from, int to,
                                                                     int end) const {
    const __m256i lf = _mm256_set1_epi8(0x0A);
    const __m256i cr = _mm256_set1_epi8(0x0D);
    const __m256i hash = _mm256_set1_epi8('#');
    const __m256i blank = _mm256_set1_epi8(blankRunsMatter_ ? ' ' : '#');
    int i = from;
    for (; i + 32 <= to && i + 33 <= end; i += 32) {
        const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + i));
        const __m256i next = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + i + 1));
        const __m256i unplain = _mm256_or_si256(
            _mm256_andnot_si256(_mm256_cmpeq_epi8(x, lf),
                                _mm256_cmpeq_epi8(_mm256_min_epu8(x, cr), x)),
            _mm256_or_si256(
                _mm256_cmpeq_epi8(x, hash),
                _mm256_and_si256(_mm256_cmpeq_epi8(x, blank), _mm256_cmpeq_epi8(next, blank))));
        auto bits = static_cast<std::uint32_t>(_mm256_movemask_epi8(unplain));
        while (bits != 0) {
            const int j = __builtin_ctz(bits);
            if (IsUnplain(data, i + j, end)) {
                return i + j;
            }
            bits &= bits - 1;
        }
    }
    for (; i < to; ++i) {
        if (IsUnplain(data, i, end)) {
            return i;
        }
    }
    return to;
}

#endif

}  // namespace wf
