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

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
#if defined(__SSE2__)
            const __m128i low = _mm_set1_epi16(0x20);
            const __m128i span = _mm_set1_epi16(0x5F);
            const __m128i blank = _mm_set1_epi16(0x20);
            while (i + 8 <= stop) {
                const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i));
                // 0x20 <= unit < 0x80: unit - 0x20, saturated past 0x5F, is 0.
                __m128i bad = _mm_subs_epu16(_mm_sub_epi16(units, low), span);
                bad = _mm_xor_si128(_mm_cmpeq_epi16(bad, _mm_setzero_si128()), _mm_set1_epi16(-1));
                ((bad = _mm_or_si128(
                      bad, _mm_cmpeq_epi16(units, _mm_set1_epi16(static_cast<short>(kSpecial))))),
                 ...);
                if (_mm_movemask_epi8(bad) != 0) {
                    break;
                }
                if constexpr (kNoteContent) {
                    if (_mm_movemask_epi8(_mm_cmpeq_epi16(units, blank)) != 0xFFFF) {
                        *content = true;
                    }
                }
                _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(units, units));
                out += 8;
                i += 8;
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
