// Dictionary fixtures: the bundled sample dictionary and the copies derived
// from it in the other stored forms the scanner reads.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace wf::test {

inline constexpr std::size_t kLingoPadHeaderBytes = 432;

// resources/sample/de-en.txt in the source tree, and its bytes (UTF-8).
std::filesystem::path SampleDictionaryPath();
std::string ReadSampleDictionary();

// The ISO-8859-1 form of UTF-8 text; a character beyond ISO-8859-1 becomes
// "?". Throws on invalid UTF-8.
std::string ToIso8859(std::string_view utf8);

// A LingoPad database holding each line of `text` as one record: a 432-byte
// header, then per line a 16-bit little-endian length and the line's bytes.
// Line ends (LF, and a CR before it) are not stored; a last line without LF
// counts when it is not empty. Throws for a line longer than 65535 bytes.
std::string ToLingoPad(std::string_view text);

struct SampleCopies {
    std::filesystem::path utf8;      // de-en.txt, as bundled
    std::filesystem::path iso8859;   // de-en-latin1.txt
    std::filesystem::path lingoPad;  // de-en.tdb, records in UTF-8
};

// Writes the three forms of the sample dictionary into `folder`.
SampleCopies WriteSampleCopies(const std::filesystem::path& folder);

}  // namespace wf::test
