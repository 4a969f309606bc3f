/*
 * Prints, exports or creates the scratchpad that belongs to the active dictionary. Both commands
 * call PrepareProfile first, because the scratchpad's name comes from DictionaryPath, which the
 * settings and the overrides decide. ScratchpadPath then builds the name in the shared
 * WideScratch, where the messages pick it up, so it has to run before any message that names the
 * file.
 */
#include "tools/wordferret_search/scratchpad_run.h"

#include <cerrno>
#include <cstring>

#include "core/result_buffer.h"
#include "core/shared_buffers.h"
#include "output/scratchpad_file.h"
#include "output/scratchpad_path.h"
#include "platform/files/byte_stream.h"
#include "platform/files/file_system.h"
#include "settings/program_paths.h"
#include "texts/scan_status_text.h"
#include "tools/wordferret_search/export_file.h"
#include "tools/wordferret_search/search_command.h"
#include "tools/wordferret_search/terminal_output.h"
#include "tools/wordferret_search/wide_output.h"

namespace wf::cli {

namespace {

// Names the dictionary instead of the scratchpad, since in this case there is no scratchpad name
// to print.
void SayNoName(std::FILE* err) {
    std::fprintf(err, "wordferret-search: the dictionary path ");
    PrintWide(err, DictionaryPath.data());
    std::fprintf(err, " gives no scratchpad name (it has neither a dot nor a folder)\n");
}

// Expects the name in WideScratch, so call it only after ScratchpadPath.
void SayMissing(std::FILE* err) {
    std::fprintf(err, "wordferret-search: the scratchpad ");
    PrintWide(err, WideScratch.data());
    // A folder of that name would make --create-scratchpad fail as well.
    std::fprintf(err, FolderExists(WideScratch.data())
                          ? " is a folder, not a file\n"
                          : " does not exist; create it with --create-scratchpad\n");
}

// The window's Scratchpad menu is disabled while the dictionary is missing:
// no scratchpad is made or shown beside a file that is not there.
bool CheckDictionaryExists(std::FILE* err) {
    if (FileExists(DictionaryPath.data(), false)) {
        return true;
    }
    // The formatter leaves its text in the shared StatusText, so it is printed before another
    // status can replace it.
    FormatScanOutcome(ScanOutcome::DictionaryMissing, 0, 0);
    PrintWide(err, StatusText.data());
    std::fputc('\n', err);
    return false;
}

}  // namespace

// RunSearch calls this before its scan, so an append without a scratchpad stops before a hit is
// printed.
bool CheckScratchpadExists(std::FILE* err) {
    switch (ScratchpadPath(WideScratch.data())) {
        case kScratchpadExists:
            return true;
        case kScratchpadMissing:
            SayMissing(err);
            return false;
        default:
            SayNoName(err);
            return false;
    }
}

int RunScratchpad(const Options& options, std::FILE* out, std::FILE* err) {
    if (const int status = PrepareProfile(options, err); status != 0) {
        return status;
    }
    if (!CheckDictionaryExists(err)) {
        return kExitTrouble;
    }
    switch (ScratchpadPath(WideScratch.data())) {
        case kNoScratchpadName:
            SayNoName(err);
            return kExitTrouble;
        // A missing file is an answer here and gives 1, whereas for an append it is trouble and
        // gives 2.
        case kScratchpadMissing:
            SayMissing(err);
            return kExitNoHits;
        default:
            break;
    }
    ByteStream file;
    // Starts as Opened, so the message speaks of a file that is not regular only when the open
    // reports that.
    RegularFileState state = RegularFileState::Opened;
    if (!OpenScratchpadForReading(file, &state)) {
        std::fprintf(err, "wordferret-search: cannot read the scratchpad ");
        PrintWide(err, WideScratch.data());
        std::fprintf(err,
                     state == RegularFileState::NotRegular ? ": it is not a regular file\n" : "\n");
        return kExitTrouble;
    }
    // Loaded as the File menu's Show loads it.
    ResultFillPos = 0;
    // The zero at the start makes the list empty, so nothing of an earlier list is left in front
    // of the loaded lines.
    ResultBuffer[0] = 0;
    ReadScratchpadLines(file);
    // Asked before Close, while the stream still stands for the reading just done. A failed read
    // ends the run below, so a partly loaded list is neither printed nor exported.
    const bool readFailed = file.HasError();
    file.Close();
    if (readFailed) {
        std::fprintf(err, "wordferret-search: reading the scratchpad failed\n");
        return kExitTrouble;
    }
    if (options.exportFormat != ExportFormat::None) {
        // WriteExportFile is handed no list, so the shared result state has to be in place before
        // the call.
        ResultFillPos = kFillScratchpad;
        return WriteExportFile(options.exportFormat, options.exportFile, err) ? kExitHits
                                                                              : kExitTrouble;
    }
    PrintResultEntries(out, WantsColor(options.search.color, out));
    ResultFillPos = kFillScratchpad;
    // An empty scratchpad also gives 0, since its existence counts and not its lines. Output that
    // cannot be flushed turns the result into 2.
    return FlushOutput(out) ? kExitHits : kExitTrouble;
}

int RunCreateScratchpad(const Options& options, std::FILE* err) {
    if (const int status = PrepareProfile(options, err); status != 0) {
        return status;
    }
    if (!CheckDictionaryExists(err)) {
        return kExitTrouble;
    }
    // Cleared so that a value found after the call was set during it and not by something earlier.
    errno = 0;
    const ScratchpadCreation created = CreateEmptyScratchpad();
    // Copied at once, because the path and print calls below may change errno.
    const int createError = errno;
    switch (created) {
        case ScratchpadCreation::Created:
            return kExitHits;
        case ScratchpadCreation::AlreadyExists:
            // Builds the name again for the message instead of relying on what the creation left
            // in WideScratch.
            ScratchpadPath(WideScratch.data());
            std::fprintf(err, "wordferret-search: the scratchpad ");
            PrintWide(err, WideScratch.data());
            std::fprintf(err, " exists already; it is left as it is\n");
            return kExitNoHits;
        case ScratchpadCreation::NoName:
            SayNoName(err);
            return kExitTrouble;
        case ScratchpadCreation::Failed:
            break;
    }
    // Only Failed gets here. With no errno to explain it, the message falls back to "open failed".
    ScratchpadPath(WideScratch.data());
    std::fprintf(err, "wordferret-search: cannot create the scratchpad ");
    PrintWide(err, WideScratch.data());
    std::fprintf(err, ": %s\n", createError != 0 ? std::strerror(createError) : "open failed");
    return kExitTrouble;
}

}  // namespace wf::cli
