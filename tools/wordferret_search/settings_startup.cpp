#include "tools/wordferret_search/settings_startup.h"

#include <string>

#include "settings/active_profile.h"
#include "settings/program_paths.h"
#include "tools/wordferret_search/wide_output.h"

namespace wf::cli {

int ReadStartupSettings(const Options& options, std::FILE* err) {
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
    // Read as no settings file, which is what the window does too; say so.
    if (SettingsPath[0] == 0) {
        std::fprintf(err,
                     "wordferret-search: there is no folder for the settings file (HOME is not "
                     "set); the default settings apply\n");
    } else if (SettingsReadState == RegularFileState::NotRegular &&
               !IsDictionaryCommand(options.command)) {  // they refuse, saying why
        std::fputs("wordferret-search: the settings file '", err);
        PrintWide(err, SettingsPath.data());
        std::fputs("' is not a regular file; it is not read\n", err);
    }
    return 0;
}

}  // namespace wf::cli
