// What a search run of wordferret-search is asked to do: the expression and
// the options that override the settings profile for this run only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace wf::cli {

enum class ColorMode { Auto, Always, Never };

// The bits of a flag word that one run overrides: those in mask take their
// values from bits.
struct FlagOverride {
    std::uint32_t mask = 0;
    std::uint32_t bits = 0;

    void Set(std::uint32_t field, std::uint32_t value) {
        mask |= field;
        bits = (bits & ~field) | (value & field);
    }
    void Switch(std::uint32_t bit, bool on) { Set(bit, on ? bit : 0); }
    std::uint32_t AppliedTo(std::uint32_t word) const { return (word & ~mask) | bits; }
};

struct SearchRequest {
    bool hasExpression = false;
    std::string expression;  // UTF-8, as given

    std::optional<std::string> dictionary;
    FlagOverride appFlags;                // the search options and the direction
    FlagOverride profileFlags;            // encoding, format, reverse output, language
    std::optional<std::int32_t> maxHits;  // 0: no limit
    std::int32_t allowedErrors = 0;
    bool countOnly = false;
    ColorMode color = ColorMode::Auto;

    // Whether any option of a search run was given.
    bool HasSearchOptions() const;
};

}  // namespace wf::cli
