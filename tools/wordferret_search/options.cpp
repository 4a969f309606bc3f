#include "tools/wordferret_search/options.h"

#include <array>
#include <string_view>

namespace wf::cli {

namespace {

enum class OptionKind { ShowProfile, Settings, Help, Version };

struct ToolOption {
    std::string_view name;
    OptionKind kind;
    bool takesValue;
};

constexpr std::array<ToolOption, 4> kToolOptions{{
    {"--show-profile", OptionKind::ShowProfile, false},
    {"--settings", OptionKind::Settings, true},
    {"--help", OptionKind::Help, false},
    {"--version", OptionKind::Version, false},
}};

const ToolOption* FindOption(std::string_view name) {
    for (const ToolOption& option : kToolOptions) {
        if (option.name == name) {
            return &option;
        }
    }
    return nullptr;
}

// The argument as it may stand in a one-line message.
std::string Quoted(std::string_view argument) {
    std::string text = "'";
    for (const char c : argument) {
        const auto byte = static_cast<unsigned char>(c);
        text += byte < 0x20 || byte == 0x7F ? '?' : c;
    }
    return text + "'";
}

ParseOutcome Fail(std::string message) {
    ParseOutcome outcome;
    outcome.ok = false;
    outcome.error = std::move(message);
    return outcome;
}

}  // namespace

const char* UsageText() {
    static const std::string text =
        "Usage: wordferret-search [OPTIONS] [--] EXPRESSION\n"
        "       wordferret-search --show-profile [--settings FILE]\n"
        "       wordferret-search --help | --version\n"
        "\n" +
        std::string(SearchUsageText()) +
        "  --show-profile            read the settings as the windowed program does at\n"
        "                            start-up and print the active dictionary profile\n"
        "  --help                    show this text\n"
        "  --version                 show the version\n"
        "\n"
        "Exit status: 0 when a line was a hit, 1 when none was, 2 for a missing\n"
        "dictionary, an invalid expression, a bad option or a read error.\n";
    return text.c_str();
}

ParseOutcome ParseOptions(int argc, const char* const* argv) {
    ParseOutcome outcome;
    Options& options = outcome.options;
    bool help = false;
    bool version = false;
    bool afterDashes = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view argument = argv[i];
        // The search expression: the one argument that is no option.
        if (!afterDashes && argument == "--") {
            afterDashes = true;
            continue;
        }
        if (afterDashes || argument.empty() || argument[0] != '-' || argument == "-") {
            if (options.search.hasExpression) {
                return Fail("unexpected argument " + Quoted(argument));
            }
            options.search.hasExpression = true;
            options.search.expression = argument;
            continue;
        }
        std::string_view inlineValue;
        bool hasInlineValue = false;
        if (const std::size_t equals = argument.find('=');
            argument.starts_with("--") && equals != std::string_view::npos) {
            inlineValue = argument.substr(equals + 1);
            argument = argument.substr(0, equals);
            hasInlineValue = true;
        }
        // Its value: after the '=' or the next argument. An error text when it
        // takes none but got one, or takes one and has none.
        const auto takeValue = [&](bool takesValue, std::string_view& value) -> std::string {
            if (hasInlineValue && !takesValue) {
                return "option " + Quoted(argument) + " takes no value";
            }
            if (takesValue) {
                if (hasInlineValue) {
                    value = inlineValue;
                } else if (i + 1 < argc) {
                    value = argv[++i];
                } else {
                    return "option " + Quoted(argument) + " needs a value";
                }
            }
            return {};
        };
        const ToolOption* option = FindOption(argument);
        if (option == nullptr) {
            if (const SearchOption* search = FindSearchOption(argument)) {
                std::string_view value;
                std::string error = takeValue(search->takesValue, value);
                if (error.empty()) {
                    error = ApplySearchOption(*search, value, options.search);
                }
                if (!error.empty()) {
                    return Fail(error);
                }
                continue;
            }
            return Fail((argument.starts_with("-") ? "unknown option " : "unexpected argument ") +
                        Quoted(argument));
        }
        std::string_view value;
        if (const std::string error = takeValue(option->takesValue, value); !error.empty()) {
            return Fail(error);
        }
        if (option->takesValue && value.empty()) {
            return Fail("option " + Quoted(argument) + " needs a value");
        }
        switch (option->kind) {
            case OptionKind::ShowProfile:
                options.command = Command::ShowProfile;
                break;
            case OptionKind::Settings:
                if (options.hasSettingsFile) {
                    return Fail("option '--settings' given twice");
                }
                options.hasSettingsFile = true;
                options.settingsFile = value;
                break;
            case OptionKind::Help:
                help = true;
                break;
            case OptionKind::Version:
                version = true;
                break;
        }
    }
    if (help) {
        options.command = Command::Help;
    } else if (version) {
        options.command = Command::Version;
    } else if (options.command == Command::ShowProfile &&
               (options.search.hasExpression || options.search.HasSearchOptions())) {
        return Fail("--show-profile takes no search expression or search options");
    } else if (options.command == Command::None && options.search.hasExpression) {
        options.command = Command::Search;
    } else if (options.command == Command::None) {
        return Fail(options.search.HasSearchOptions() ? "no search expression given; try --help"
                                                      : "nothing to do; try --help");
    }
    return outcome;
}

}  // namespace wf::cli
