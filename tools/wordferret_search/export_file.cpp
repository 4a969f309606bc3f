/*
 * Creates the export file, lets the HTML or CSV writer fill it and turns a failure at either step
 * into one message on err.
 */
#include "tools/wordferret_search/export_file.h"

#include <cerrno>
#include <cstring>

#include "output/csv_export.h"
#include "output/html_export.h"
#include "platform/files/byte_stream.h"
#include "tools/wordferret_search/option_table.h"
#include "tools/wordferret_search/wide_output.h"

namespace wf::cli {

bool WriteExportFile(ExportFormat format, const std::string& file, std::FILE* err) {
    std::u16string path;
    // An embedded null would cut the name short at c_str() and create a different file.
    if (!WidenArgument(file, &path) || path.find(u'\0') != std::u16string::npos) {
        std::fprintf(err, "wordferret-search: the export file name is not valid UTF-8\n");
        return false;
    }
    ByteStream stream;
    // Cleared so that an old error is not reported when Open fails without setting errno.
    errno = 0;
    if (!stream.Open(path.c_str(), OpenMode::Write)) {
        std::fprintf(err, "wordferret-search: cannot create %s: %s\n", QuotedArgument(file).c_str(),
                     errno != 0 ? std::strerror(errno) : "it is a folder or cannot be opened");
        return false;
    }
    stream.SetUnbuffered();  // the writers hand over whole 64 KiB blocks
    errno = 0;
    const bool written =
        format == ExportFormat::Html ? WriteHtmlExport(stream) : WriteCsvExport(stream);
    // Kept now, because Close may change errno.
    const int writeError = errno;
    // Close comes first in the test, so the stream is closed even after a failed write.
    if (!stream.Close() || !written) {
        std::fprintf(err, "wordferret-search: writing %s failed: %s\n",
                     QuotedArgument(file).c_str(),
                     writeError != 0 ? std::strerror(writeError) : "write error");
        return false;
    }
    return true;
}

}  // namespace wf::cli
