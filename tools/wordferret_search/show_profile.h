// --show-profile: the start-up read, then the active profile as key=value
// lines.
#pragma once

#include <cstdio>

#include "tools/wordferret_search/options.h"

namespace wf::cli {

// Returns the exit status.
int ShowProfile(const Options& options, std::FILE* out, std::FILE* err);

}  // namespace wf::cli
