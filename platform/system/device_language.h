// The device's default language identifier, taken from the locale
// variables LC_ALL, LC_MESSAGES and LANG (the first non-empty one wins).
//
// The identifier's low byte names the language (7 German, 9 English, ...),
// the bits above it the region. Unknown or absent locales give English.
#pragma once

#include <cstdint>

namespace wf {

inline constexpr std::uint16_t kLanguageIdEnglish = 0x0409;
inline constexpr std::uint16_t kLanguageIdGerman = 0x0407;
inline constexpr std::uint16_t kPrimaryLanguageMask = 0x00FF;
inline constexpr std::uint16_t kPrimaryLanguageGerman = 0x07;

std::uint16_t DeviceLanguageId();

// The identifier for a locale name such as "de_DE.UTF-8".
std::uint16_t LanguageIdForLocale(const char* locale);

}  // namespace wf
