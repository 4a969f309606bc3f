/*
 * Exports the result list as HTML or CSV, replacing a regular file only once its successor is
 * complete. Paths naming the program's own files are refused first. The data then goes to a
 * temporary file, which is flushed, closed, given its mode and put in the target's place, in that
 * order. A FIFO or device is written in place instead. Failures travel back as a result with an
 * errno value, which is why errno is cleared ahead of the calls that may fail.
 */
#include "output/export_writing.h"

#include <sys/stat.h>

#include <array>
#include <cerrno>

#include "core/result_buffer.h"
#include "output/csv_export.h"
#include "output/html_export.h"
#include "output/scratchpad_path.h"
#include "platform/files/byte_stream.h"
#include "platform/files/file_system.h"
#include "platform/files/native_path.h"
#include "platform/files/saving_file.h"
#include "settings/program_paths.h"

namespace wf {

namespace {

using LongPath = std::array<char16_t, kNativePathBytes>;

// The scratchpad's path is compared only while the list holds the scratchpad and its file exists.
bool IsOwnFile(const char16_t* path) {
    if (IsSameFile(path, DictionaryPath.data()) || IsSameFile(path, SettingsPath.data())) {
        return true;
    }
    std::array<char16_t, kScratchpadPathUnits> pad{};
    return ResultFillPos == kFillScratchpad && ScratchpadPath(pad.data()) == kScratchpadExists &&
           IsSameFile(path, pad.data());
}

// The mode a new file gets from the user's umask.
std::uint32_t NewFileMode() {
    // umask can be read only by setting it, so the old value goes back at once. A mask of 022
    // gives 0644.
    const mode_t mask = umask(0);
    umask(mask);
    return 0666u & ~static_cast<std::uint32_t>(mask);
}

// A cause of 0 means errno as it stands now, so no other call may come between the failure and
// this one.
ExportWriteOutcome Fail(ExportWriteResult result, int cause) {
    return {result, cause != 0 ? cause : errno};
}

ExportWriteOutcome WriteInto(ByteStream& file, bool html) {
    file.SetUnbuffered();  // the writers hand over whole 64 KiB blocks
    errno = 0;
    const bool written = html ? WriteHtmlExport(file) : WriteCsvExport(file);
    const bool flushed = written && file.Flush();
    // Saved before Close, which may change errno. If it is still 0, Fail takes what Close left.
    const int cause = errno;
    const bool closed = file.Close();
    if (!written || !flushed || !closed) {
        return Fail(ExportWriteResult::WriteFailed, cause);
    }
    return {ExportWriteResult::Written, 0};
}

// A FIFO or a device: written as it is, the way a terminal user means it.
ExportWriteOutcome WriteDirectly(const char16_t* path, bool html) {
    ByteStream file;
    errno = 0;
    if (!file.Open(path, OpenMode::Write)) {
        return Fail(ExportWriteResult::OpenFailed, 0);
    }
    return WriteInto(file, html);
}

}  // namespace

ExportWriteOutcome WriteExportToFile(const char16_t* path, bool html) {
    if (IsOwnFile(path)) {
        return {ExportWriteResult::OwnFile, 0};
    }
    LongPath target{};
    std::uint32_t mode = NewFileMode();
    errno = 0;
    switch (QueryFile(path, &mode)) {
        case FileState::Present: {
            NativePath native{};
            struct stat info {};
            if (!ToNativePath(path, native) || stat(native.data(), &info) != 0) {
                return Fail(ExportWriteResult::OpenFailed, 0);
            }
            // stat follows links, so a link to a regular file passes here. For a directory stat
            // succeeded and set no errno, hence the explicit EISDIR.
            if (!S_ISREG(info.st_mode)) {
                return S_ISDIR(info.st_mode)
                           ? ExportWriteOutcome{ExportWriteResult::OpenFailed, EISDIR}
                           : WriteDirectly(path, html);
            }
            // A link stays a link: the file it names is replaced.
            if (!ResolveFilePath(path, target.data(), target.size())) {
                return Fail(ExportWriteResult::OpenFailed, 0);
            }
            break;
        }
        case FileState::Missing: {
            std::size_t i = 0;
            for (; path[i] != 0 && i + 1 < target.size(); ++i) {
                target[i] = path[i];
            }
            target[i] = 0;
            break;
        }
        case FileState::Unknown:
            return Fail(ExportWriteResult::OpenFailed, 0);
    }
    // Declared before `file`, so on every return the stream is destroyed first.
    SavingFile temporary;
    errno = 0;
    if (!temporary.Create(target.data())) {
        return Fail(ExportWriteResult::OpenFailed, 0);
    }
    ByteStream file;
    if (!file.OpenRegular(temporary.Path(), OpenMode::Write)) {
        return Fail(ExportWriteResult::OpenFailed, 0);
    }
    const ExportWriteOutcome written = WriteInto(file, html);
    if (written.result != ExportWriteResult::Written) {
        return written;  // the temporary file goes with `temporary`
    }
    errno = 0;
    // The mode is set before the replacement, so the target never appears with the temporary
    // file's mode; if setting it fails, Replace is not called.
    if (!SetFileMode(temporary.Path(), mode) || !temporary.Replace(target.data())) {
        return Fail(ExportWriteResult::WriteFailed, 0);
    }
    return written;
}

}  // namespace wf
