/*
 * Counts and locates LF bytes in a range of a block, with results given as indexes into the whole
 * block. Counting goes through a vector loop picked for the processor, or through the scalar loop
 * where x86 vectors are not built in. The search for the nth LF skips pieces by their counts,
 * while the first and last LF are found by the C library.
 */
#include "core/line_feed_count.h"

#include <algorithm>
#include <cstring>

#include "core/scan_byte_classes.h"
#include "core/vector_ops.h"

namespace wf {

namespace {

int CountScalar(const std::uint8_t* data, int from, int end) {
    int count = 0;
    for (int i = from; i < end; ++i) {
        count += data[i] == kLineFeedByte;
    }
    return count;
}

#if WF_X86_VECTORS

struct CountLoop {
    template <typename Ops>
    WF_VECTOR_LOOP static int Run(const std::uint8_t* data, int from, int end) {
        using Vector = typename Ops::Vector;
        const Vector lf = Ops::Splat(kLineFeedByte);
        Vector total = Ops::Zero();
        int i = from;
        while (end - i >= Ops::kWidth) {
            // Byte counters hold at most 255 before they are summed up.
            const int rounds = std::min((end - i) / Ops::kWidth, 255);
            Vector counters = Ops::Zero();
            for (int r = 0; r < rounds; ++r, i += Ops::kWidth) {
                counters = Ops::CountMatches(counters, Ops::Equal(Ops::Load(data + i), lf));
            }
            total = Ops::AddCounters(total, counters);
        }
        // Fewer than kWidth bytes are left at i, so the scalar loop counts them and no vector load
        // reaches past end.
        return static_cast<int>(Ops::SumLanes(total)) + CountScalar(data, i, end);
    }
};

using CountFunction = int (*)(const std::uint8_t*, int, int);

// At most AVX2, as before: the pieces counted are short (256 bytes in
// FindNthLineFeed).
CountFunction PickCount() {
    if (ProcessorSimdLevel() >= SimdLevel::Avx2) {
        return &Avx2Ops::Enter<CountLoop>;
    }
    return &Sse2Ops::Enter<CountLoop>;
}

#endif

}  // namespace

int CountLineFeeds(const std::uint8_t* data, int from, int end) {
#if WF_X86_VECTORS
    // Picked on the first call and kept, so the processor level is not asked again for each piece.
    static const CountFunction count = PickCount();
    return count(data, from, end);
#else
    return CountScalar(data, from, end);
#endif
}

int FindNthLineFeed(const std::uint8_t* data, int from, int end, int n) {
    // Whole pieces are counted at vector speed; the piece holding the nth LF
    // is searched byte by byte.
    constexpr int kPiece = 256;
    int i = from;
    while (end - i > kPiece) {
        const int inPiece = CountLineFeeds(data, i, i + kPiece);
        // With n = 5 and 3 LFs in the first piece, n drops to 2; if the second piece holds 4, the
        // loop stops there and the byte search returns that piece's second LF.
        if (inPiece >= n) {
            break;
        }
        n -= inPiece;
        i += kPiece;
    }
    for (; i < end; ++i) {
        if (data[i] == kLineFeedByte && --n == 0) {
            return i;
        }
    }
    return end;
}

int FindLineFeed(const std::uint8_t* data, int from, int end) {
    // An empty or reversed range has to end here, since a negative end - from would turn into a
    // huge size_t.
    if (from >= end) {
        return end;
    }
    const void* found =
        std::memchr(data + from, kLineFeedByte, static_cast<std::size_t>(end - from));
    return found == nullptr ? end
                            : static_cast<int>(static_cast<const std::uint8_t*>(found) - data);
}

int FindLastLineFeed(const std::uint8_t* data, int from, int end) {
    if (from >= end) {
        return from - 1;
    }
    const void* found = memrchr(data + from, kLineFeedByte, static_cast<std::size_t>(end - from));
    return found == nullptr ? from - 1
                            : static_cast<int>(static_cast<const std::uint8_t*>(found) - data);
}

}  // namespace wf
