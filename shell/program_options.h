// The command line of the windowed program: the options, then at most one
// bare argument, the settings file.
#pragma once

#include <string>

#include "platform/shell/lookup_messages.h"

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

struct ProgramOptionsOutcome {
    bool ok = true;
    ProgramOptions options;
    std::string error;  // one line, without the program name, when !ok
};

ProgramOptionsOutcome ParseProgramOptions(int argc, const char* const* argv);

// The text printed by --help.
const char* ProgramUsageText();

}  // namespace wf
