// wordferret-search: Wordferret's start-up read and dictionary scan for
// terminals and scripts.
#include <cstdio>
#include <cstring>

#include "tools/wordferret_search/dictionary_commands.h"
#include "tools/wordferret_search/options.h"
#include "tools/wordferret_search/scratchpad_run.h"
#include "tools/wordferret_search/search_command.h"
#include "tools/wordferret_search/show_profile.h"
#include "tools/wordferret_search/terminal_output.h"

namespace {

// Both are 2, so a script cannot tell wrong usage from failed output by the code alone.
constexpr int kExitBadUsage = 2;
constexpr int kExitTrouble = 2;

// A failed write on standard output (a full disk) is reported here, once
// for every command; a reader that went away (a broken pipe) needs no word.
int FinishStandardOutput(int status) {
    // Output is buffered, so a full disk may show only at this flush, after the command has
    // already returned success.
    if (wf::cli::FlushOutput(stdout)) {
        return status;
    }
    const int error = wf::cli::OutputErrorNumber;
    if (error != EPIPE) {
        std::fprintf(stderr, "wordferret-search: writing to standard output failed: %s\n",
                     error != 0 ? std::strerror(error) : "write error");
    }
    // Replaces the command's own status, even a 0 and even for a broken pipe, since the output did
    // not arrive whole.
    return kExitTrouble;
}

// Passes on each command's exit code unchanged. Commands that are given only stderr print no
// result on standard output.
int RunCommand(const wf::cli::Options& options) {
    switch (options.command) {
        case wf::cli::Command::Help:
            std::fputs(wf::cli::UsageText(), stdout);
            return 0;
        case wf::cli::Command::Version:
            std::printf("wordferret-search %s\n", WF_VERSION);
            return 0;
        case wf::cli::Command::ShowProfile:
            return wf::cli::ShowProfile(options, stdout, stderr);
        case wf::cli::Command::ListDictionaries:
            return wf::cli::ListDictionaries(options, stdout, stderr);
        case wf::cli::Command::UseDictionary:
        case wf::cli::Command::AddDictionary:
        case wf::cli::Command::RemoveDictionary:
            return wf::cli::ChangeDictionaries(options, stderr);
        case wf::cli::Command::Search:
            return wf::cli::RunSearch(options, stdout, stderr);
        case wf::cli::Command::Scratchpad:
            return wf::cli::RunScratchpad(options, stdout, stderr);
        case wf::cli::Command::CreateScratchpad:
            return wf::cli::RunCreateScratchpad(options, stderr);
        // Listed in place of a default case, so that a compiler can warn when a new Command has no
        // case here.
        case wf::cli::Command::None:
            break;
    }
    return kExitBadUsage;
}

}  // namespace

int main(int argc, char** argv) {
    const wf::cli::ParseOutcome parsed = wf::cli::ParseOptions(argc, argv);
    if (!parsed.ok) {
        std::fprintf(stderr, "wordferret-search: %s\n", parsed.error.c_str());
        return kExitBadUsage;
    }
    // Every command's status goes through the flush check; a usage error above leaves before it,
    // having written only to stderr.
    return FinishStandardOutput(RunCommand(parsed.options));
}
