/*
 * Runs one search through the shared state that the scan works from. PrepareProfile reads the
 * settings and lays the run's overrides over them, StoreExpression puts the expression into the
 * history, PreparePattern readies it, and RunDictionaryScan feeds a TerminalSink. Each step relies
 * on the ones before it. After the scan the failures are checked one by one, and only a run that
 * passes them all gets its exit status from the number of hits.
 */
#include "tools/wordferret_search/search_command.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/pattern.h"
#include "core/result_buffer.h"
#include "core/scan_engine.h"
#include "core/search_options.h"
#include "core/shared_buffers.h"
#include "output/scratchpad_path.h"
#include "settings/program_paths.h"
#include "tools/wordferret_search/export_file.h"
#include "tools/wordferret_search/scratchpad_run.h"
#include "tools/wordferret_search/settings_startup.h"
#include "tools/wordferret_search/terminal_output.h"
#include "tools/wordferret_search/wide_output.h"

namespace wf::cli {

namespace {

// One unit of the entry is kept for the closing zero.
constexpr std::size_t kExpressionUnits = kHistoryEntryUnits - 1;

// The dictionary named on the command line, relative to the current folder.
bool SetDictionaryPath(const std::string& name, std::FILE* err) {
    std::string path = name;
    // With /data as the current folder, words.txt becomes /data/words.txt; a path that starts with
    // a slash is taken as it is.
    if (path.front() != '/') {
        std::array<char, 4096> folder{};
        if (getcwd(folder.data(), folder.size()) == nullptr) {
            std::fprintf(err, "wordferret-search: the current folder is not known\n");
            return false;
        }
        path = std::string(folder.data()) + "/" + path;
    }
    std::u16string wide;
    if (!WidenArgument(path, &wide)) {
        std::fprintf(err, "wordferret-search: the dictionary file name is not valid UTF-8\n");
        return false;
    }
    // An equal size is refused too, because the closing zero needs the last place. A zero inside
    // the name would end the path early.
    if (wide.size() >= DictionaryPath.size() || wide.find(u'\0') != std::u16string::npos) {
        std::fprintf(err,
                     "wordferret-search: the dictionary path is too long (at most %zu units)\n",
                     DictionaryPath.size() - 1);
        return false;
    }
    std::copy(wide.begin(), wide.end(), DictionaryPath.begin());
    // The copy does not clear the rest of the array, so without this zero the tail of a longer
    // earlier path would remain attached.
    DictionaryPath[wide.size()] = 0;
    return true;
}

// Has to follow the settings read, since it changes the values that were read. A bad dictionary
// name returns before any flag is touched.
bool ApplyOverrides(const SearchRequest& r, std::FILE* err) {
    if (r.dictionary && !SetDictionaryPath(*r.dictionary, err)) {
        return false;
    }
    // Bits outside the mask keep the profile's values: word 6 with mask 3 and bits 1 gives 4 | 1 =
    // 5.
    ProfileFlags = r.profileFlags.AppliedTo(ProfileFlags);
    AppFlags = r.appFlags.AppliedTo(AppFlags);
    if (r.maxHits) {
        // Without the option the profile's limit stays; a given 0 is translated to the engine's
        // own value for no limit.
        MaxHits = *r.maxHits == 0 ? kNoHitLimit : *r.maxHits;
    }
    // Set on every run, unlike the limit above: without the option it becomes 0.
    AllowedErrors = r.allowedErrors;
    return true;
}

// Entry 0 of the history takes the first 63 units, as in the search dialog.
bool StoreExpression(const std::string& expression, std::FILE* err) {
    std::u16string wide;
    if (!WidenArgument(expression, &wide)) {
        std::fprintf(err, "wordferret-search: the search expression is not valid UTF-8\n");
        return false;
    }
    // Counted in UTF-16 units, not bytes or characters. An expression of 70 units is cut to 63
    // with a note, and the search goes on.
    if (wide.size() > kExpressionUnits) {
        std::fprintf(err,
                     "wordferret-search: note: the expression is cut to its first %zu UTF-16 "
                     "units, as in the search dialog\n",
                     kExpressionUnits);
        wide.resize(kExpressionUnits);
    }
    HistoryEntry& entry = SearchHistory[0];
    std::copy(wide.begin(), wide.end(), entry.begin());
    entry[wide.size()] = 0;
    return true;
}

}  // namespace

// Shared by the search and the scratchpad commands, which need the final DictionaryPath before
// they can look for a scratchpad.
int PrepareProfile(const Options& options, std::FILE* err) {
    if (const int status = ReadStartupSettings(options, err); status != 0) {
        return status;
    }
    return ApplyOverrides(options.search, err) ? 0 : kExitTrouble;
}

int RunSearch(const Options& options, std::FILE* out, std::FILE* err) {
    if (const int status = PrepareProfile(options, err); status != 0) {
        return status;
    }
    const SearchRequest& request = options.search;
    if (!StoreExpression(request.expression, err)) {
        return kExitTrouble;
    }
    // Checked after PrepareProfile because --dictionary may change which scratchpad is meant, and
    // before the scan so that no hits are printed first.
    if (options.appendToScratchpad && !CheckScratchpadExists(err)) {
        return kExitTrouble;
    }
    // Takes only the case flag, so the expression must already be in the history and the overrides
    // in AppFlags.
    PreparePattern((AppFlags & kCaseSensitive) != 0);

    const bool exporting = options.exportFormat != ExportFormat::None;
    TerminalStyle style;
    style.countOnly = request.countOnly;
    style.color = !request.countOnly && !exporting && WantsColor(request.color, out);
    // Looks at err and not out, so progress still shows when the hits are redirected to a file.
    style.showProgress = isatty(fileno(err)) != 0;
    style.keepList = exporting;
    style.appendToScratchpad = options.appendToScratchpad;
    // An export starts from an empty list, as the window's search does.
    ResultFillPos = 0;
    ResultBuffer[0] = 0;
    TerminalSink sink(out, err, style);
    const ScanFileStatus file = RunDictionaryScan(DictionaryPath.data(), sink);

    // Leaves before the count is printed, so an invalid expression does not look like a search
    // with 0 hits.
    if (file == ScanFileStatus::NotOpened || sink.Outcome() == ScanOutcome::InvalidExpression) {
        return kExitTrouble;
    }
    if (style.countOnly) {
        std::fprintf(out, "%d\n", sink.Hits());
    }
    // Comes before the read error is reported, so hits found up to that point, or their count,
    // still get out although the run ends with 2.
    if (!FlushOutput(out)) {
        return kExitTrouble;  // the caller says why
    }
    if (file == ScanFileStatus::ReadFailed) {
        std::fprintf(err, "wordferret-search: reading the dictionary failed\n");
        return kExitTrouble;
    }
    if (sink.AppendFailed()) {
        // The append staged its pieces where the name was: build it again.
        ScratchpadPath(WideScratch.data());
        std::fprintf(err, "wordferret-search: writing the scratchpad ");
        PrintWide(err, WideScratch.data());
        const AppendOutcome& failure = sink.AppendFailure();
        if (failure.notRegular) {
            std::fprintf(err, " failed: it is not a regular file\n");
        } else {
            std::fprintf(err, " failed: %s%s\n",
                         failure.cause != 0 ? std::strerror(failure.cause) : "write error",
                         failure.undone ? "; it is as it was before" : "");
        }
        return kExitTrouble;
    }
    // Reached only after a complete read, so a list cut short by a read error is not exported.
    if (exporting && !WriteExportFile(options.exportFormat, options.exportFile, err)) {
        return kExitTrouble;
    }
    // An export of no hits still writes its file but exits with 1.
    return sink.Hits() > 0 ? kExitHits : kExitNoHits;
}

}  // namespace wf::cli
