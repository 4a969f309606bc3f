/*
 * Checks how settings text gets from a file into the block buffer as UTF-8, and how the flag word
 * takes part. The flags go in and come out: the loader sets or clears the UTF-8 bit, and for very
 * short files the incoming bit decides. Most tests go through Load, which writes a file, reads it
 * back and returns the buffer's filled part. The others open the stream themselves, to make
 * reading fail or to look at the file position.
 */
#include "settings/text_loading.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/search_options.h"
#include "core/shared_buffers.h"
#include "platform/files/file_faults.h"
#include "tests/settings/settings_test_support.h"

namespace wf {
namespace {

class TextLoadingTest : public test::SettingsTest {
  protected:
    // Writes `bytes` to a file and loads it with the flag word `flags`.
    std::string Load(const std::string& bytes, std::uint32_t& flags) {
        test::WriteFileBytes(dir_ / "settings.ini", bytes);
        ByteStream file;
        // An ASSERT macro can't be used here because the function returns a value, so a failed
        // open is recorded and the code runs on.
        EXPECT_TRUE(file.Open(test::WidePath(dir_ / "settings.ini").c_str(), OpenMode::Read));
        const std::size_t count = LoadTextFile(file, flags);
        return std::string(reinterpret_cast<const char*>(BlockBuffer.data()), count);
    }
};

TEST_F(TextLoadingTest, MarkerInAnyCaseLoadsUtf8ByteForByte) {
    for (const std::string marker : {"#!UTF-8", "#!utf-8", "#!Utf-8"}) {
        const std::string text = marker + "\r\n[W\xC3\xB6rter]\nDataBase=\xE2\x82\xAC.txt\n";
        // An unrelated bit is set beforehand to show that loading leaves it alone.
        std::uint32_t flags = kOpenDialog;
        EXPECT_EQ(Load(text, flags), text);
        EXPECT_EQ(flags, kOpenDialog | kSettingsUtf8);
    }
}

TEST_F(TextLoadingTest, ByteOrderMarkIsSkippedAndNotLoaded) {
    std::uint32_t flags = 0;
    EXPECT_EQ(Load("\xEF\xBB\xBF#!UTF-8\n[a]\n", flags), "#!UTF-8\n[a]\n");
    EXPECT_EQ(flags, kSettingsUtf8);
}

TEST_F(TextLoadingTest, WithoutMarkerIso8859IsConvertedAndTheBitCleared) {
    std::uint32_t flags = kSettingsUtf8 | kCaseSensitive;
    // Each byte from 0x80 up becomes two: E4 turns into C3 A4, A3 into C2 A3 and FF into C3 BF.
    EXPECT_EQ(Load("[K\xE4se]\nStartMessage=\xA3 \xFF\n", flags),
              "[K\xC3\xA4se]\nStartMessage=\xC2\xA3 \xC3\xBF\n");
    EXPECT_EQ(flags, kCaseSensitive);
}

// Three bytes are too few to hold the marker, so the caller's bit stands and decides whether E4 is
// converted.
TEST_F(TextLoadingTest, ShortFilesKeepTheMarkerBit) {
    std::uint32_t flags = kSettingsUtf8;
    EXPECT_EQ(Load("ab\xE4", flags), "ab\xE4");  // taken as UTF-8: no conversion
    EXPECT_EQ(flags, kSettingsUtf8);
    flags = 0;
    EXPECT_EQ(Load("ab\xE4", flags), "ab\xC3\xA4");
    EXPECT_EQ(flags, 0u);
    flags = kSettingsUtf8;
    EXPECT_EQ(Load("ab", flags), "");  // the byte-order-mark probe consumes it
    EXPECT_EQ(flags, kSettingsUtf8);
}

TEST_F(TextLoadingTest, LargeFileLoadsExactlyItsFirst64KiB) {
    std::string text = "#!UTF-8\n";
    while (text.size() < 70000) {
        // The current size goes into each block name, so the names differ and a lost or repeated
        // piece would show up in the comparison.
        text += "[Block " + std::to_string(text.size()) + "]\nMaxHits=5\n";
    }
    std::uint32_t flags = 0;
    const std::string loaded = Load(text, flags);
    EXPECT_EQ(loaded.size(), kBlockBufferSize);
    EXPECT_EQ(loaded, text.substr(0, kBlockBufferSize));
    EXPECT_EQ(flags, kSettingsUtf8);

    // The same without the marker goes through the conversion piece by piece.
    const std::string plain = text.substr(8);
    // Cutting 8 characters removes the marker line and still leaves at least 69992 bytes. They are
    // all ASCII, so conversion keeps them as they are. The bit starts out set to show that it gets
    // cleared.
    flags = kSettingsUtf8;
    EXPECT_EQ(Load(plain, flags), plain.substr(0, kBlockBufferSize));
    EXPECT_EQ(flags, 0u);
}

TEST_F(TextLoadingTest, LatePieceTooLargeForTheRoomStaysIso8859) {
    // 63 pieces of ASCII, then a piece whose UTF-8 form would need 2048 bytes.
    const std::string text = std::string(kLoadContinueLimit, 'a') + std::string(1024, '\xE4');
    std::uint32_t flags = 0;
    const std::string loaded = Load(text, flags);
    // The last 1024 bytes come back as single E4 bytes, not as C3 A4 pairs, and the UTF-8 bit
    // stays clear.
    EXPECT_EQ(loaded, text);
    EXPECT_EQ(flags, 0u);
}

TEST_F(TextLoadingTest, ReadErrorEndsLoading) {
    test::WriteFileBytes(dir_ / "settings.ini", "[a]\nMaxHits=5\n");
    ByteStream file;
    ASSERT_TRUE(file.Open(test::WidePath(dir_ / "settings.ini").c_str(), OpenMode::Read));
    // The fault is switched on after the file is open, so that it hits the read and not the write
    // or the open.
    FailingFileServices = kFailRead;
    std::uint32_t flags = kSettingsUtf8;
    EXPECT_EQ(LoadTextFile(file, flags), 0u);
    EXPECT_EQ(flags, kSettingsUtf8);
}

TEST_F(TextLoadingTest, SkipByteOrderMarkRepositionsOrConsumes) {
    std::array<std::uint8_t, 3> buffer{};
    ByteStream file;
    test::WriteFileBytes(dir_ / "two", "ab");
    ASSERT_TRUE(file.Open(test::WidePath(dir_ / "two").c_str(), OpenMode::Read));
    // Too short for a mark: the result is 0 but both bytes are used up, which is why loading "ab"
    // gives an empty text. The four-byte file below is put back to position 0 instead, and a real
    // mark returns 1 with the position after its three bytes.
    EXPECT_EQ(SkipByteOrderMark(file, buffer.data()), 0);
    EXPECT_EQ(file.Read(buffer.data(), 1), 0u);
    EXPECT_TRUE(file.AtEnd());

    test::WriteFileBytes(dir_ / "other", "xyz!");
    ASSERT_TRUE(file.Open(test::WidePath(dir_ / "other").c_str(), OpenMode::Read));
    EXPECT_EQ(SkipByteOrderMark(file, buffer.data()), 0);
    EXPECT_EQ(file.Tell(), 0);

    test::WriteFileBytes(dir_ / "bom", "\xEF\xBB\xBFq");
    ASSERT_TRUE(file.Open(test::WidePath(dir_ / "bom").c_str(), OpenMode::Read));
    EXPECT_EQ(SkipByteOrderMark(file, buffer.data()), 1);
    EXPECT_EQ(file.Tell(), 3);
}

}  // namespace
}  // namespace wf
