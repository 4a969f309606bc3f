// What a search run of wordferret-search is asked to do: the expression and
// the options that override the settings profile for this run only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace wf::cli {

enum class ColorMode { Auto, Always, Never };

struct SearchRequest {
    bool hasExpression = false;
    std::string expression;  // UTF-8, as given

    std::optional<std::string> dictionary;
    std::optional<bool> iso8859;
    std::optional<bool> lingoPad;
    std::optional<bool> reverse;
    std::optional<bool> caseSensitive;
    std::optional<bool> lineBegin;
    std::optional<bool> wordBegin;
    std::optional<bool> wordEnd;
    std::optional<std::uint32_t> direction;  // 0 "<>", 1 ">>", 2 "<<"
    std::optional<std::int32_t> maxHits;     // 0: no limit
    std::optional<bool> german;
    bool countOnly = false;
    ColorMode color = ColorMode::Auto;

    // Whether any option of a search run was given.
    bool HasSearchOptions() const;
};

struct SearchOption {
    std::string_view name;
    bool takesValue;
};

// The definition of a search option, or null when the name is none.
const SearchOption* FindSearchOption(std::string_view name);

// Applies the option; returns an empty text, or a one-line error.
std::string ApplySearchOption(const SearchOption& option, std::string_view value,
                              SearchRequest& request);

// The search part of the --help text.
const char* SearchUsageText();

}  // namespace wf::cli
