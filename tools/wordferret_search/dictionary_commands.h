// The settings file's list of dictionaries, read and changed from a
// terminal: exactly what the settings dialog writes for the same clicks,
// through the same code.
#pragma once

#include <cstdio>

#include "tools/wordferret_search/options.h"

namespace wf::cli {

// --list-dictionaries: position, section name and resolved dictionary path
// of every block, tab-separated. 0 when a block was listed, 1 when none,
// 2 when the settings file is there but cannot be read.
int ListDictionaries(const Options& options, std::FILE* out, std::FILE* err);

// --use-dictionary, --add-dictionary and --remove-dictionary: 0 when the
// settings file was saved, else 2 after a one-line message on err.
int ChangeDictionaries(const Options& options, std::FILE* err);

}  // namespace wf::cli
