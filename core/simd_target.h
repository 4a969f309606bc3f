// Which vector instructions the processor has, and the attribute that builds
// a function for them.
//
// The program is built for the baseline instruction set; the vector loops
// for wider registers are built with WF_TARGET_AVX2 or WF_TARGET_AVX512 and
// called only when ActiveSimdLevel() says the processor has them.
#pragma once

#if defined(__x86_64__) || defined(__i386__)
#define WF_X86_VECTORS 1
#define WF_TARGET(features) __attribute__((target(features)))
#else
#define WF_X86_VECTORS 0
#define WF_TARGET(features)
#endif

#define WF_TARGET_AVX2 WF_TARGET("avx2,popcnt")
#define WF_TARGET_AVX512 WF_TARGET("avx512f,avx512bw,popcnt")

namespace wf {

// The vector instructions the searches may use: the best the processor has,
// up to this limit. Tests lower it to run every path; the program never does.
enum class SimdLevel { Scalar, Sse2, Avx2, Avx512 };
inline SimdLevel SimdLevelLimit = SimdLevel::Avx512;

// The best level the processor has, asked once.
SimdLevel ProcessorSimdLevel();

// The level the searches use now: the processor's, up to SimdLevelLimit.
SimdLevel ActiveSimdLevel();

}  // namespace wf
