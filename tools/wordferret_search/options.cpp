/*
 * Turns the argument list into an Options value or a single error message. ParseOptions lets the
 * option rows fill Options, with TakeExpression catching the bare argument, and only then checks
 * which options go together, so their order on the command line does not matter to these checks.
 * The help text is built from the same rows, which keeps it in step with what is parsed.
 */
#include "tools/wordferret_search/options.h"

#include <string_view>

#include "tools/wordferret_search/option_table.h"

namespace wf::cli {

namespace {

// Starts from a fresh outcome, so whatever was parsed before the error is dropped and the caller
// gets default Options beside the message.
ParseOutcome Fail(std::string message) {
    ParseOutcome outcome;
    outcome.ok = false;
    outcome.error = std::move(message);
    return outcome;
}

// The search expression: the one argument that is no option.
std::string TakeExpression(std::string_view argument, Options& options) {
    // The flag, not the text, records that an expression was given, so an empty one counts too. A
    // second one is refused, not joined: for an unquoted red fox, fox is the unexpected argument.
    if (options.search.hasExpression) {
        return "unexpected argument " + QuotedArgument(argument);
    }
    options.search.hasExpression = true;
    options.search.expression = argument;
    return {};
}

}  // namespace

const char* UsageText() {
    // Static, so the text is built once and the returned pointer stays valid after the call; a
    // plain local would leave it dangling.
    static const std::string text =
        "Usage: wordferret-search [OPTIONS] [--] EXPRESSION\n"
        "       wordferret-search --scratchpad [--export-html FILE | --export-csv FILE]\n"
        "       wordferret-search --create-scratchpad\n"
        "       wordferret-search --show-profile [--settings FILE]\n"
        "       wordferret-search --list-dictionaries | --use-dictionary N |\n"
        "                         --add-dictionary FILE | --remove-dictionary N\n"
        "                         [--settings FILE]\n"
        "       wordferret-search --help | --version\n"
        "\n"
        "Searches the active dictionary of the settings file for EXPRESSION, as the\n"
        "windowed program does, and prints every hit. The options below override\n"
        "the settings profile for this run only.\n"
        "\n" +
        OptionUsageLines(OptionRows()) +
        "\n"
        "Exit status: 0 when a line was a hit, 1 when none was, 2 for a missing\n"
        "dictionary, an invalid expression, a bad option, a read or a write error.\n"
        "--scratchpad exits with 0 when the scratchpad exists (even empty), with 1\n"
        "when it does not; --create-scratchpad with 0 when it made the file, with 1\n"
        "when it existed; --append-to-scratchpad exits with 2 when it does not exist.\n"
        "The dictionary commands print nothing and exit with 0 when the settings\n"
        "file was changed, and with 2 and a message when it was not;\n"
        "--list-dictionaries exits with 1 when the file lists no dictionary.\n";
    return text.c_str();
}

ParseOutcome ParseOptions(int argc, const char* const* argv) {
    ParseOutcome outcome;
    // A reference into the outcome: the setters and the default command chosen below write
    // straight into what is returned.
    Options& options = outcome.options;
    if (std::string error = ParseOptionArguments(argc, argv, OptionRows(), options, TakeExpression);
        !error.empty()) {
        return Fail(std::move(error));
    }
    const bool exporting = options.exportFormat != ExportFormat::None;
    // None has to pass here because it becomes Search only at the end. Help and Version pass
    // because they win over the rest, while --show-profile with --export-csv is refused.
    if (options.command != Command::None && options.command != Command::Search &&
        options.command != Command::Scratchpad && options.command != Command::Help &&
        options.command != Command::Version && (exporting || options.appendToScratchpad)) {
        return Fail(
            "--export-html, --export-csv and --append-to-scratchpad go with a search "
            "or --scratchpad only");
    }
    if (options.appendToScratchpad && (exporting || options.search.countOnly)) {
        return Fail(
            "--append-to-scratchpad prints the hits; it takes no --export-html, "
            "--export-csv or --count");
    }
    if (exporting && options.search.countOnly) {
        return Fail("--export-html and --export-csv take no --count");
    }
    switch (options.command) {
        case Command::Help:
        case Command::Version:
            break;
        case Command::Scratchpad:
        case Command::CreateScratchpad:
            // Only the expression is refused, not the search options: RunScratchpad still reads
            // the color choice, and both commands apply the overrides through PrepareProfile.
            if (options.search.hasExpression) {
                return Fail("the scratchpad commands take no search expression");
            }
            // Only Scratchpad needs this test, as CreateScratchpad with an append was already
            // turned away above.
            if (options.command == Command::Scratchpad && options.appendToScratchpad) {
                return Fail("--append-to-scratchpad goes with a search, not --scratchpad");
            }
            break;
        case Command::ShowProfile:
            if (options.search.hasExpression || options.search.HasSearchOptions()) {
                return Fail("--show-profile takes no search expression or search options");
            }
            break;
        case Command::ListDictionaries:
        case Command::UseDictionary:
        case Command::AddDictionary:
        case Command::RemoveDictionary:
            if (options.search.hasExpression || options.search.HasSearchOptions()) {
                return Fail("the dictionary commands take no search expression or search options");
            }
            break;
        case Command::None:
        case Command::Search:
            // The message depends on what was typed: --count alone lacks an expression, while a
            // run without arguments has nothing to do.
            if (!options.search.hasExpression) {
                return Fail(options.search.HasSearchOptions()
                                ? "no search expression given; try --help"
                                : "nothing to do; try --help");
            }
            // From here on a plain expression and an explicit search are the same, so a successful
            // parse never hands on None.
            options.command = Command::Search;
            break;
    }
    return outcome;
}

}  // namespace wf::cli
