#include "core/line_feed_count.h"

#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define WF_HAVE_X86_SIMD 1
#else
#define WF_HAVE_X86_SIMD 0
#endif

namespace wf {

namespace {

constexpr std::uint8_t kLf = 0x0A;

int CountScalar(const std::uint8_t* data, int from, int end) {
    int count = 0;
    for (int i = from; i < end; ++i) {
        count += data[i] == kLf;
    }
    return count;
}

#if WF_HAVE_X86_SIMD

int CountSse2(const std::uint8_t* data, int from, int end) {
    const __m128i lf = _mm_set1_epi8(static_cast<char>(kLf));
    const __m128i zero = _mm_setzero_si128();
    __m128i total = zero;
    int i = from;
    while (end - i >= 16) {
        // Byte counters hold at most 255 before they are summed up.
        int rounds = (end - i) / 16;
        if (rounds > 255) {
            rounds = 255;
        }
        __m128i counters = zero;
        for (int r = 0; r < rounds; ++r, i += 16) {
            const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
            counters = _mm_sub_epi8(counters, _mm_cmpeq_epi8(x, lf));
        }
        total = _mm_add_epi64(total, _mm_sad_epu8(counters, zero));
    }
    const int vectorCount = static_cast<int>(_mm_cvtsi128_si64(total) +
                                             _mm_cvtsi128_si64(_mm_unpackhi_epi64(total, total)));
    return vectorCount + CountScalar(data, i, end);
}

__attribute__((target("avx2"))) int CountAvx2(const std::uint8_t* data, int from, int end) {
    const __m256i lf = _mm256_set1_epi8(static_cast<char>(kLf));
    const __m256i zero = _mm256_setzero_si256();
    __m256i total = zero;
    int i = from;
    while (end - i >= 32) {
        int rounds = (end - i) / 32;
        if (rounds > 255) {
            rounds = 255;
        }
        __m256i counters = zero;
        for (int r = 0; r < rounds; ++r, i += 32) {
            const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + i));
            counters = _mm256_sub_epi8(counters, _mm256_cmpeq_epi8(x, lf));
        }
        total = _mm256_add_epi64(total, _mm256_sad_epu8(counters, zero));
    }
    const int vectorCount =
        static_cast<int>(_mm256_extract_epi64(total, 0) + _mm256_extract_epi64(total, 1) +
                         _mm256_extract_epi64(total, 2) + _mm256_extract_epi64(total, 3));
    return vectorCount + CountScalar(data, i, end);
}

using CountFunction = int (*)(const std::uint8_t*, int, int);

CountFunction PickCount() {
    return __builtin_cpu_supports("avx2") ? CountAvx2 : CountSse2;
}

#endif

}  // namespace

int CountLineFeeds(const std::uint8_t* data, int from, int end) {
#if WF_HAVE_X86_SIMD
    static const CountFunction count = PickCount();
    return count(data, from, end);
#else
    return CountScalar(data, from, end);
#endif
}

int FindNthLineFeed(const std::uint8_t* data, int from, int end, int n) {
    // Whole pieces are counted at vector speed; the piece holding the nth LF
    // is searched byte by byte.
    constexpr int piece = 256;
    int i = from;
    while (end - i > piece) {
        const int inPiece = CountLineFeeds(data, i, i + piece);
        if (inPiece >= n) {
            break;
        }
        n -= inPiece;
        i += piece;
    }
    for (; i < end; ++i) {
        if (data[i] == kLf && --n == 0) {
            return i;
        }
    }
    return end;
}

int FindLineFeed(const std::uint8_t* data, int from, int end) {
    if (from >= end) {
        return end;
    }
    const void* found = std::memchr(data + from, kLf, static_cast<std::size_t>(end - from));
    return found == nullptr ? end
                            : static_cast<int>(static_cast<const std::uint8_t*>(found) - data);
}

int FindLastLineFeed(const std::uint8_t* data, int from, int end) {
    if (from >= end) {
        return from - 1;
    }
    const void* found = memrchr(data + from, kLf, static_cast<std::size_t>(end - from));
    return found == nullptr ? from - 1
                            : static_cast<int>(static_cast<const std::uint8_t*>(found) - data);
}

}  // namespace wf
