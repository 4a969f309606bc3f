// One dictionary's block of the settings file, and the fields a profile is
// read into.
#pragma once

#include <array>
#include <cstdint>

#include "core/shared_buffers.h"
#include "settings/path_buffer.h"

namespace wf {

inline constexpr std::size_t kStartMessageUnits = kStatusTextUnits;
using StartMessageBuffer = std::array<char16_t, kStartMessageUnits>;

inline constexpr std::int32_t kMinFontSize = 8;
inline constexpr std::int32_t kMaxFontSize = 16;
inline constexpr std::int32_t kBlockFontSize = 12;      // a block without "FontSize"
inline constexpr std::int32_t kPlatformFontSize = -12;  // no block read: the platform's own

// Where a profile is read to: the active profile's globals, or a dialog's
// working copy.
struct ProfileFields {
    PathBuffer* path;
    StartMessageBuffer* startMessage;
    std::uint32_t* options;  // laid out like AppFlags
    std::uint32_t* flags;    // laid out like ProfileFlags
    std::int32_t* fontSize;
    std::int32_t* maxHits;
};

// A profile held in one record (the settings dialog's working profile).
struct DictionaryProfile {
    PathBuffer dataBase{};
    StartMessageBuffer startMessage{};
    std::uint32_t options = 0;
    std::uint32_t switchLanguage = 0;
    std::int32_t fontSize = kBlockFontSize;
    std::int32_t maxHits = 0;

    ProfileFields Fields() {
        return {&dataBase, &startMessage, &options, &switchLanguage, &fontSize, &maxHits};
    }
};

}  // namespace wf
