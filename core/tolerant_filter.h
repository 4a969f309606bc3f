// The fast scan's prefilter for an error-tolerant search.
//
// A stretch within N errors of the expression holds one of N + 1 pieces of
// it unchanged (each edit spoils at most one piece), so a line in which no
// piece occurs holds no hit. TolerantFilter splits the expression's
// characters into N + 1 pieces and runs one CandidateSearch for each; a
// position is a candidate when any of them reports it, so a line without
// one is also stored as it was read (see core/candidate_search.h). When the
// pieces would be too short to rule out many lines, every line is a
// candidate instead.
#pragma once

#include <array>
#include <optional>

#include "core/candidate_search.h"
#include "core/search_options.h"
#include "core/tolerant_match.h"

namespace wf {

// Pieces shorter than this many bytes occur in too many lines to filter.
inline constexpr int kMinFilterPieceBytes = 2;

class TolerantFilter {
  public:
    TolerantFilter(const ScanOptions& options, const TolerantPattern& pattern);

    // Whether every line is a candidate.
    bool EveryLine() const { return pieces_ == 0; }

    // Forgets what was found in the previous block.
    void StartBlock() { found_.fill(-1); }

    // As CandidateSearch::Find over the pieces: the first position in
    // [from, end) that any piece's search reports. Within one block the
    // calls must come with from never decreasing.
    int Find(const std::uint8_t* data, int from, int end, int* lineFeeds);

  private:
    static constexpr int kMaxPieces = kMaxAllowedErrors + 1;
    int pieces_ = 0;
    std::array<ScanOptions, kMaxPieces> pieceOptions_{};
    std::array<std::optional<CandidateSearch>, kMaxPieces> searches_{};
    // The position each piece's search reported last, valid while from has
    // not passed it.
    std::array<int, kMaxPieces> found_{};
};

}  // namespace wf
