#include "output/scratchpad_file.h"

#include <array>

#include "core/result_buffer.h"
#include "core/shared_buffers.h"
#include "output/scratchpad_path.h"
#include "platform/files/byte_order_mark.h"
#include "platform/files/file_system.h"
#include "settings/program_paths.h"

namespace wf {

ScratchpadCreation CreateEmptyScratchpad() {
    std::array<char16_t, kScratchpadPathUnits> path{};
    switch (ScratchpadPath(path.data())) {
        case kNoScratchpadName:
            return ScratchpadCreation::NoName;
        case kScratchpadExists:
            return ScratchpadCreation::AlreadyExists;
        default:
            break;
    }
    // A scratchpad in the data folder: its folder may be new.
    std::array<char16_t, kScratchpadPathUnits> folder = path;
    const int separator = LastSeparatorIndex(folder.data());
    if (separator > 0) {
        folder[static_cast<std::size_t>(separator)] = 0;
        if (!FolderExists(folder.data())) {
            CreatePrivateFolders(folder.data());
        }
    }
    ByteStream file;
    if (!file.OpenRegular(path.data(), OpenMode::Write)) {
        return ScratchpadCreation::Failed;
    }
    return file.Close() ? ScratchpadCreation::Created : ScratchpadCreation::Failed;
}

bool TruncateScratchpad(const char16_t* path) {
    ByteStream file;
    return file.OpenRegular(path, OpenMode::Write) && file.Close();
}

bool OpenScratchpadForReading(ByteStream& file, RegularFileState* state) {
    if (ScratchpadPath(WideScratch.data()) != kScratchpadExists ||
        !file.OpenRegular(WideScratch.data(), OpenMode::Read, state)) {
        return false;
    }
    SkipByteOrderMark(file, BlockBuffer.data());
    return true;
}

namespace {

// Builds lines in LineBuffer and hands each to the formatter.
class LineCollector {
  public:
    // false: stop reading (the result list is full, or the line too long).
    bool Take(std::uint8_t byte) {
        switch (byte) {
            case '\r':
                return true;
            case '\n':
                return EndLine();
            case '\t':
                byte = ' ';
                break;
            default:
                break;
        }
        if (byte == ' ' && length_ > 0 && LineBuffer[length_ - 1] == ' ') {
            return true;
        }
        if (length_ == kMaxScratchpadLineBytes) {
            return false;  // this line is dropped
        }
        LineBuffer[length_++] = byte;
        return true;
    }

    // A last line without its LF still counts; an empty one does not.
    void Finish() {
        if (length_ > 0) {
            EndLine();
        }
    }

  private:
    bool EndLine() {
        LineBuffer[length_] = 0;
        length_ = 0;
        // The scratchpad is shown as written: the dictionary's reverse
        // output never applies to it.
        if (AppendResultEntry(parity_, true) == 0) {
            return false;
        }
        parity_ ^= 1;
        return true;
    }

    std::size_t length_ = 0;
    int parity_ = 0;
};

}  // namespace

void ReadScratchpadLines(ByteStream& file) {
    LineCollector lines;
    for (;;) {
        const std::size_t got = file.Read(BlockBuffer.data(), BlockBuffer.size());
        if (got == 0) {
            break;  // the end, or a read error: what was read is shown
        }
        for (std::size_t i = 0; i < got; ++i) {
            if (!lines.Take(BlockBuffer[i])) {
                return;
            }
        }
    }
    lines.Finish();
}

}  // namespace wf
