// The scratchpad from a terminal: printing or exporting it as the list
// shows it, creating it, and the check an append needs first.
#pragma once

#include <cstdio>

#include "tools/wordferret_search/options.h"

namespace wf::cli {

// --scratchpad: 0 when the file exists (even empty), 1 when it does not,
// 2 on trouble.
int RunScratchpad(const Options& options, std::FILE* out, std::FILE* err);

// --create-scratchpad: 0 when it made the empty file, 1 when the file
// existed, 2 on trouble.
int RunCreateScratchpad(const Options& options, std::FILE* err);

// True when the active dictionary's scratchpad exists; otherwise a message
// that names the file and how to create it. Leaves the name in WideScratch.
bool CheckScratchpadExists(std::FILE* err);

}  // namespace wf::cli
