// The options of wordferret-search, one row each.
//
// The rows (kOptionRows in option_rows.cpp) say everything about an option:
// its names, the kind of value it takes, the setter that applies it to
// Options and its line in the --help text. Adding an option means adding a
// row and nothing else; platform/system/command_line_options.h reads them.
#pragma once

#include <span>

#include "platform/system/command_line_options.h"
#include "tools/wordferret_search/options.h"

namespace wf::cli {

using OptionRow = OptionRowFor<Options>;
using OptionSetter = OptionRow::Setter;

// Every option, in the order of the usage text.
std::span<const OptionRow> OptionRows();

}  // namespace wf::cli
