#include "tools/wordferret_search/show_profile.h"

#include <string>

#include "core/search_options.h"
#include "core/shared_buffers.h"
#include "settings/active_profile.h"
#include "settings/program_paths.h"
#include "tools/wordferret_search/wide_output.h"

namespace wf::cli {

namespace {

void PrintWideLine(std::FILE* out, const char* key, const char16_t* value) {
    std::fprintf(out, "%s=", key);
    PrintWide(out, value);
    std::fputc('\n', out);
}

}  // namespace

int ShowProfile(const Options& options, std::FILE* out, std::FILE* err) {
    // The windowed program is started with the settings file as its quoted
    // first argument; build the same command line.
    std::u16string commandLine;
    if (options.hasSettingsFile) {
        std::u16string file;
        if (!WidenArgument(options.settingsFile, &file)) {
            std::fprintf(err, "wordferret-search: the settings file name is not valid UTF-8\n");
            return 2;
        }
        if (file.find(u'"') != std::u16string::npos) {
            std::fprintf(err, "wordferret-search: the settings file name may not contain '\"'\n");
            return 2;
        }
        commandLine = u"\"" + file + u"\"";
    }
    InitSettings(commandLine.c_str());

    PrintWideLine(out, "SettingsPath", SettingsPath.data());
    PrintWideLine(out, "DictionaryPath", DictionaryPath.data());
    PrintWideLine(out, "StatusText", StatusText.data());
    std::fprintf(out, "AppFlags=0x%04x\n", static_cast<unsigned>(AppFlags));
    std::fprintf(out, "ProfileFlags=%u\n", static_cast<unsigned>(ProfileFlags));
    std::fprintf(out, "FontSize=%d\n", static_cast<int>(FontSize));
    std::fprintf(out, "MaxHits=%d\n", static_cast<int>(MaxHits));
    return std::ferror(out) ? 1 : 0;
}

}  // namespace wf::cli
