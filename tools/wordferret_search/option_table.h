// The options of wordferret-search, one row each.
//
// A row holds everything about its option: the names, the kind of value it
// takes, the function that applies it and its line in the --help text. The
// parser and the usage text read only the rows, so adding an option means
// adding a row to kOptionRows in option_rows.cpp and nothing else.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "tools/wordferret_search/options.h"

namespace wf::cli {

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

// Applies the option; returns an empty text, or a one-line error.
using OptionSetter = std::string (*)(const OptionUse& use, Options& options);

struct OptionRow {
    std::array<std::string_view, 2> names;  // the second may be empty
    ValueKind kind;
    std::string_view valueName;  // shown after the names in the usage text
    OptionSetter set;
    std::string_view help;  // a '\n' starts a continuation line
};

// Every option, in the order of the usage text.
std::span<const OptionRow> OptionRows();

// The row that has `name` among its names, or null.
const OptionRow* FindOptionRow(std::string_view name);

// The option lines of the usage text, generated from the rows.
std::string OptionUsageLines();

// `argument` in single quotes with control bytes shown as '?', as it may
// stand in a one-line message.
std::string QuotedArgument(std::string_view argument);

}  // namespace wf::cli
