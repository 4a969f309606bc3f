/*
 * Looks up an option by either of its names and builds the option part of the help text, both by
 * walking OptionRows() in order. ParseOptions uses the lookup and puts QuotedArgument around user
 * input in its errors; UsageText embeds the generated lines.
 */
#include "tools/wordferret_search/option_table.h"

namespace wf::cli {

namespace {

// The column at which the help lines start.
constexpr std::size_t kHelpColumn = 28;

}  // namespace

const OptionRow* FindOptionRow(std::string_view name) {
    for (const OptionRow& row : OptionRows()) {
        // A row with one name holds an empty second name, so without the test for an empty name a
        // lookup of "" would match such a row.
        if (!name.empty() && (row.names[0] == name || row.names[1] == name)) {
            return &row;
        }
    }
    return nullptr;
}

std::string OptionUsageLines() {
    std::string text;
    for (const OptionRow& row : OptionRows()) {
        std::string line = "  " + std::string(row.names[0]);
        if (!row.names[1].empty()) {
            line += row.kind == ValueKind::Switch ? " | " : ", ";
            line += row.names[1];
        }
        if (!row.valueName.empty()) {
            line.append(" ").append(row.valueName);
        }
        // Help that does not fit beside the names starts on a line of its own.
        if (line.size() >= kHelpColumn) {
            line += "\n";
            line.append(kHelpColumn, ' ');
        } else {
            line.resize(kHelpColumn, ' ');
        }
        for (const char c : row.help) {
            line += c;
            if (c == '\n') {
                line.append(kHelpColumn, ' ');
            }
        }
        text += line + "\n";
    }
    return text;
}

std::string QuotedArgument(std::string_view argument) {
    std::string text = "'";
    for (const char c : argument) {
        const auto byte = static_cast<unsigned char>(c);
        // The cast keeps bytes of 0x80 and above, which are negative in a signed char, from
        // counting as control bytes, so UTF-8 text passes unchanged.
        text += byte < 0x20 || byte == 0x7F ? '?' : c;
    }
    return text + "'";
}

}  // namespace wf::cli
