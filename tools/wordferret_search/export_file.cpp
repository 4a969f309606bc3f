/*
 * Widens the name, lets WriteExportToFile do the writing and turns each outcome other than Written
 * into one line on err and a false result.
 */
#include "tools/wordferret_search/export_file.h"

#include <cerrno>
#include <cstring>

#include "output/export_writing.h"
#include "tools/wordferret_search/option_table.h"
#include "tools/wordferret_search/wide_output.h"

namespace wf::cli {

bool WriteExportFile(ExportFormat format, const std::string& file, std::FILE* err) {
    std::u16string path;
    // A NUL inside the name would end path.c_str() early and so name another file.
    if (!WidenArgument(file, &path) || path.find(u'\0') != std::u16string::npos) {
        std::fprintf(err, "wordferret-search: the export file name is not valid UTF-8\n");
        return false;
    }
    const ExportWriteOutcome outcome =
        WriteExportToFile(path.c_str(), format == ExportFormat::Html);
    switch (outcome.result) {
        case ExportWriteResult::Written:
            return true;
        case ExportWriteResult::OwnFile:
            std::fprintf(err,
                         "wordferret-search: %s is the dictionary, the settings file or the "
                         "scratchpad being exported; it is not overwritten\n",
                         QuotedArgument(file).c_str());
            return false;
        case ExportWriteResult::OpenFailed:
            // A cause other than 0 is an errno value for strerror; with 0 there is no system error
            // to quote and a fixed text takes its place.
            std::fprintf(err, "wordferret-search: cannot create %s: %s\n",
                         QuotedArgument(file).c_str(),
                         outcome.cause != 0 ? std::strerror(outcome.cause)
                                            : "it is a folder or cannot be opened");
            return false;
        case ExportWriteResult::WriteFailed:
            // Goes on to the message after the switch, so that every path out of the function
            // returns a value.
            break;
    }
    std::fprintf(err, "wordferret-search: writing %s failed: %s; the file is as it was before\n",
                 QuotedArgument(file).c_str(),
                 outcome.cause != 0 ? std::strerror(outcome.cause) : "write error");
    return false;
}

}  // namespace wf::cli
