// The command line of wordferret-search.
#pragma once

#include <string>

#include "platform/system/command_line_options.h"
#include "tools/wordferret_search/search_request.h"

namespace wf::cli {

// What the run does. Of two commands asked for, the later in this list wins.
enum class Command {
    None,
    Search,
    ShowProfile,
    Scratchpad,
    CreateScratchpad,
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

// The window's File > Export formats.
enum class ExportFormat { None, Html, Csv };

struct Options {
    Command command = Command::None;
    bool hasSettingsFile = false;
    std::string settingsFile;
    SearchRequest search;
    int dictionaryNumber = 0;    // --use-dictionary, --remove-dictionary: 1 is the first
    std::string dictionaryFile;  // --add-dictionary
    ExportFormat exportFormat = ExportFormat::None;
    std::string exportFile;           // --export-html, --export-csv
    bool appendToScratchpad = false;  // --append-to-scratchpad
};

using ParseOutcome = ParsedOptions<Options>;

ParseOutcome ParseOptions(int argc, const char* const* argv);

// The text printed by --help.
const char* UsageText();

}  // namespace wf::cli
