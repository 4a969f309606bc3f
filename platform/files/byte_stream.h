// Byte streams on wide-character paths.
//
// Paths are UTF-16 in the program and UTF-8 on disk. Streams are always
// binary: nothing is translated. A read returns the bytes actually read; when
// it falls short, AtEnd() and HasError() tell why. A directory never opens.
#pragma once

#include <array>
#include <cstddef>
#include <cstdio>

namespace wf {

enum class OpenMode { Read, Write, Append };

// Why OpenRegular refused a file.
enum class RegularFileState {
    Opened,
    Missing,     // nothing by that name
    NotRegular,  // a FIFO, a device, a socket or a folder
    Failed,      // it exists but would not open (permissions, a full table)
};

// The system side of ByteStream::OpenRegular, for code that wants a plain
// descriptor: opens the UTF-8 path without blocking, refuses anything but a
// regular file, and leaves the descriptor blocking and close-on-exec. Write
// truncates (only once the file is known to be regular) or creates; Append
// needs an existing file. -1 on failure, with `state` saying why.
int OpenRegularFile(const char* path, OpenMode mode, RegularFileState* state);

class ByteStream {
  public:
    ByteStream() = default;
    ~ByteStream();
    ByteStream(const ByteStream&) = delete;
    ByteStream& operator=(const ByteStream&) = delete;

    // Opens the zero-terminated UTF-16 path. Write truncates or creates.
    bool Open(const char16_t* path, OpenMode mode);
    // Opens a regular file only, and never waits doing so: a FIFO or a
    // device is refused before anything is read from or written to it.
    // For the program's own files (settings, state, scratchpad), which
    // nothing but a plain file can stand for. `state` (may be null) says why
    // it failed.
    bool OpenRegular(const char16_t* path, OpenMode mode, RegularFileState* state = nullptr);
    // Size of the open file in bytes, or -1.
    long Size() const;
    bool IsOpen() const { return file_ != nullptr; }
    // Closes the stream; false when buffered data could not be written.
    bool Close();
    // Hands buffered data to the system and waits until it is on the disk.
    bool Flush();
    // Writes go straight to the file, each in one piece, for callers that
    // stage whole blocks themselves. Call right after Open.
    void SetUnbuffered();

    std::size_t Read(void* buffer, std::size_t count);
    std::size_t Write(const void* data, std::size_t count);
    bool PutChar(int byte);
    bool SeekFromStart(long offset);
    // Position from the start, or -1 when it is not known.
    long Tell() const;
    // Puts up to kMaxPutBack bytes that were just read back in front of the
    // stream, for a probe of a stream that cannot seek (a pipe): the next
    // reads return them first. False when they do not fit.
    bool PutBack(const void* data, std::size_t count);
    static constexpr std::size_t kMaxPutBack = 4;

    // AtEnd: a read met the end of the file. HasError: a read or write failed
    // (or the stream is not open).
    bool AtEnd() const;
    bool HasError() const;
    // The size of a file on a disk; -1 for a pipe, a socket or a device,
    // whose reads may wait for a writer or never end.
    long long RegularFileSize() const;

  private:
    bool Adopt(std::FILE* file);

    std::FILE* file_ = nullptr;
    bool failed_ = false;
    std::array<unsigned char, kMaxPutBack> putBack_{};
    std::size_t putBackCount_ = 0;
};

}  // namespace wf
