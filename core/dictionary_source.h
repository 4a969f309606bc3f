// Where a scan's bytes come from: the dictionary file, or memory.
//
// A source behaves like the byte stream of a file: a read returns up to the
// bytes asked for, and Ended() says whether the input is at its end or in an
// error state. As with a file, a read that takes exactly the last bytes does
// not yet report the end; the empty read after it does.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/files/byte_stream.h"

namespace wf {

class DictionarySource {
  public:
    virtual ~DictionarySource() = default;
    // Skips a UTF-8 byte-order mark at the start (text dictionaries).
    virtual void SkipByteOrderMark() = 0;
    // Positions the source at the first LingoPad record.
    virtual void SkipLingoPadHeader() = 0;
    virtual std::size_t Read(std::uint8_t* buffer, std::size_t count) = 0;
    virtual bool Ended() const = 0;
    // False when a read may wait without end, as a read of a pipe waits
    // for its writer: such a source is read on the scan's own thread.
    virtual bool CanReadAhead() const { return true; }
    // The bytes in all as far as known at the start, -1 when not known.
    virtual std::int64_t Size() const { return -1; }
};

// The dictionary file, already open for reading.
class FileDictionarySource final : public DictionarySource {
  public:
    explicit FileDictionarySource(ByteStream& file) : file_(file) {}
    void SkipByteOrderMark() override;
    void SkipLingoPadHeader() override;
    std::size_t Read(std::uint8_t* buffer, std::size_t count) override;
    bool Ended() const override { return file_.AtEnd() || file_.HasError(); }
    bool CanReadAhead() const override { return file_.RegularFileSize() >= 0; }
    std::int64_t Size() const override { return file_.RegularFileSize(); }

  private:
    ByteStream& file_;
};

// A dictionary held in memory, read in pieces of at most maxRead bytes; tests
// and the fuzzer use it to put block boundaries anywhere.
class MemoryDictionarySource final : public DictionarySource {
  public:
    MemoryDictionarySource(const std::uint8_t* data, std::size_t size, std::size_t maxRead)
        : data_(data), size_(size), maxRead_(maxRead == 0 ? 1 : maxRead) {}
    void SkipByteOrderMark() override;
    void SkipLingoPadHeader() override;
    std::size_t Read(std::uint8_t* buffer, std::size_t count) override;
    bool Ended() const override { return ended_; }
    std::int64_t Size() const override { return static_cast<std::int64_t>(size_); }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t maxRead_;
    std::size_t position_ = 0;
    bool ended_ = false;
};

}  // namespace wf
