/*
 * Finds where a hit with up to allowedErrors edits may lie by searching exactly for pieces of the
 * pattern. There is one piece more than allowed edits, so a hit keeps at least one piece intact,
 * and Find returns the earliest piece position.
 */
#include "core/tolerant_filter.h"

#include <algorithm>

#include "core/line_feed_count.h"

namespace wf {

TolerantFilter::TolerantFilter(const ScanOptions& options, const TolerantPattern& pattern) {
    const int count = options.allowedErrors + 1;
    const int characters = pattern.characters;
    if (characters < count) {
        return;
    }
    for (int k = 0; k < count; ++k) {
        // With 7 characters and 2 allowed errors, the cuts fall at characters 0, 2, 4 and 7.
        const int first = pattern.characterStart[static_cast<std::size_t>(k * characters / count)];
        const int end =
            pattern.characterStart[static_cast<std::size_t>((k + 1) * characters / count)];
        if (end - first < kMinFilterPieceBytes) {
            return;
        }
        ScanOptions& piece = pieceOptions_[static_cast<std::size_t>(k)];
        piece = options;
        piece.upper = options.upper + first;
        piece.lower = options.lower + first;
        piece.patternLength = end - first;
    }
    for (int k = 0; k < count; ++k) {
        searches_[static_cast<std::size_t>(k)].emplace(pieceOptions_[static_cast<std::size_t>(k)]);
    }
    pieces_ = count;
    StartBlock();
}

int TolerantFilter::Find(const std::uint8_t* data, int from, int end, int* lineFeeds) {
    // Without usable pieces nothing can be skipped.
    if (pieces_ == 0) {
        *lineFeeds = 0;
        return from;
    }
    int first = end;
    for (int k = 0; k < pieces_; ++k) {
        int& found = found_[static_cast<std::size_t>(k)];
        // A position not yet passed is reused, which holds only while data and end stay the same
        // and from never moves back.
        if (found < from) {
            int ignored = 0;
            found = searches_[static_cast<std::size_t>(k)]->Find(data, from, end, &ignored);
        }
        first = std::min(first, found);
    }
    *lineFeeds = CountLineFeeds(data, from, first);
    return first;
}

}  // namespace wf
