#include "tools/wordferret_search/wide_output.h"

#include <array>
#include <cstdint>

#include "platform/text/utf_conversion.h"

namespace wf::cli {

void PrintWide(std::FILE* out, const char16_t* text) {
    std::array<std::uint8_t, 4> bytes{};
    for (std::size_t i = 0; text[i] != 0; ++i) {
        char32_t c = text[i];
        if (IsHighSurrogate(c) && IsLowSurrogate(text[i + 1])) {
            c = CombineSurrogates(text[i], text[i + 1]);
            ++i;
        } else if (IsSurrogate(c)) {
            c = kReplacementCharacter;
        }
        const std::size_t length = EncodeUtf8(c, bytes.data(), bytes.size());
        std::fwrite(bytes.data(), 1, length, out);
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
