/*
 * Asks the processor once for its best vector level but applies SimdLevelLimit on every call, so a
 * changed limit takes effect at once.
 */
#include "core/simd_target.h"

namespace wf {

namespace {

SimdLevel AskProcessor() {
#if WF_X86_VECTORS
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

SimdLevel ProcessorSimdLevel() {
    static const SimdLevel level = AskProcessor();
    return level;
}

SimdLevel ActiveSimdLevel() {
    const SimdLevel processor = ProcessorSimdLevel();
    // The levels are declared in rising order, so the smaller one wins: Avx512 under a limit of
    // Sse2 gives Sse2.
    return processor < SimdLevelLimit ? processor : SimdLevelLimit;
}

}  // namespace wf
