// wordferret-search: Wordferret's start-up read and dictionary scan for
// terminals and scripts.
#include <cstdio>

#include "tools/wordferret_search/dictionary_commands.h"
#include "tools/wordferret_search/options.h"
#include "tools/wordferret_search/search_command.h"
#include "tools/wordferret_search/show_profile.h"

namespace {

constexpr int kExitBadUsage = 2;

}  // namespace

int main(int argc, char** argv) {
    const wf::cli::ParseOutcome parsed = wf::cli::ParseOptions(argc, argv);
    if (!parsed.ok) {
        std::fprintf(stderr, "wordferret-search: %s\n", parsed.error.c_str());
        return kExitBadUsage;
    }
    switch (parsed.options.command) {
        case wf::cli::Command::Help:
            std::fputs(wf::cli::UsageText(), stdout);
            return 0;
        case wf::cli::Command::Version:
            std::printf("wordferret-search %s\n", WF_VERSION);
            return 0;
        case wf::cli::Command::ShowProfile:
            return wf::cli::ShowProfile(parsed.options, stdout, stderr);
        case wf::cli::Command::ListDictionaries:
            return wf::cli::ListDictionaries(parsed.options, stdout, stderr);
        case wf::cli::Command::UseDictionary:
        case wf::cli::Command::AddDictionary:
        case wf::cli::Command::RemoveDictionary:
            return wf::cli::ChangeDictionaries(parsed.options, stderr);
        case wf::cli::Command::Search:
            return wf::cli::RunSearch(parsed.options, stdout, stderr);
        case wf::cli::Command::None:
            break;
    }
    return kExitBadUsage;
}
