// The rows of wordferret-search's options and the setters they share.
#include <algorithm>
#include <charconv>
#include <cstdint>

#include "core/search_options.h"
#include "tools/wordferret_search/option_table.h"

namespace wf::cli {

namespace {

// Builds the message the setters share: for --errors with the value 7 it is "invalid value", the
// quoted 7, then "for --errors (0 to 3)".
std::string InvalidValue(const OptionUse& use, std::string_view expected) {
    return "invalid value " + QuotedArgument(use.value) + " for " + std::string(use.name) + " (" +
           std::string(expected) + ")";
}

// A switch of one bit of AppFlags or ProfileFlags, on for the row's first
// name (or, with kOnForSecondName, for its second).
template <FlagOverride SearchRequest::*kWord, std::uint32_t kBit, bool kOnForSecondName = false>
std::string SetFlag(const OptionUse& use, Options& options) {
    (options.search.*kWord).Switch(kBit, use.firstName != kOnForSecondName);
    // An empty string means that the option was accepted; any other text is the error message. As
    // for the switch above: --iso8859 is a second name, so false != true turns its bit on, while
    // --utf8 gives true != true and turns it off.
    return {};
}

// Of two commands asked for, the stronger wins: see the order of Command.
template <Command kCommand>
std::string AskFor(const OptionUse&, Options& options) {
    // The comparison goes by the enumerators' values, so the result is the same whichever option
    // comes first, and reordering Command changes which one wins.
    options.command = std::max(options.command, kCommand);
    return {};
}

// One accepted spelling and the value it stands for; Choose searches arrays of these.
template <typename T>
struct Choice {
    std::string_view name;
    T value;
};

// Hands the value of the choice the option names to store; an error lists
// them all.
template <typename T, std::size_t N, typename Store>
std::string Choose(const OptionUse& use, const std::array<Choice<T>, N>& choices, Store store) {
    for (const Choice<T>& choice : choices) {
        // The match is exact and heeds case: "DE" is refused where "de" is taken.
        if (choice.name == use.value) {
            // store runs only after a match, so a refused value leaves the options as they were.
            store(choice.value);
            return {};
        }
    }
    std::string expected;
    for (std::size_t k = 0; k < N; ++k) {
        // Nothing goes before the first name, " or " before the last and a comma before those
        // between: two choices give "'en' or 'de'", three give "'auto', 'always' or 'never'".
        expected += k == 0 ? "" : k + 1 == N ? " or " : ", ";
        expected.append("'").append(choices[k].name).append("'");
    }
    return InvalidValue(use, expected);
}

// The size comes from kDirectionCount, so a row too many does not compile, while a missing row
// would leave an entry with an empty name.
constexpr std::array<Choice<std::uint32_t>, kDirectionCount> kDirectionChoices{{
    {"<>", kDirectionBothSides},
    {">>", kDirectionSourceSide},
    {"<<", kDirectionTargetSide},
}};
// The value answers "is it German?", as the --language row hands it to the kGermanUi switch.
constexpr std::array<Choice<bool>, 2> kLanguageChoices{{{"en", false}, {"de", true}}};
constexpr std::array<Choice<ColorMode>, 3> kColorChoices{{
    {"auto", ColorMode::Auto},
    {"always", ColorMode::Always},
    {"never", ColorMode::Never},
}};

std::string SetMaxHits(const OptionUse& use, Options& options) {
    std::int32_t hits = -1;
    // A string_view need not end in a NUL, so the end of the digits is passed on explicitly.
    const char* const end = use.value.data() + use.value.size();
    const auto [stop, error] = std::from_chars(use.value.data(), end, hits);
    // from_chars stops at the first character that is not part of the number, so "12x" gives no
    // error but stop != end. It takes neither a leading space nor a plus sign, an empty value is
    // an error, and a number too big for 32 bits comes back as out of range.
    if (error != std::errc() || stop != end || hits < 0 || hits > kMaxMaxHits) {
        // The limit is written out here and again in the help line of --max-hits; both texts must
        // follow a change of kMaxMaxHits.
        return InvalidValue(use, "0 to 9999; 0 means no limit");
    }
    options.search.maxHits = hits;
    return {};
}

std::string SetAllowedErrors(const OptionUse& use, Options& options) {
    std::int32_t errors = -1;
    const char* const end = use.value.data() + use.value.size();
    const auto [stop, error] = std::from_chars(use.value.data(), end, errors);
    // The same strict reading as in SetMaxHits: "2" is stored, while "-1", "2.0" and "4" are
    // refused. The text below and the help line repeat the bound.
    if (error != std::errc() || stop != end || errors < 0 || errors > kMaxAllowedErrors) {
        return InvalidValue(use, "0 to 3");
    }
    options.search.allowedErrors = errors;
    return {};
}

std::string SetSettingsFile(const OptionUse& use, Options& options) {
    // A flag of its own records that the option was given, so an empty file name counts as given
    // too.
    if (options.hasSettingsFile) {
        return "option " + QuotedArgument(use.name) + " given twice";
    }
    options.hasSettingsFile = true;
    options.settingsFile = use.value;
    return {};
}

// Showing the scratchpad and creating it are two different runs: which one
// was meant cannot be told.
template <Command kCommand>
std::string AskForScratchpadCommand(const OptionUse& use, Options& options) {
    // This also refuses the same option given twice.
    if (options.command == Command::Scratchpad || options.command == Command::CreateScratchpad) {
        return "only one of --scratchpad and --create-scratchpad may be given";
    }
    // Through AskFor, so a stronger command that was asked for earlier stays.
    return AskFor<kCommand>(use, options);
}

// A command on the settings file's list of dictionaries; only one per run.
template <Command kCommand>
std::string AskForDictionaryCommand(const OptionUse& use, Options& options) {
    // Tested before the value is read, so a second dictionary command gets this message even when
    // its own value is bad.
    if (IsDictionaryCommand(options.command)) {
        return "only one of --list-dictionaries, --use-dictionary, --add-dictionary and "
               "--remove-dictionary may be given";
    }
    // Decided at compile time for each command: two of them take a position, --add-dictionary
    // takes a file name, and --list-dictionaries goes straight to the last step.
    if constexpr (kCommand == Command::UseDictionary || kCommand == Command::RemoveDictionary) {
        int number = 0;
        const char* const end = use.value.data() + use.value.size();
        const auto [stop, error] = std::from_chars(use.value.data(), end, number);
        // Only the lower bound can be tested here, as the list has not been read yet. SelectEntry
        // compares the number with the count of entries and subtracts 1 for the index.
        if (error != std::errc() || stop != end || number < 1) {
            return InvalidValue(use, "a position in the list, 1 for the first");
        }
        options.dictionaryNumber = number;
    } else if constexpr (kCommand == Command::AddDictionary) {
        // Kept as typed; ChosenFile later makes it a full path and checks that the file exists.
        options.dictionaryFile = use.value;
    }
    // Set last, so a refused position leaves the command unchanged.
    options.command = std::max(options.command, kCommand);
    return {};
}

template <ExportFormat kFormat>
std::string SetExport(const OptionUse& use, Options& options) {
    // The format doubles as the mark that an export was asked for, so the same export option given
    // twice is refused as well.
    if (options.exportFormat != ExportFormat::None) {
        return "only one of --export-html and --export-csv may be given";
    }
    options.exportFormat = kFormat;
    options.exportFile = use.value;
    return {};
}

// Every option of wordferret-search, in the order of the --help text. Adding
// an option is adding one row: its names, value kind, setter and help line;
// the parser, the lookup and the usage text take it from here.
constexpr auto kOptionRows = std::to_array<OptionRow>({
    {{"--settings"},
     ValueKind::Text,
     "FILE",
     SetSettingsFile,
     "read FILE instead of the default wordferret.ini"},
    {{"--dict"},
     ValueKind::Text,
     "FILE",
     [](const OptionUse& use, Options& options) {
         options.search.dictionary = std::string(use.value);
         // A lambda's return type is deduced from its return statement, which "return {}" does not
         // allow; hence the spelled-out empty string here and in the rows below.
         return std::string();
     },
     "search FILE (relative to the current folder)"},
    {{"--utf8", "--iso8859"},
     ValueKind::Switch,
     "",
     SetFlag<&SearchRequest::profileFlags, kIso8859Dictionary, true>,
     "the dictionary's encoding"},
    {{"--vark", "--lingopad"},
     ValueKind::Switch,
     "",
     SetFlag<&SearchRequest::profileFlags, kLingoPadDictionary, true>,
     "the dictionary's format"},
    {{"--reverse", "--no-reverse"},
     ValueKind::Switch,
     "",
     SetFlag<&SearchRequest::profileFlags, kReverseOutput>,
     "show the target side first; swaps what >> and <<\n"
     "mean"},
    {{"--case-sensitive", "--ignore-case"},
     ValueKind::Switch,
     "",
     SetFlag<&SearchRequest::appFlags, kCaseSensitive>,
     "match the letters' case, or ignore it"},
    {{"--line-begin", "--no-line-begin"},
     ValueKind::Switch,
     "",
     SetFlag<&SearchRequest::appFlags, kLineBegin>,
     "hits only at the beginning of a line"},
    {{"--word-begin", "--no-word-begin"},
     ValueKind::Switch,
     "",
     SetFlag<&SearchRequest::appFlags, kWordBegin>,
     "hits only at the beginning of a word"},
    {{"--word-end", "--no-word-end"},
     ValueKind::Switch,
     "",
     SetFlag<&SearchRequest::appFlags, kWordEnd>,
     "hits only at the end of a word"},
    {{"--direction"},
     ValueKind::Text,
     "'<>'|'>>'|'<<'",
     [](const OptionUse& use, Options& options) {
         // The direction is a value under a mask and not a single bit, hence Set with
         // kSearchDirectionMask instead of Switch. The lambda may capture options by reference
         // because Choose calls it before it returns.
         return Choose(use, kDirectionChoices, [&](std::uint32_t direction) {
             options.search.appFlags.Set(kSearchDirectionMask, direction);
         });
     },
     "anywhere, source side only, target side only"},
    {{"-m", "--max-hits"},
     ValueKind::Text,
     "N",
     SetMaxHits,
     "stop after N hit lines (1 to 9999; 0: no limit)"},
    {{"-k", "--errors"},
     ValueKind::Text,
     "N",
     SetAllowedErrors,
     "also find stretches within N errors of the\n"
     "expression (0 to 3; 0: the exact search); an error\n"
     "is one character inserted, left out or replaced"},
    {{"--language"},
     ValueKind::Text,
     "en|de",
     [](const OptionUse& use, Options& options) {
         // Switch is called for "en" as well as for "de", so English is an explicit choice and not
         // merely the absence of German.
         return Choose(use, kLanguageChoices,
                       [&](bool german) { options.search.profileFlags.Switch(kGermanUi, german); });
     },
     "language of the status texts on standard error"},
    {{"--count"},
     ValueKind::None,
     "",
     [](const OptionUse&, Options& options) {
         // Only sets a flag and leaves options.command alone, unlike the rows that use AskFor.
         options.search.countOnly = true;
         return std::string();
     },
     "print only the number of hit lines"},
    {{"--color"},
     ValueKind::Text,
     "auto|always|never",
     [](const OptionUse& use, Options& options) {
         // Auto is stored as it is; the terminal and NO_COLOR are not looked at while the options
         // are read.
         return Choose(use, kColorChoices, [&](ColorMode color) { options.search.color = color; });
     },
     "highlight matches (auto: when standard output is\n"
     "a terminal and NO_COLOR is unset)"},
    {{"--export-html"},
     ValueKind::Text,
     "FILE",
     SetExport<ExportFormat::Html>,
     "write the hits the window would list into FILE as\n"
     "the HTML page of File > Export > HTML, instead of\n"
     "printing them (with --scratchpad: the scratchpad)"},
    {{"--export-csv"},
     ValueKind::Text,
     "FILE",
     SetExport<ExportFormat::Csv>,
     "the same as CSV, as File > Export > CSV writes it"},
    {{"--append-to-scratchpad"},
     ValueKind::None,
     "",
     [](const OptionUse&, Options& options) {
         // A flag beside the command, so it does not take part in the choice of the strongest one.
         options.appendToScratchpad = true;
         return std::string();
     },
     "append each hit to the dictionary's scratchpad as\n"
     "its own line, as \"Append to Scratchpad\" does"},
    {{"--scratchpad"},
     ValueKind::None,
     "",
     AskForScratchpadCommand<Command::Scratchpad>,
     "print the dictionary's scratchpad as the list shows\n"
     "it (no expression); 1 when it does not exist"},
    {{"--create-scratchpad"},
     ValueKind::None,
     "",
     AskForScratchpadCommand<Command::CreateScratchpad>,
     "create the dictionary's scratchpad empty, as\n"
     "File > Scratchpad > Create does; 1 when it exists"},
    {{"--show-profile"},
     ValueKind::None,
     "",
     AskFor<Command::ShowProfile>,
     "read the settings as the windowed program does at\n"
     "start-up and print the active dictionary profile"},
    {{"--list-dictionaries"},
     ValueKind::None,
     "",
     AskForDictionaryCommand<Command::ListDictionaries>,
     "list the dictionaries of the settings file:\n"
     "position, name and dictionary file, tab-separated"},
    {{"--use-dictionary"},
     ValueKind::Text,
     "N",
     AskForDictionaryCommand<Command::UseDictionary>,
     "make dictionary N of the list the active one, as\n"
     "choosing it in the settings dialog and OK does"},
    {{"--add-dictionary"},
     ValueKind::Text,
     "FILE",
     AskForDictionaryCommand<Command::AddDictionary>,
     "add FILE as a new dictionary and make it the\n"
     "active one, as Add and OK in the settings dialog do"},
    {{"--remove-dictionary"},
     ValueKind::Text,
     "N",
     AskForDictionaryCommand<Command::RemoveDictionary>,
     "remove dictionary N from the list, as Delete and OK\n"
     "in the settings dialog do"},
    {{"--help"}, ValueKind::None, "", AskFor<Command::Help>, "show this text"},
    {{"--version"}, ValueKind::None, "", AskFor<Command::Version>, "show the version"},
});

}  // namespace

// The table is private to this file and this is the way to it. It has static storage, so the span
// stays valid for the whole run, and its length follows the number of rows without a count to keep
// up to date.
std::span<const OptionRow> OptionRows() {
    return kOptionRows;
}

}  // namespace wf::cli
