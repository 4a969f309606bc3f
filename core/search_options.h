// Search options and the flag words shared across the program.
//
// ScanOptions is what one scan reads of them, taken once when it starts.
//
// AppFlags is the one global bit word of the program: the current search
// options in its low six bits, interface and file state above them.
// ProfileFlags is the active dictionary's flag word; the settings loader
// fills it, but the search core reads it (encoding, reverse output), so it
// lives down here where every reader can see it.
#pragma once

#include <array>
#include <cstdint>

#include "core/core_state.h"

namespace wf {

// --- AppFlags -------------------------------------------------------------
inline constexpr std::uint32_t kSearchDirectionMask = 0x3;  // one of the directions below
inline constexpr std::uint32_t kCaseSensitive = 0x4;
inline constexpr std::uint32_t kLineBegin = 0x8;
inline constexpr std::uint32_t kWordBegin = 0x10;
inline constexpr std::uint32_t kWordEnd = 0x20;
inline constexpr std::uint32_t kOpenDialog = 0x40;
inline constexpr std::uint32_t kNoDictionary = 0x80;
inline constexpr std::uint32_t kModalGuard = 0x100;
inline constexpr std::uint32_t kSettingsUtf8 = 0x200;
inline constexpr std::uint32_t kToggleBackground = 0x400;
inline constexpr std::uint32_t kTargetItalics = 0x800;
inline constexpr std::uint32_t kIndentTarget = 0x1000;

inline constexpr std::uint32_t kSearchOptionsMask = 0x3F;  // bits 0-5
inline constexpr std::uint32_t kDisplayOptionsMask = 0x1C00;
// Options word of a freshly reset profile: open dialog, all display options.
inline constexpr std::uint32_t kDefaultOptions = 0x1C40;

inline std::uint32_t& AppFlags = ProgramCore.appFlags;

// --- Search direction (AppFlags bits 0-1) -----------------------------------
// The value is also the entry of the direction selectors and the value of the
// settings key "SearchDirection"; unscoped, so that it serves as either.
enum SearchDirection {
    kDirectionBothSides = 0,   // "<>": a match anywhere in the line
    kDirectionSourceSide = 1,  // ">>": on the source side only
    kDirectionTargetSide = 2,  // "<<": on the target side only
    kDirectionCount = 3
};

// Whether a match passes the direction test, given the side it lies on.
constexpr bool PassesDirectionTest(std::uint32_t direction, bool sourceSide) {
    return !(direction == kDirectionSourceSide && !sourceSide) &&
           !(direction == kDirectionTargetSide && sourceSide);
}

// --- ProfileFlags (settings key "SwitchLanguage") ---------------------------
inline constexpr std::uint32_t kGermanUi = 0x1;
inline constexpr std::uint32_t kReverseOutput = 0x2;
inline constexpr std::uint32_t kIso8859Dictionary = 0x4;
inline constexpr std::uint32_t kLingoPadDictionary = 0x200;

inline std::uint32_t& ProfileFlags = ProgramCore.profileFlags;

// --- Hit limit and history -------------------------------------------------
inline constexpr std::int32_t kMinMaxHits = 1;
inline constexpr std::int32_t kMaxMaxHits = 9999;
// kDefaultMaxHits is in core_state.h.

inline std::int32_t& MaxHits = ProgramCore.maxHits;

// kHistoryEntries entries of HistoryEntry (core_state.h).
inline std::array<HistoryEntry, kHistoryEntries>& SearchHistory = ProgramCore.searchHistory;

// --- Error-tolerant search --------------------------------------------------
// How many edits (a character inserted, deleted or replaced) a stretch of a
// line may differ from the expression by and still be a hit; 0 is the exact
// search. Not part of the settings file.
inline constexpr std::int32_t kMaxAllowedErrors = 3;

inline std::int32_t& AllowedErrors = ProgramCore.allowedErrors;

// --- The options of one scan -------------------------------------------------
struct ScanOptions {
    int patternLength = 0;
    const std::uint8_t* upper = nullptr;
    const std::uint8_t* lower = nullptr;
    std::uint32_t direction = kDirectionBothSides;
    bool lineBegin = false;
    bool wordBegin = false;
    bool wordEnd = false;
    bool reverseOutput = false;
    bool iso8859 = false;  // the dictionary's encoding; else UTF-8
    int maxHits = 0;
    int allowedErrors = 0;
};

// Options from AppFlags, ProfileFlags, MaxHits, AllowedErrors and the
// prepared pattern.
ScanOptions CurrentScanOptions();

}  // namespace wf
