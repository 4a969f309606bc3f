// The start-up read of the settings, as the windowed program does it.
#pragma once

#include <cstdio>

#include "tools/wordferret_search/options.h"

namespace wf::cli {

// Runs InitSettings with the command line the windowed program would get
// for --settings. Returns 0, or 2 after a message on err.
int ReadStartupSettings(const Options& options, std::FILE* err);

}  // namespace wf::cli
