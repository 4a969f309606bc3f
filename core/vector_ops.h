// The byte-vector operations of one register width, for loops written once.
//
// A vector loop is a struct with a static member template Run<Ops>, marked
// WF_VECTOR_LOOP (always inlined); Ops::Enter<Loop> is the loop built for
// that width's instructions. The operations carry the width's target
// attribute and are inlined into Enter together with the loop.
//
//   Vector  kWidth bytes;
//   Match   one flag a byte, from a comparison: a byte mask or a bit mask;
//   Bits    one bit a byte, byte 0 in bit 0.
//
// Sse2Ops also reads a vector as kUnits 16-bit units, for the export's loop
// that narrows the text standing for itself to bytes (output/staged_output.h).
//
// Vectors travel wrapped in a struct: the loop's own body is built without
// the width's target, and a bare wide vector passed from there to an
// operation is a calling-convention error to clang, though the call is
// always inlined away.
#pragma once

#include "core/simd_target.h"

#if WF_X86_VECTORS

#include <immintrin.h>

#include <cstdint>

namespace wf {

// Always inlined into Ops::Enter, whose target it takes.
#define WF_VECTOR_LOOP [[gnu::always_inline]] inline

struct Sse2Ops {
    struct Vector {
        __m128i bytes;
    };
    using Match = Vector;
    using Bits = std::uint32_t;
    static constexpr int kWidth = 16;

    template <typename Loop, typename... Args>
    static auto Enter(Args... args) {
        return Loop::template Run<Sse2Ops>(args...);
    }

    static Vector Load(const std::uint8_t* p) {
        return {_mm_loadu_si128(reinterpret_cast<const __m128i*>(p))};
    }
    static Vector Splat(std::uint8_t b) { return {_mm_set1_epi8(static_cast<char>(b))}; }
    static Vector OrBytes(Vector a, Vector b) { return {_mm_or_si128(a.bytes, b.bytes)}; }
    static Match Equal(Vector a, Vector b) { return {_mm_cmpeq_epi8(a.bytes, b.bytes)}; }
    // Unsigned a <= limit.
    static Match AtMost(Vector a, Vector limit) {
        return {_mm_cmpeq_epi8(_mm_min_epu8(a.bytes, limit.bytes), a.bytes)};
    }
    static Match Or(Match a, Match b) { return {_mm_or_si128(a.bytes, b.bytes)}; }
    static Match And(Match a, Match b) { return {_mm_and_si128(a.bytes, b.bytes)}; }
    // b and not a.
    static Match AndNot(Match a, Match b) { return {_mm_andnot_si128(a.bytes, b.bytes)}; }
    static Bits ToBits(Match m) { return static_cast<Bits>(_mm_movemask_epi8(m.bytes)); }
    static int PopCount(Bits bits) { return __builtin_popcount(bits); }

    // Counting matches: byte counters, whose sums go into 64-bit lanes.
    static Vector Zero() { return {_mm_setzero_si128()}; }
    static Vector CountMatches(Vector counters, Match m) {
        return {_mm_sub_epi8(counters.bytes, m.bytes)};
    }
    static Vector AddCounters(Vector total, Vector counters) {
        return {_mm_add_epi64(total.bytes, _mm_sad_epu8(counters.bytes, _mm_setzero_si128()))};
    }
    static std::int64_t SumLanes(Vector total) {
        return _mm_cvtsi128_si64(total.bytes) +
               _mm_cvtsi128_si64(_mm_unpackhi_epi64(total.bytes, total.bytes));
    }

    // 16-bit units; a unit's match sets both of its bytes' bits.
    static constexpr int kUnits = kWidth / 2;
    static constexpr Bits kAllBits = 0xFFFF;
    static Vector LoadUnits(const char16_t* p) {
        return {_mm_loadu_si128(reinterpret_cast<const __m128i*>(p))};
    }
    static Vector SplatUnit(char16_t unit) { return {_mm_set1_epi16(static_cast<short>(unit))}; }
    // Wraps around below 0.
    static Vector SubUnits(Vector a, Vector b) { return {_mm_sub_epi16(a.bytes, b.bytes)}; }
    // Unsigned a <= limit: a minus limit, saturated at 0, is 0.
    static Match UnitsAtMost(Vector a, Vector limit) {
        return {_mm_cmpeq_epi16(_mm_subs_epu16(a.bytes, limit.bytes), _mm_setzero_si128())};
    }
    static Match EqualUnits(Vector a, Vector b) { return {_mm_cmpeq_epi16(a.bytes, b.bytes)}; }
    // Each unit, at most 0xFF, as one byte: kUnits bytes at out.
    static void StoreUnitsAsBytes(std::uint8_t* out, Vector units) {
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out),
                         _mm_packus_epi16(units.bytes, units.bytes));
    }
};

struct Avx2Ops {
    struct Vector {
        __m256i bytes;
    };
    using Match = Vector;
    using Bits = std::uint32_t;
    static constexpr int kWidth = 32;

    template <typename Loop, typename... Args>
    WF_TARGET_AVX2 static auto Enter(Args... args) {
        return Loop::template Run<Avx2Ops>(args...);
    }

    WF_TARGET_AVX2 static Vector Load(const std::uint8_t* p) {
        return {_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p))};
    }
    WF_TARGET_AVX2 static Vector Splat(std::uint8_t b) {
        return {_mm256_set1_epi8(static_cast<char>(b))};
    }
    WF_TARGET_AVX2 static Vector OrBytes(Vector a, Vector b) {
        return {_mm256_or_si256(a.bytes, b.bytes)};
    }
    WF_TARGET_AVX2 static Match Equal(Vector a, Vector b) {
        return {_mm256_cmpeq_epi8(a.bytes, b.bytes)};
    }
    WF_TARGET_AVX2 static Match AtMost(Vector a, Vector limit) {
        return {_mm256_cmpeq_epi8(_mm256_min_epu8(a.bytes, limit.bytes), a.bytes)};
    }
    WF_TARGET_AVX2 static Match Or(Match a, Match b) { return {_mm256_or_si256(a.bytes, b.bytes)}; }
    WF_TARGET_AVX2 static Match And(Match a, Match b) {
        return {_mm256_and_si256(a.bytes, b.bytes)};
    }
    WF_TARGET_AVX2 static Match AndNot(Match a, Match b) {
        return {_mm256_andnot_si256(a.bytes, b.bytes)};
    }
    WF_TARGET_AVX2 static Bits ToBits(Match m) {
        return static_cast<Bits>(_mm256_movemask_epi8(m.bytes));
    }
    WF_TARGET_AVX2 static int PopCount(Bits bits) { return __builtin_popcount(bits); }

    WF_TARGET_AVX2 static Vector Zero() { return {_mm256_setzero_si256()}; }
    WF_TARGET_AVX2 static Vector CountMatches(Vector counters, Match m) {
        return {_mm256_sub_epi8(counters.bytes, m.bytes)};
    }
    WF_TARGET_AVX2 static Vector AddCounters(Vector total, Vector counters) {
        return {
            _mm256_add_epi64(total.bytes, _mm256_sad_epu8(counters.bytes, _mm256_setzero_si256()))};
    }
    WF_TARGET_AVX2 static std::int64_t SumLanes(Vector total) {
        return _mm256_extract_epi64(total.bytes, 0) + _mm256_extract_epi64(total.bytes, 1) +
               _mm256_extract_epi64(total.bytes, 2) + _mm256_extract_epi64(total.bytes, 3);
    }
};

// Comparisons give bit masks directly; nothing counts with this width.
struct Avx512Ops {
    struct Vector {
        __m512i bytes;
    };
    using Match = __mmask64;
    using Bits = std::uint64_t;
    static constexpr int kWidth = 64;

    template <typename Loop, typename... Args>
    WF_TARGET_AVX512 static auto Enter(Args... args) {
        return Loop::template Run<Avx512Ops>(args...);
    }

    WF_TARGET_AVX512 static Vector Load(const std::uint8_t* p) { return {_mm512_loadu_si512(p)}; }
    WF_TARGET_AVX512 static Vector Splat(std::uint8_t b) {
        return {_mm512_set1_epi8(static_cast<char>(b))};
    }
    WF_TARGET_AVX512 static Vector OrBytes(Vector a, Vector b) {
        return {_mm512_or_si512(a.bytes, b.bytes)};
    }
    WF_TARGET_AVX512 static Match Equal(Vector a, Vector b) {
        return _mm512_cmpeq_epi8_mask(a.bytes, b.bytes);
    }
    WF_TARGET_AVX512 static Match AtMost(Vector a, Vector limit) {
        return _mm512_cmple_epu8_mask(a.bytes, limit.bytes);
    }
    WF_TARGET_AVX512 static Match Or(Match a, Match b) { return a | b; }
    WF_TARGET_AVX512 static Match And(Match a, Match b) { return a & b; }
    WF_TARGET_AVX512 static Match AndNot(Match a, Match b) { return ~a & b; }
    WF_TARGET_AVX512 static Bits ToBits(Match m) { return m; }
    WF_TARGET_AVX512 static int PopCount(Bits bits) { return __builtin_popcountll(bits); }
};

}  // namespace wf

#endif
