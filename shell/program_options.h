// The command line of the windowed program: the options, then at most one
// bare argument, the settings file.
#pragma once

#include <string>

#include "platform/shell/lookup_messages.h"
#include "platform/system/command_line_options.h"

namespace wf {

enum class ProgramCommand { Run, Help, Version };

struct ProgramOptions {
    ProgramCommand command = ProgramCommand::Run;
    bool hasSettingsFile = false;
    std::string settingsFile;  // as given, UTF-8
    // --search or --selection: what to look up, in the running window or
    // in the one this start opens.
    bool lookup = false;
    LookupRequest request;
    bool wait = true;  // --no-wait clears it
};

using ProgramOptionsOutcome = ParsedOptions<ProgramOptions>;

ProgramOptionsOutcome ParseProgramOptions(int argc, const char* const* argv);

// The text printed by --help.
const char* ProgramUsageText();

}  // namespace wf
