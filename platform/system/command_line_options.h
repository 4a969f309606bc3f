// Command-line options read from a table of rows.
//
// A row holds everything about one option: its names, the kind of value it
// takes, the function that applies it and its line in the usage text. The
// parser and the usage text read only the rows, so a program's options are
// one table, and adding an option is adding a row. Each program keeps its
// own table and the record its setters fill; this header knows neither.
//
// The arguments are read in order: "--name=value" or "--name value" for an
// option with a text value, "--" ends the options, and every argument that
// is no option (a lone "-" included) is an operand handed to the program.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace wf {

enum class ValueKind {
    None,    // a flag: "--count"
    Switch,  // two opposite names: "--reverse | --no-reverse"
    Text,    // a value after "=" or as the next argument, never empty
};

// What a setter is handed.
struct OptionUse {
    std::string_view name;   // as given, for messages
    std::string_view value;  // empty unless the kind is Text
    bool firstName;          // the row's first name was given (a Switch's "on")
};

template <typename Options>
struct OptionRowFor {
    // Applies the option; returns an empty text, or a one-line error.
    using Setter = std::string (*)(const OptionUse& use, Options& options);

    std::array<std::string_view, 2> names;  // the second may be empty
    ValueKind kind;
    std::string_view valueName;  // shown after the names in the usage text
    Setter set;
    std::string_view help;  // a '\n' starts a continuation line
};

// What a program's parse gives: the record its setters filled, or the
// first mistake.
template <typename Options>
struct ParsedOptions {
    bool ok = true;
    Options options;
    std::string error;  // one line, without the program name, when !ok
};

// `argument` in single quotes with control bytes shown as '?', as it may
// stand in a one-line message.
std::string QuotedArgument(std::string_view argument);

// One line of the usage text: the names, the value's name and the help,
// whose continuation lines start at the help's column.
std::string OptionUsageLine(std::array<std::string_view, 2> names, ValueKind kind,
                            std::string_view valueName, std::string_view help);

// The option lines of the usage text, in the table's order.
template <typename Options>
std::string OptionUsageLines(std::span<const OptionRowFor<Options>> rows) {
    std::string text;
    for (const OptionRowFor<Options>& row : rows) {
        text += OptionUsageLine(row.names, row.kind, row.valueName, row.help);
    }
    return text;
}

// The row that has `name` among its names, or null.
template <typename Options>
const OptionRowFor<Options>* FindOptionRow(std::span<const OptionRowFor<Options>> rows,
                                           std::string_view name) {
    for (const OptionRowFor<Options>& row : rows) {
        if (!name.empty() && (row.names[0] == name || row.names[1] == name)) {
            return &row;
        }
    }
    return nullptr;
}

// Applies every argument of argv[1..argc) to `options`: options through
// their rows, operands through `takeOperand`. Returns an empty text, or the
// first one-line error (an unknown option, a value missing or given to a
// flag, or what a setter or `takeOperand` answered).
template <typename Options>
std::string ParseOptionArguments(int argc, const char* const* argv,
                                 std::span<const OptionRowFor<Options>> rows, Options& options,
                                 std::string (*takeOperand)(std::string_view argument,
                                                            Options& options)) {
    bool afterDashes = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (!afterDashes && argument == "--") {
            afterDashes = true;
            continue;
        }
        if (afterDashes || argument.empty() || argument[0] != '-' || argument == "-") {
            if (std::string error = takeOperand(argument, options); !error.empty()) {
                return error;
            }
            continue;
        }
        std::string_view name = argument;
        std::optional<std::string_view> inlineValue;
        if (const std::size_t equals = argument.find('=');
            argument.starts_with("--") && equals != std::string_view::npos) {
            inlineValue = argument.substr(equals + 1);
            name = argument.substr(0, equals);
        }
        const OptionRowFor<Options>* row = FindOptionRow(rows, name);
        if (row == nullptr) {
            return "unknown option " + QuotedArgument(name);
        }
        OptionUse use{name, {}, name == row->names[0]};
        if (row->kind != ValueKind::Text) {
            if (inlineValue) {
                return "option " + QuotedArgument(name) + " takes no value";
            }
        } else if (inlineValue) {
            use.value = *inlineValue;
        } else if (i + 1 < argc) {
            use.value = argv[++i];
        }
        if (row->kind == ValueKind::Text && use.value.empty()) {
            return "option " + QuotedArgument(name) + " needs a value";
        }
        if (std::string error = row->set(use, options); !error.empty()) {
            return error;
        }
    }
    return {};
}

}  // namespace wf
