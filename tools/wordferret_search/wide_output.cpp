#include "tools/wordferret_search/wide_output.h"

#include <array>
#include <cstdint>

#include "platform/text/utf_conversion.h"

namespace wf::cli {

void PrintWide(std::FILE* out, const char16_t* text) {
    // Standard error is unbuffered: a text goes out in one write (a longer
    // one than the staging holds in a few), not one per character.
    std::array<std::uint8_t, 4096> bytes{};
    std::size_t pending = 0;
    for (std::size_t i = 0; text[i] != 0; ++i) {
        char32_t c = text[i];
        if (IsHighSurrogate(c) && IsLowSurrogate(text[i + 1])) {
            c = CombineSurrogates(text[i], text[i + 1]);
            ++i;
        } else if (IsSurrogate(c)) {
            c = kReplacementCharacter;
        }
        if (bytes.size() - pending < 4) {
            std::fwrite(bytes.data(), 1, pending, out);
            pending = 0;
        }
        pending += EncodeUtf8(c, bytes.data() + pending, bytes.size() - pending);
    }
    if (pending > 0) {
        std::fwrite(bytes.data(), 1, pending, out);
    }
}

bool WidenArgument(const std::string& utf8, std::u16string* wide) {
    wide->assign(utf8.size(), u'\0');
    ConversionError error = ConversionError::None;
    const std::size_t units = Utf8ToUtf16(reinterpret_cast<const std::uint8_t*>(utf8.data()),
                                          utf8.size(), wide->data(), wide->size(), &error);
    if (error != ConversionError::None) {
        return false;
    }
    wide->resize(units);
    return true;
}

}  // namespace wf::cli
