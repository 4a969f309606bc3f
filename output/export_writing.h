// Writing an export file so that it fails whole: the page or CSV goes into
// a temporary file beside the target (platform/files/saving_file.h), which
// is renamed over the target once it is complete and has the old file's
// permission bits. A failure leaves the old file as it was and no
// temporary file. A target that is no regular file (a FIFO, /dev/stdout)
// is written directly: nothing can be renamed over it.
//
// An export onto a file the program is using is refused: the active
// dictionary, the settings file, and the scratchpad while it is what the
// list shows, however the path reaches them (the same device and inode).
#pragma once

namespace wf {

enum class ExportWriteResult {
    Written,
    OwnFile,      // the target is the dictionary, the settings or the scratchpad shown
    OpenFailed,   // no temporary file (or the target) could be made
    WriteFailed,  // a write, the flush or the rename failed
};

struct ExportWriteOutcome {
    ExportWriteResult result;
    int cause;  // the system's error number, 0 when not known
};

// Writes the HTML page (html) or the CSV file of the result list to `path`.
ExportWriteOutcome WriteExportToFile(const char16_t* path, bool html);

}  // namespace wf
