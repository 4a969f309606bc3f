// The command line of wordferret-search.
#pragma once

#include <string>

#include "tools/wordferret_search/search_request.h"

namespace wf::cli {

enum class Command { None, ShowProfile, Help, Version, Search };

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
