/*
 * Wraps a C FILE as a byte stream that is opened by UTF-16 path, refuses folders and can take back
 * a few bytes already read. Open and OpenRegular both close the current stream, ask the fault
 * hooks, convert the path and end in Adopt, the one place that stores an open FILE. Read serves
 * the put-back bytes before it touches the FILE, so Tell, AtEnd and SeekFromStart must reckon with
 * them too. Failures injected by the hooks are kept in failed_, because ferror knows nothing of
 * them.
 */
#include "platform/files/byte_stream.h"

#include <sys/stat.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/files/file_faults.h"
#include "platform/files/native_path.h"

namespace wf {

int OpenRegularFile(const char* path, OpenMode mode, RegularFileState* state) {
    int flags = O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    switch (mode) {
        case OpenMode::Read:
            flags |= O_RDONLY;
            break;
        case OpenMode::Write:
            flags |= O_WRONLY | O_CREAT;
            break;
        case OpenMode::Append:
            // Without O_CREAT a missing file makes the open fail with ENOENT, which is reported as
            // Missing.
            flags |= O_WRONLY | O_APPEND;
            break;
    }
    // Without O_NONBLOCK the open itself waits for a FIFO's other end.
    const int descriptor = open(path, flags, 0666);
    if (descriptor < 0) {
        // A FIFO without a reader refuses a non-blocking writer with ENXIO.
        *state = errno == ENOENT                     ? RegularFileState::Missing
                 : errno == ENXIO || errno == EISDIR ? RegularFileState::NotRegular
                                                     : RegularFileState::Failed;
        return -1;
    }
    struct stat info {};
    // A folder opened for reading gets this far, since open answers EISDIR only when writing is
    // asked for.
    if (fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
        *state = RegularFileState::NotRegular;
        close(descriptor);
        return -1;
    }
    // A regular file never blocks anyway; the stream wants plain reads.
    fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    // Only now, when it is known to be a plain file, may it lose its content.
    if (mode == OpenMode::Write && ftruncate(descriptor, 0) != 0) {
        *state = RegularFileState::Failed;
        close(descriptor);
        return -1;
    }
    *state = RegularFileState::Opened;
    return descriptor;
}

namespace {

// The trailing e asks fopen for close-on-exec, so that a program started later does not inherit
// the descriptor.
const char* ModeText(OpenMode mode) {
    switch (mode) {
        case OpenMode::Read:
            return "rbe";
        case OpenMode::Write:
            return "wbe";
        case OpenMode::Append:
            return "abe";
    }
    return "rbe";
}

}  // namespace

ByteStream::~ByteStream() {
    Close();
}

// Unlike OpenRegular this accepts pipes and devices, and opening a FIFO may wait for its other
// end.
bool ByteStream::Open(const char16_t* path, OpenMode mode) {
    Close();
    NativePath native{};
    // One question per open, so that a countdown counts opens.
    const std::uint32_t service =
        mode == OpenMode::Read ? kFailOpen : kFailOpen | kFailOpenForWriting;
    if (FileServiceFails(service) || !ToNativePath(path, native)) {
        return false;
    }
    return Adopt(std::fopen(native.data(), ModeText(mode)));
}

// Takes ownership of the file: a refused one is closed here, so the caller must not close it
// again. The folder test is needed because fopen succeeds on a folder opened for reading.
bool ByteStream::Adopt(std::FILE* file) {
    if (file == nullptr) {
        return false;
    }
    struct stat info {};
    if (fstat(fileno(file), &info) != 0 || S_ISDIR(info.st_mode)) {
        std::fclose(file);
        return false;
    }
    file_ = file;
    failed_ = false;
    return true;
}

bool ByteStream::OpenRegular(const char16_t* path, OpenMode mode, RegularFileState* state) {
    Close();
    RegularFileState ignored = RegularFileState::Opened;
    RegularFileState& why = state != nullptr ? *state : ignored;
    // Set before the first early return, so that an injected fault or an unusable path is reported
    // as Failed.
    why = RegularFileState::Failed;
    NativePath native{};
    const std::uint32_t service =
        mode == OpenMode::Read ? kFailOpen : kFailOpen | kFailOpenForWriting;
    if (FileServiceFails(service) || !ToNativePath(path, native)) {
        return false;
    }
    const int descriptor = OpenRegularFile(native.data(), mode, &why);
    if (descriptor < 0) {
        return false;
    }
    // fdopen does not truncate, even with a "w" mode; the content was already dropped by
    // OpenRegularFile after its type check.
    std::FILE* file = fdopen(descriptor, ModeText(mode));
    if (file == nullptr) {
        close(descriptor);
        return false;
    }
    if (!Adopt(file)) {
        return false;
    }
    why = RegularFileState::Opened;
    return true;
}

long ByteStream::Size() const {
    struct stat info {};
    // fstat sees only what the system has received, so buffered writes are flushed first. Ten
    // bytes just written to an empty file could otherwise still count as 0.
    if (file_ == nullptr || std::fflush(file_) != 0 || fstat(fileno(file_), &info) != 0) {
        return -1;
    }
    return static_cast<long>(info.st_size);
}

bool ByteStream::Close() {
    // Closing a stream that is not open succeeds, which lets the destructor and both open methods
    // call this without asking.
    if (file_ == nullptr) {
        return true;
    }
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    failed_ = false;
    putBackCount_ = 0;
    return closed;
}

bool ByteStream::Flush() {
    if (file_ == nullptr) {
        return false;
    }
    if (FileServiceFails(kFailFlush)) {
        failed_ = true;
        return false;
    }
    return std::fflush(file_) == 0 && fsync(fileno(file_)) == 0;
}

void ByteStream::SetUnbuffered() {
    if (file_ != nullptr) {
        std::setvbuf(file_, nullptr, _IONBF, 0);
    }
}

std::size_t ByteStream::Read(void* buffer, std::size_t count) {
    if (file_ == nullptr || count == 0) {
        return 0;
    }
    if (FileServiceFails(kFailRead)) {
        failed_ = true;
        return 0;
    }
    auto* bytes = static_cast<unsigned char*>(buffer);
    std::size_t taken = 0;
    // With 3 bytes put back and a count of 5, taken becomes 3 and fread adds up to 2 more behind
    // them. With a count of 2, the third byte moves to the front and the FILE is not touched.
    if (putBackCount_ > 0) {
        taken = std::min(count, putBackCount_);
        std::memcpy(bytes, putBack_.data(), taken);
        std::memmove(putBack_.data(), putBack_.data() + taken, putBackCount_ - taken);
        putBackCount_ -= taken;
        if (taken == count) {
            return taken;
        }
    }
    return taken + std::fread(bytes + taken, 1, count - taken, file_);
}

bool ByteStream::PutBack(const void* data, std::size_t count) {
    if (file_ == nullptr || putBackCount_ + count > putBack_.size()) {
        return false;
    }
    // Bytes put back later are read earlier, so the waiting ones move up: putting back "C" and
    // then "AB" reads as "ABC".
    std::memmove(putBack_.data() + count, putBack_.data(), putBackCount_);
    std::memcpy(putBack_.data(), data, count);
    putBackCount_ += count;
    return true;
}

std::size_t ByteStream::Write(const void* data, std::size_t count) {
    if (file_ == nullptr || count == 0) {
        return 0;
    }
    if (FileServiceFails(kFailWrite)) {
        failed_ = true;
        return 0;
    }
    return std::fwrite(data, 1, count, file_);
}

bool ByteStream::PutChar(int byte) {
    const unsigned char value = static_cast<unsigned char>(byte);
    return Write(&value, 1) == 1;
}

bool ByteStream::SeekFromStart(long offset) {
    if (file_ == nullptr || offset < 0 || std::fseek(file_, offset, SEEK_SET) != 0) {
        return false;
    }
    // Dropped only after the seek succeeded, so a pipe, which cannot seek, keeps its put-back
    // bytes.
    putBackCount_ = 0;
    return true;
}

long ByteStream::Tell() const {
    if (file_ == nullptr) {
        return -1;
    }
    const long position = std::ftell(file_);
    // Put-back bytes count as unread: after reading 3 bytes from the start and putting them back,
    // the position is 0 again.
    return position < 0 ? -1 : position - static_cast<long>(putBackCount_);
}

bool ByteStream::AtEnd() const {
    // The end mark may stem from the read whose bytes were then put back, so it counts only once
    // those are used up.
    return file_ == nullptr || (putBackCount_ == 0 && std::feof(file_) != 0);
}

// Does not flush as Size does, so bytes still buffered for writing are not counted.
long long ByteStream::RegularFileSize() const {
    struct stat info {};
    if (file_ == nullptr || fstat(fileno(file_), &info) != 0 || !S_ISREG(info.st_mode)) {
        return -1;
    }
    return static_cast<long long>(info.st_size);
}

bool ByteStream::HasError() const {
    return file_ == nullptr || failed_ || std::ferror(file_) != 0;
}

}  // namespace wf
