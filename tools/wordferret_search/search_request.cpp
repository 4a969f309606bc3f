#include "tools/wordferret_search/search_request.h"

#include <array>
#include <charconv>

namespace wf::cli {

namespace {

constexpr std::array<SearchOption, 21> kSearchOptions{{
    {"--dict", true},
    {"--utf8", false},
    {"--iso8859", false},
    {"--vark", false},
    {"--lingopad", false},
    {"--reverse", false},
    {"--no-reverse", false},
    {"--case-sensitive", false},
    {"--ignore-case", false},
    {"--line-begin", false},
    {"--no-line-begin", false},
    {"--word-begin", false},
    {"--no-word-begin", false},
    {"--word-end", false},
    {"--no-word-end", false},
    {"--direction", true},
    {"-m", true},
    {"--max-hits", true},
    {"--language", true},
    {"--count", false},
    {"--color", true},
}};

std::string Invalid(std::string_view name, std::string_view value, std::string_view expected) {
    std::string text = "invalid value '";
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        text += byte < 0x20 || byte == 0x7F ? '?' : c;
    }
    return text + "' for " + std::string(name) + " (" + std::string(expected) + ")";
}

}  // namespace

bool SearchRequest::HasSearchOptions() const {
    return dictionary || iso8859 || lingoPad || reverse || caseSensitive || lineBegin ||
           wordBegin || wordEnd || direction || maxHits || german || countOnly ||
           color != ColorMode::Auto;
}

const SearchOption* FindSearchOption(std::string_view name) {
    for (const SearchOption& option : kSearchOptions) {
        if (option.name == name) {
            return &option;
        }
    }
    return nullptr;
}

std::string ApplySearchOption(const SearchOption& option, std::string_view value,
                              SearchRequest& request) {
    const std::string_view name = option.name;
    if (option.takesValue && value.empty()) {
        return "option '" + std::string(name) + "' needs a value";
    }
    if (name == "--dict") {
        request.dictionary = std::string(value);
    } else if (name == "--utf8" || name == "--iso8859") {
        request.iso8859 = name == "--iso8859";
    } else if (name == "--vark" || name == "--lingopad") {
        request.lingoPad = name == "--lingopad";
    } else if (name == "--reverse" || name == "--no-reverse") {
        request.reverse = name == "--reverse";
    } else if (name == "--case-sensitive" || name == "--ignore-case") {
        request.caseSensitive = name == "--case-sensitive";
    } else if (name == "--line-begin" || name == "--no-line-begin") {
        request.lineBegin = name == "--line-begin";
    } else if (name == "--word-begin" || name == "--no-word-begin") {
        request.wordBegin = name == "--word-begin";
    } else if (name == "--word-end" || name == "--no-word-end") {
        request.wordEnd = name == "--word-end";
    } else if (name == "--direction") {
        if (value == "<>") {
            request.direction = 0;
        } else if (value == ">>") {
            request.direction = 1;
        } else if (value == "<<") {
            request.direction = 2;
        } else {
            return Invalid(name, value, "'<>', '>>' or '<<'");
        }
    } else if (name == "-m" || name == "--max-hits") {
        std::int32_t hits = -1;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), hits);
        if (error != std::errc() || end != value.data() + value.size() || hits < 0 || hits > 9999) {
            return Invalid(name, value, "0 to 9999; 0 means no limit");
        }
        request.maxHits = hits;
    } else if (name == "--language") {
        if (value != "en" && value != "de") {
            return Invalid(name, value, "'en' or 'de'");
        }
        request.german = value == "de";
    } else if (name == "--count") {
        request.countOnly = true;
    } else if (name == "--color") {
        if (value == "auto") {
            request.color = ColorMode::Auto;
        } else if (value == "always") {
            request.color = ColorMode::Always;
        } else if (value == "never") {
            request.color = ColorMode::Never;
        } else {
            return Invalid(name, value, "'auto', 'always' or 'never'");
        }
    }
    return {};
}

const char* SearchUsageText() {
    return "Searches the active dictionary of the settings file for EXPRESSION, as the\n"
           "windowed program does, and prints every hit. The options below override\n"
           "the settings profile for this run only.\n"
           "\n"
           "  --settings FILE           read FILE instead of wordferret.ini beside the program\n"
           "  --dict FILE               search FILE (relative to the current folder)\n"
           "  --utf8 | --iso8859        the dictionary's encoding\n"
           "  --vark | --lingopad       the dictionary's format\n"
           "  --reverse | --no-reverse  show the target side first; swaps what >> and << mean\n"
           "  --case-sensitive | --ignore-case\n"
           "  --line-begin, --word-begin, --word-end (each with a --no- form)\n"
           "  --direction '<>'|'>>'|'<<' anywhere, source side only, target side only\n"
           "  -m, --max-hits N          stop after N hit lines (1 to 9999; 0: no limit)\n"
           "  --language en|de          language of the status texts on standard error\n"
           "  --count                   print only the number of hit lines\n"
           "  --color auto|always|never highlight matches (auto: when standard output is\n"
           "                            a terminal and NO_COLOR is unset)\n";
}

}  // namespace wf::cli
