/*
 * Gives tests a folder that is deleted with its owner, whole-file reading and writing, and
 * conversion between UTF-8 and UTF-16. Failed conversions throw, but ReadFileBytes returns an
 * empty string for a file it cannot open, so a caller that cares must check for that itself.
 */
#include "tests/support/temp_dir.h"

#include <stdlib.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "platform/text/utf_conversion.h"

namespace wf::test {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "wf-test-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so `pattern` holds the real folder name
    // afterwards.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a temporary directory");
    }
    path_ = pattern;
}

TempDir::~TempDir() {
    // The overload with an error code is used so that a failed removal does not throw out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void WriteFileBytes(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

std::string ReadFileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::u16string ToWide(std::string_view utf8) {
    // The byte count is always enough room: a sequence of one to three bytes gives one unit and
    // one of four gives two. The resize below trims the rest.
    std::u16string wide(utf8.size(), u'\0');
    ConversionError error = ConversionError::None;
    const std::size_t units = Utf8ToUtf16(reinterpret_cast<const std::uint8_t*>(utf8.data()),
                                          utf8.size(), wide.data(), wide.size(), &error);
    if (error != ConversionError::None) {
        throw std::runtime_error("test text is not UTF-8");
    }
    wide.resize(units);
    return wide;
}

std::u16string WidePath(const std::filesystem::path& path) {
    return ToWide(path.string());
}

std::string ToUtf8(std::u16string_view wide) {
    // A single unit needs at most three bytes, and a surrogate pair needs four for its two units,
    // so three per unit always suffices.
    std::string utf8(wide.size() * 3, '\0');
    ConversionError error = ConversionError::None;
    const std::size_t bytes =
        Utf16ToUtf8(wide.data(), wide.size(), reinterpret_cast<std::uint8_t*>(utf8.data()),
                    utf8.size(), &error);
    if (error != ConversionError::None) {
        throw std::runtime_error("test text is not valid UTF-16");
    }
    utf8.resize(bytes);
    return utf8;
}

}  // namespace wf::test
