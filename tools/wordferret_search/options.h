// The command line of wordferret-search.
#pragma once

#include <string>

#include "tools/wordferret_search/search_request.h"

namespace wf::cli {

// What the run does. Of two commands asked for, the later in this list wins.
enum class Command { None, Search, ShowProfile, Version, Help };

struct Options {
    Command command = Command::None;
    bool hasSettingsFile = false;
    std::string settingsFile;
    SearchRequest search;
};

struct ParseOutcome {
    bool ok = true;
    Options options;
    std::string error;  // one line, without the program name, when !ok
};

ParseOutcome ParseOptions(int argc, const char* const* argv);

// The text printed by --help.
const char* UsageText();

}  // namespace wf::cli
