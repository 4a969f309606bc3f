#include "platform/system/command_line_options.h"

namespace wf {

namespace {

// The column at which the help lines start.
constexpr std::size_t kHelpColumn = 28;

}  // namespace

std::string OptionUsageLine(std::array<std::string_view, 2> names, ValueKind kind,
                            std::string_view valueName, std::string_view help) {
    std::string line = "  " + std::string(names[0]);
    if (!names[1].empty()) {
        line += kind == ValueKind::Switch ? " | " : ", ";
        line += names[1];
    }
    if (!valueName.empty()) {
        line.append(" ").append(valueName);
    }
    // Help that does not fit beside the names starts on a line of its own.
    if (line.size() >= kHelpColumn) {
        line += "\n";
        line.append(kHelpColumn, ' ');
    } else {
        line.resize(kHelpColumn, ' ');
    }
    for (const char c : help) {
        line += c;
        if (c == '\n') {
            line.append(kHelpColumn, ' ');
        }
    }
    return line + "\n";
}

std::string QuotedArgument(std::string_view argument) {
    std::string text = "'";
    for (const char c : argument) {
        const auto byte = static_cast<unsigned char>(c);
        text += byte < 0x20 || byte == 0x7F ? '?' : c;
    }
    return text + "'";
}

}  // namespace wf
