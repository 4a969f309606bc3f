/*
 * Prints the active profile as key=value lines for --show-profile. It calls ReadStartupSettings
 * directly instead of PrepareProfile, so the values are those of the settings without any
 * override, and ParseOptions refuses search options with this command. The values come from the
 * globals which that read fills, so it has to run first.
 */
#include "tools/wordferret_search/show_profile.h"

#include <string>

#include "core/search_options.h"
#include "core/shared_buffers.h"
#include "settings/active_profile.h"
#include "settings/program_paths.h"
#include "tools/wordferret_search/settings_startup.h"
#include "tools/wordferret_search/wide_output.h"

namespace wf::cli {

namespace {

// Paths and texts are UTF-16 and go through PrintWide, as fprintf cannot print them.
void PrintWideLine(std::FILE* out, const char* key, const char16_t* value) {
    std::fprintf(out, "%s=", key);
    PrintWide(out, value);
    std::fputc('\n', out);
}

}  // namespace

int ShowProfile(const Options& options, std::FILE* out, std::FILE* err) {
    if (const int status = ReadStartupSettings(options, err); status != 0) {
        return status;
    }

    PrintWideLine(out, "SettingsPath", SettingsPath.data());
    PrintWideLine(out, "DictionaryPath", DictionaryPath.data());
    PrintWideLine(out, "StatusText", StatusText.data());
    std::fprintf(out, "AppFlags=0x%04x\n", static_cast<unsigned>(AppFlags));
    std::fprintf(out, "ProfileFlags=%u\n", static_cast<unsigned>(ProfileFlags));
    std::fprintf(out, "FontSize=%d\n", static_cast<int>(FontSize));
    std::fprintf(out, "MaxHits=%d\n", static_cast<int>(MaxHits));
    // The stream keeps its error flag, so one test at the end covers the writes above.
    return std::ferror(out) ? 1 : 0;
}

}  // namespace wf::cli
