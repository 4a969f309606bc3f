/*
 * Derives the other stored forms of the sample dictionary in memory and writes all three to a
 * folder. WriteSampleCopies reads the sample once and makes both conversions from those same UTF-8
 * bytes, so the LingoPad records hold UTF-8 as well. Missing input, invalid text and overlong
 * lines end in a std::runtime_error.
 */
#include "tests/support/dictionary_fixtures.h"

#include <cstdint>
#include <stdexcept>

#include "platform/text/utf_conversion.h"
#include "tests/support/temp_dir.h"

namespace wf::test {

namespace {

constexpr char kLingoPadTag[] = "Wordferret LingoPad test database";
// The largest length that the two-byte field before a record can hold.
constexpr std::size_t kMaxRecordBytes = 0xFFFF;

}  // namespace

std::filesystem::path SampleDictionaryPath() {
    return std::filesystem::path(WF_SOURCE_DIR) / "resources" / "sample" / "de-en.txt";
}

std::string ReadSampleDictionary() {
    std::string bytes = ReadFileBytes(SampleDictionaryPath());
    // ReadFileBytes returns an empty string for a file it cannot open, so this catches a missing
    // file as well as an empty one.
    if (bytes.empty()) {
        throw std::runtime_error("the sample dictionary is missing");
    }
    return bytes;
}

std::string ToIso8859(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(utf8.data());
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t c = 0;
        const std::size_t length = DecodeUtf8Sequence(bytes + i, utf8.size() - i, &c);
        // Throwing here also keeps the loop finite, since a length of 0 would never advance `i`.
        if (length == 0) {
            throw std::runtime_error("fixture text is not UTF-8");
        }
        // ISO-8859-1 bytes equal the first 256 code points: U+00E4 becomes E4, while the euro
        // sign, U+20AC, becomes "?".
        out += c <= 0xFF ? static_cast<char>(c) : '?';
        i += length;
    }
    return out;
}

std::string ToLingoPad(std::string_view text) {
    std::string out(kLingoPadHeaderBytes, '\0');
    // The tag overwrites as many zero bytes as it has characters, its NUL left out, so the header
    // keeps its size.
    out.replace(0, sizeof(kLingoPadTag) - 1, kLingoPadTag);
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        const bool hasLineEnd = end != std::string_view::npos;
        end = hasLineEnd ? end : text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (line.size() > kMaxRecordBytes) {
            throw std::runtime_error("a LingoPad record holds at most 65535 bytes");
        }
        // An empty line with a line end is still a record, of length 0. Only a last line that was
        // nothing but a CR is left out.
        if (hasLineEnd || !line.empty()) {
            // Low byte first: a length of 300, 0x012C, is stored as 2C 01.
            out += static_cast<char>(line.size() & 0xFF);
            out += static_cast<char>(line.size() >> 8);
            out += line;
        }
        start = end + 1;
    }
    return out;
}

SampleCopies WriteSampleCopies(const std::filesystem::path& folder) {
    const std::string sample = ReadSampleDictionary();
    SampleCopies copies{folder / "de-en.txt", folder / "de-en-latin1.txt", folder / "de-en.tdb"};
    WriteFileBytes(copies.utf8, sample);
    WriteFileBytes(copies.iso8859, ToIso8859(sample));
    WriteFileBytes(copies.lingoPad, ToLingoPad(sample));
    return copies;
}

}  // namespace wf::test
