// A search run: the start-up read, the run's overrides of the profile, the
// expression handed on as the search dialog hands it on, and the scan with
// the terminal's sink.
#pragma once

#include <cstdio>

#include "tools/wordferret_search/options.h"

namespace wf::cli {

inline constexpr int kExitHits = 0;
inline constexpr int kExitNoHits = 1;
inline constexpr int kExitTrouble = 2;  // missing dictionary, invalid expression, read error

// The start-up read and the run's overrides of the profile. 0, or 2 after a
// message on err.
int PrepareProfile(const Options& options, std::FILE* err);

// Prints the hits; with an export option writes the list the window would
// hold after the same search into the file instead; with
// --append-to-scratchpad also appends each hit to the scratchpad.
int RunSearch(const Options& options, std::FILE* out, std::FILE* err);

}  // namespace wf::cli
