// What a search run of wordferret-search is asked to do: the expression and
// the options that override the settings profile for this run only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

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
    std::optional<std::uint32_t> direction;  // kDirectionBothSides, ...SourceSide, ...TargetSide
    std::optional<std::int32_t> maxHits;     // 0: no limit
    std::optional<bool> german;
    bool countOnly = false;
    ColorMode color = ColorMode::Auto;

    // Whether any option of a search run was given.
    bool HasSearchOptions() const;
};

}  // namespace wf::cli
