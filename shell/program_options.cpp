/*
 * Turns the command line into a ProgramOptions value or an error text. A table ties each option to
 * a handler, and ParseOptionArguments gets that table together with TakeSettingsFile for bare
 * arguments. The handlers all write into the same options object and return an empty string to
 * accept or a message to refuse. A clash of two look-ups shows inside the handlers, while the rule
 * for --no-wait waits until the whole line has been read. The usage text draws its option lines
 * from the same table.
 */
#include "shell/program_options.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/system/command_line_options.h"
#include "platform/text/utf_conversion.h"
#include "shell/lookup_text.h"

namespace wf {

namespace {

using ProgramOptionRow = OptionRowFor<ProgramOptions>;

// One look-up a start: a second --search or --selection is a mistake.
std::string ClaimLookup(ProgramOptions& options) {
    if (options.lookup) {
        return "only one of --search and --selection may be given";
    }
    options.lookup = true;
    return {};
}

std::string LookUpSelection(const OptionUse&, ProgramOptions& options) {
    options.request.fromSelection = true;
    return ClaimLookup(options);
}

std::string LookUpExpression(const OptionUse& use, ProgramOptions& options) {
    if (std::string error = ClaimLookup(options); !error.empty()) {
        return error;
    }
    // UTF-16 never needs more units than UTF-8 has bytes, so the byte count is room enough: "é" is
    // two bytes and one unit. The resize then cuts the string to the count returned.
    std::u16string expression(use.value.size(), u'\0');
    ConversionError error = ConversionError::None;
    expression.resize(Utf8ToUtf16(reinterpret_cast<const std::uint8_t*>(use.value.data()),
                                  use.value.size(), expression.data(), expression.size(), &error));
    // Tabs and line breaks fall below 0x20 and are refused, as is 0x7F; the space, 0x20 itself,
    // passes.
    const bool control = std::any_of(expression.begin(), expression.end(),
                                     [](char16_t c) { return c < 0x20 || c == 0x7F; });
    if (error != ConversionError::None || control) {
        return "invalid value " + QuotedArgument(use.value) + " for " + std::string(use.name) +
               " (one line of UTF-8 text)";
    }
    options.request.expression = CutToSearchField(expression);
    return {};
}

template <ProgramCommand kCommand>
std::string AskFor(const OptionUse&, ProgramOptions& options) {
    // The enumerators rise from Run through Help to Version and the larger one wins, so --help and
    // --version together leave Version in either order.
    options.command = std::max(options.command, kCommand);
    return {};
}

constexpr auto kProgramOptionRows = std::to_array<ProgramOptionRow>({
    {{"-s", "--search"},
     ValueKind::Text,
     "EXPRESSION",
     LookUpExpression,
     "search for EXPRESSION in the running window (or\n"
     "in a new one) with the window's options"},
    {{"-x", "--selection"},
     ValueKind::None,
     "",
     LookUpSelection,
     "search for the primary selection's text (else the\n"
     "clipboard's): its first line without the blanks\n"
     "and punctuation around it"},
    {{"--no-wait"},
     ValueKind::None,
     "",
     [](const OptionUse&, ProgramOptions& options) {
         options.wait = false;
         return std::string();
     },
     "hand the search over and end at once"},
    {{"--help"}, ValueKind::None, "", AskFor<ProgramCommand::Help>, "show this text"},
    {{"--version"}, ValueKind::None, "", AskFor<ProgramCommand::Version>, "show the version"},
});

// The flag, not an empty string, records that a settings file was given; a second bare argument is
// therefore an error whatever the first one held.
std::string TakeSettingsFile(std::string_view argument, ProgramOptions& options) {
    if (options.hasSettingsFile) {
        return "unexpected argument " + QuotedArgument(argument);
    }
    options.hasSettingsFile = true;
    options.settingsFile = argument;
    return {};
}

}  // namespace

const char* ProgramUsageText() {
    // Built on the first call and kept from then on, so the returned pointer stays valid after the
    // function returns.
    static const std::string text =
        "Usage: wordferret [OPTIONS] [--] [SETTINGS]\n"
        "\n"
        "Opens the dictionary window on the settings file SETTINGS (by default\n"
        "wordferret.ini). When the window runs on this display already, it comes\n"
        "to the front instead, and a search asked for here runs in it.\n"
        "\n" +
        OptionUsageLines(std::span<const ProgramOptionRow>(kProgramOptionRows)) +
        "\n"
        "With --search or --selection the program waits until the window's search\n"
        "has ended (10 seconds at most), prints the status line's text, and exits\n"
        "with 0 when there were hits, 1 when there were none, 2 when the dictionary\n"
        "is missing or the window could not search. A bad option exits with 2.\n";
    return text.c_str();
}

ProgramOptionsOutcome ParseProgramOptions(int argc, const char* const* argv) {
    ProgramOptionsOutcome outcome;
    ProgramOptions& options = outcome.options;
    std::string error =
        ParseOptionArguments(argc, argv, std::span<const ProgramOptionRow>(kProgramOptionRows),
                             options, TakeSettingsFile);
    // Checked only now because --no-wait may stand before --search on the line. With --help or
    // --version the command is no longer Run, and a --no-wait without a look-up is let through.
    if (error.empty() && !options.wait && !options.lookup &&
        options.command == ProgramCommand::Run) {
        error = "--no-wait goes with --search or --selection";
    }
    if (!error.empty()) {
        outcome.ok = false;
        outcome.error = std::move(error);
    }
    return outcome;
}

}  // namespace wf
