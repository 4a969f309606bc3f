// The command line of wordferret-search.
#pragma once

#include <string>

#include "tools/wordferret_search/search_request.h"

namespace wf::cli {

// What the run does. Of two commands asked for, the later in this list wins.
enum class Command {
    None,
    Search,
    ShowProfile,
    ListDictionaries,
    UseDictionary,
    AddDictionary,
    RemoveDictionary,
    Version,
    Help
};

// The commands that read or change the settings file's list of dictionaries.
constexpr bool IsDictionaryCommand(Command command) {
    return command >= Command::ListDictionaries && command <= Command::RemoveDictionary;
}

struct Options {
    Command command = Command::None;
    bool hasSettingsFile = false;
    std::string settingsFile;
    SearchRequest search;
    int dictionaryNumber = 0;    // --use-dictionary, --remove-dictionary: 1 is the first
    std::string dictionaryFile;  // --add-dictionary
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
