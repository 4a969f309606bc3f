// wordferret: the windowed dictionary look-up program.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/backends/backend.h"
#include "platform/shell/stop_signals.h"
#include "platform/text/utf_conversion.h"
#include "platform/windows/window.h"
#include "shell/lookup_handover.h"
#include "shell/main_window.h"
#include "shell/program_options.h"
#include "shell/startup.h"

namespace {

constexpr int kExitBadUsage = 2;

// The program reads one optional argument, the settings file, from a
// command line where it stands quoted or up to the first blank.
std::u16string CommandLineFrom(const wf::ProgramOptions& options) {
    if (!options.hasSettingsFile) {
        return {};
    }
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(options.settingsFile.data());
    const std::size_t length = options.settingsFile.size();
    std::u16string argument(length, u'\0');
    argument.resize(wf::Utf8ToUtf16(bytes, length, argument.data(), argument.size()));
    if (argument.find(u' ') != std::u16string::npos) {
        return u"\"" + argument + u"\"";
    }
    return argument;
}

// The headless back end takes its input from test code only; a person needs
// a real window, so without a display the program says so and ends.
bool OpenDisplay() {
    const char* backend = std::getenv("WF_BACKEND");
    if (backend != nullptr && std::strcmp(backend, "headless") == 0) {
        return true;
    }
    return wf::StartBackend(wf::BackendKind::Sdl);
}

}  // namespace

int main(int argc, char** argv) {
    const wf::ProgramOptionsOutcome parsed = wf::ParseProgramOptions(argc, argv);
    if (!parsed.ok) {
        std::fprintf(stderr, "wordferret: %s\n", parsed.error.c_str());
        return kExitBadUsage;
    }
    const wf::ProgramOptions& options = parsed.options;
    if (options.command == wf::ProgramCommand::Help) {
        std::fputs(wf::ProgramUsageText(), stdout);
        return 0;
    }
    if (options.command == wf::ProgramCommand::Version) {
        std::printf("wordferret %s\n", WF_VERSION);
        return 0;
    }
    // A running window needs no display of ours: asking it first keeps a
    // look-up from a hot key quick.
    int handedOverStatus = 0;
    if (options.lookup && wf::HandOverLookup(wf::MainWindowClassName(), options.request,
                                             options.wait, &handedOverStatus)) {
        return handedOverStatus;
    }
    // Before the back end starts threads of its own, so that none of them
    // ever runs with the default (killing) effect of these signals.
    wf::WatchStopSignals();
    if (!OpenDisplay()) {
        std::fputs("wordferret: cannot open a display; run it on a desktop, or under xvfb-run\n",
                   stderr);
        return 1;
    }
    const std::u16string commandLine = CommandLineFrom(options);
    // There is no instance handle on this system; any non-zero value does.
    constexpr std::uintptr_t kInstance = 1;
    const int exitCode = wf::RunWordferret(kInstance, commandLine.c_str(), wf::SW_SHOWNORMAL,
                                           options.lookup ? &options.request : nullptr);
    wf::EndAtOnceOnStopSignal();
    const int stopStatus = wf::StopSignalExitStatus();
    return stopStatus != 0 ? stopStatus : exitCode;
}
