// Output staged in a byte buffer and written to a file in blocks of the
// buffer's size.
//
// The buffer is written out only when the next byte does not fit, so the
// byte written last is always still pending: the CSV writer can take a
// field's final blank back wherever the buffer happened to be written out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "output/text_encoding.h"
#include "platform/files/byte_stream.h"

namespace wf {

class StagedOutput {
  public:
    // staging must hold at least kMaxCharacterBytes bytes.
    StagedOutput(ByteStream& file, std::span<std::uint8_t> staging, TextEncoding encoding)
        : file_(file), buffer_(staging.data()), capacity_(staging.size()), encoding_(encoding) {}

    void PutByte(std::uint8_t byte) {
        if (pending_ == capacity_) {
            WriteOut();
        }
        buffer_[pending_++] = byte;
    }

    void PutText(const char* text) {
        for (; *text != 0; ++text) {
            PutByte(static_cast<std::uint8_t>(*text));
        }
    }

    // The character at text[i] in the chosen encoding; see EncodeCharacter.
    void PutCharacter(const char16_t* text, std::size_t& i, std::size_t end) {
        if (capacity_ - pending_ < kMaxCharacterBytes) {
            WriteOut();
        }
        pending_ += EncodeCharacter(text, i, end, encoding_, buffer_ + pending_);
    }

    // Takes the last byte back when it is a blank.
    void TakeBackBlank() {
        if (pending_ > 0 && buffer_[pending_ - 1] == ' ') {
            --pending_;
        }
    }

    // Writes out everything pending. False when any write fell short.
    bool Finish();

    bool Failed() const { return failed_; }
    TextEncoding Encoding() const { return encoding_; }

  private:
    void WriteOut();
    void WriteBytes(std::size_t count);

    ByteStream& file_;
    std::uint8_t* buffer_;
    std::size_t capacity_;
    TextEncoding encoding_;
    std::size_t pending_ = 0;
    bool failed_ = false;
};

}  // namespace wf
