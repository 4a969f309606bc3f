/*
 * Checks that the bundled sample has enough entries, separators and non-ASCII characters, that
 * both conversions give exact bytes for small inputs, and that the written copies match the
 * sample. The last test decodes the LingoPad file with a loop of its own and compares the records
 * with the sample's lines.
 */
#include "tests/support/dictionary_fixtures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace wf::test {
namespace {

// getline drops the LF but keeps a CR, and gives no extra empty line after a final LF.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

TEST(SampleDictionary, HasTheShapeTheTestsRelyOn) {
    const std::string sample = ReadSampleDictionary();
    EXPECT_NO_THROW(ToIso8859(sample));  // valid UTF-8
    int entries = 0;
    for (const std::string& line : Lines(sample)) {
        // Blank lines and lines starting with "#" are not entries and need no "::".
        if (line.empty() || line[0] == '#') {
            continue;
        }
        ++entries;
        EXPECT_NE(line.find("::"), std::string::npos) << line;
    }
    EXPECT_GE(entries, 300);
    // The escapes are the UTF-8 forms of the four German letters ä, ö, ü and ß and of the euro
    // sign, which ISO-8859-1 lacks, so the sample also exercises the "?" replacement.
    for (const char* piece :
         {"|", ";", "\xC3\xA4", "\xC3\xB6", "\xC3\xBC", "\xC3\x9F", "\xE2\x82\xAC"}) {
        EXPECT_NE(sample.find(piece), std::string::npos) << piece;
    }
}

TEST(DictionaryFixtures, Iso8859CopyHasOneBytePerCharacter) {
    EXPECT_EQ(ToIso8859("K\xC3\xA4se \xE2\x82\xAC 5"), "K\xE4se ? 5");
    // A lone E4 starts a three-byte UTF-8 sequence whose other bytes are absent.
    EXPECT_THROW(ToIso8859("\xE4"), std::runtime_error);
}

TEST(DictionaryFixtures, LingoPadCopyFramesEveryLine) {
    const std::string db = ToLingoPad("ab\r\n\nc");
    ASSERT_EQ(db.size(), kLingoPadHeaderBytes + 4 + 2 + 3);
    // The length 9 is needed because the data contains NULs. The literals are split because a hex
    // escape would otherwise take in a following "a" or "c" as another digit.
    EXPECT_EQ(db.substr(kLingoPadHeaderBytes), std::string("\x02\x00"
                                                           "ab"
                                                           "\x00\x00"
                                                           "\x01\x00"
                                                           "c",
                                                           9));
    // A length above 255 is needed to show the order of the two bytes: 44 first, then 1.
    const std::string big = ToLingoPad(std::string(300, 'x') + "\n");
    EXPECT_EQ(static_cast<unsigned char>(big[kLingoPadHeaderBytes]), 300 & 0xFF);
    EXPECT_EQ(static_cast<unsigned char>(big[kLingoPadHeaderBytes + 1]), 300 >> 8);
}

TEST(DictionaryFixtures, WritesTheThreeSampleForms) {
    TempDir dir;
    const SampleCopies copies = WriteSampleCopies(dir.Path());
    const std::string sample = ReadSampleDictionary();
    EXPECT_EQ(ReadFileBytes(copies.utf8), sample);
    EXPECT_EQ(ReadFileBytes(copies.iso8859), ToIso8859(sample));

    // Reading the records back gives the sample's lines.
    const std::string db = ReadFileBytes(copies.lingoPad);
    std::vector<std::string> records;
    for (std::size_t pos = kLingoPadHeaderBytes; pos + 2 <= db.size();) {
        // Without the unsigned casts, a length byte of 0x80 or more would be negative where char
        // is signed.
        const std::size_t length =
            static_cast<unsigned char>(db[pos]) + 256 * static_cast<unsigned char>(db[pos + 1]);
        records.push_back(db.substr(pos + 2, length));
        pos += 2 + length;
    }
    // This holds as long as the sample uses plain LF, because ToLingoPad drops a CR that Lines
    // would keep.
    EXPECT_EQ(records, Lines(sample));
}

}  // namespace
}  // namespace wf::test
