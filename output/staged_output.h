// Output staged in a byte buffer and written to a file in blocks of the
// buffer's size.
//
// The buffer is written out only when the next byte does not fit, so the
// byte written last is always still pending: the CSV writer can take a
// field's final blank back wherever the buffer happened to be written out.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

#include "core/vector_ops.h"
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

    void PutText(std::string_view text) {
        if (capacity_ - pending_ < text.size()) {
            if (text.size() > capacity_) {
                for (const char c : text) {
                    PutByte(static_cast<std::uint8_t>(c));
                }
                return;
            }
            WriteOut();
        }
        std::memcpy(buffer_ + pending_, text.data(), text.size());
        pending_ += text.size();
    }

    // Copies the units from text[i] on as single bytes while they stand for
    // themselves: printable ASCII (0x20 to 0x7F) other than the kSpecial
    // units. Returns the index of the first unit that does not. With
    // kNoteContent, `content` is set when a copied unit is not a blank. The
    // common case of an export: eight units at a time where the processor
    // allows, in one tight loop otherwise.
    template <bool kNoteContent, char16_t... kSpecial>
    std::size_t PutAsciiRun(const char16_t* text, std::size_t i, std::size_t end, bool* content) {
        for (;;) {
            const std::size_t stop = i + std::min(end - i, capacity_ - pending_);
            std::uint8_t* out = buffer_ + pending_;
            const std::size_t first = i;
#if WF_X86_VECTORS
            using Ops = Sse2Ops;
            const Ops::Vector low = Ops::SplatUnit(0x20);
            const Ops::Vector span = Ops::SplatUnit(0x5F);
            const Ops::Vector blank = Ops::SplatUnit(u' ');
            while (i + Ops::kUnits <= stop) {
                const Ops::Vector units = Ops::LoadUnits(text + i);
                // 0x20 <= unit < 0x80: unit - 0x20 is at most 0x5F.
                Ops::Match plain = Ops::UnitsAtMost(Ops::SubUnits(units, low), span);
                ((plain = Ops::AndNot(Ops::EqualUnits(units, Ops::SplatUnit(kSpecial)), plain)),
                 ...);
                if (Ops::ToBits(plain) != Ops::kAllBits) {
                    break;
                }
                if constexpr (kNoteContent) {
                    if (Ops::ToBits(Ops::EqualUnits(units, blank)) != Ops::kAllBits) {
                        *content = true;
                    }
                }
                Ops::StoreUnitsAsBytes(out, units);
                out += Ops::kUnits;
                i += Ops::kUnits;
            }
#endif
            while (i < stop) {
                const char16_t unit = text[i];
                if (unit < 0x20 || unit >= 0x80 || ((unit == kSpecial) || ...)) {
                    break;
                }
                if constexpr (kNoteContent) {
                    *content |= unit != u' ';
                }
                *out++ = static_cast<std::uint8_t>(unit);
                ++i;
            }
            pending_ += i - first;
            // Written out only for a byte that follows, so that the last
            // one stays pending.
            if (i < stop || i == end) {
                return i;
            }
            const char16_t next = text[i];
            if (next < 0x20 || next >= 0x80 || ((next == kSpecial) || ...)) {
                return i;
            }
            WriteOut();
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

    bool Failed() const {
        return failed_;
    }
    TextEncoding Encoding() const {
        return encoding_;
    }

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
