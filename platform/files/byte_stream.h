// Byte streams on wide-character paths.
//
// Paths are UTF-16 in the program and UTF-8 on disk. Streams are always
// binary: nothing is translated. A read returns the bytes actually read; when
// it falls short, AtEnd() and HasError() tell why.
#pragma once

#include <cstddef>
#include <cstdio>

namespace wf {

enum class OpenMode { Read, Write, Append };

class ByteStream {
public:
    ByteStream() = default;
    ~ByteStream();
    ByteStream(const ByteStream&) = delete;
    ByteStream& operator=(const ByteStream&) = delete;

    // Opens the zero-terminated UTF-16 path. Write truncates or creates.
    bool Open(const char16_t* path, OpenMode mode);
    bool IsOpen() const { return file_ != nullptr; }
    void Close();

    std::size_t Read(void* buffer, std::size_t count);
    std::size_t Write(const void* data, std::size_t count);
    bool PutChar(int byte);
    bool SeekFromStart(long offset);

    bool AtEnd() const;
    bool HasError() const;

private:
    std::FILE* file_ = nullptr;
};

}  // namespace wf
