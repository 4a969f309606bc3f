/*
 * Turns the locale variables into a language identifier: the first non-empty variable is reduced
 * to its two-letter language code, which is looked up in a fixed table. The region in the locale
 * name plays no part, so "de_AT" gives the same 0x0407 as "de".
 */
#include "platform/system/device_language.h"

#include <array>
#include <cstdlib>

namespace wf {

namespace {

struct LanguageCode {
    char first;
    char second;
    std::uint16_t id;
};

// Default sub-language (region) of each language, as the handheld reports it.
constexpr std::array<LanguageCode, 10> kLanguages{{
    {'d', 'e', 0x0407},
    {'e', 'n', 0x0409},
    {'f', 'r', 0x040C},
    {'e', 's', 0x0C0A},
    {'i', 't', 0x0410},
    {'n', 'l', 0x0413},
    {'p', 't', 0x0416},
    {'d', 'a', 0x0406},
    {'s', 'v', 0x041D},
    {'p', 'l', 0x0415},
}};

constexpr char ToLowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}

}  // namespace

std::uint16_t LanguageIdForLocale(const char* locale) {
    if (locale == nullptr || locale[0] == 0 || locale[1] == 0) {
        return kLanguageIdEnglish;
    }
    const char first = ToLowerAscii(locale[0]);
    const char second = ToLowerAscii(locale[1]);
    // Index 2 is within the text, at worst its terminator, because the check above ruled out an
    // end at 0 or 1.
    const char after = locale[2];
    // "de", "de_AT", "de.UTF-8", "de@euro" - but not "dev" or "C".
    if (after != 0 && after != '_' && after != '.' && after != '@' && after != '-') {
        return kLanguageIdEnglish;
    }
    for (const LanguageCode& code : kLanguages) {
        if (code.first == first && code.second == second) {
            return code.id;
        }
    }
    return kLanguageIdEnglish;
}

std::uint16_t DeviceLanguageId() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // A non-empty but unknown value such as "C" ends the search with English; later variables
        // are not tried.
        if (value != nullptr && value[0] != 0) {
            return LanguageIdForLocale(value);
        }
    }
    return kLanguageIdEnglish;
}

}  // namespace wf
