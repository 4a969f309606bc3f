#include "platform/files/byte_stream.h"

#include <sys/stat.h>

#include <unistd.h>
#include <algorithm>
#include <cstring>

#include "platform/files/file_faults.h"
#include "platform/files/native_path.h"

namespace wf {

namespace {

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

bool ByteStream::Open(const char16_t* path, OpenMode mode) {
    Close();
    NativePath native{};
    // One question per open, so that a countdown counts opens.
    const std::uint32_t service =
        mode == OpenMode::Read ? kFailOpen : kFailOpen | kFailOpenForWriting;
    if (FileServiceFails(service) || !ToNativePath(path, native)) {
        return false;
    }
    std::FILE* file = std::fopen(native.data(), ModeText(mode));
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

bool ByteStream::Close() {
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
    putBackCount_ = 0;
    return true;
}

long ByteStream::Tell() const {
    if (file_ == nullptr) {
        return -1;
    }
    const long position = std::ftell(file_);
    return position < 0 ? -1 : position - static_cast<long>(putBackCount_);
}

bool ByteStream::AtEnd() const {
    return file_ == nullptr || (putBackCount_ == 0 && std::feof(file_) != 0);
}

bool ByteStream::HasError() const {
    return file_ == nullptr || failed_ || std::ferror(file_) != 0;
}

}  // namespace wf
