// Hostile settings files: the start-up read must end with a profile inside
// its ranges, whatever the file holds.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "core/search_options.h"
#include "core/shared_buffers.h"
#include "platform/text/utf_conversion.h"
#include "settings/active_profile.h"
#include "settings/program_paths.h"
#include "tests/settings/settings_test_support.h"

namespace wf {
namespace {

// Each test goes through ReadFile, which writes the bytes, runs the start-up read and applies the
// range check. A test adds expectations of its own where the outcome is known.
class MalformedSettingsTest : public test::SettingsTest {
  protected:
    void ReadFile(const std::string& bytes) {
        test::WriteFileBytes(dir_ / "wordferret.ini", bytes);
        InitSettings(u"");
        ExpectProfileInRange();
    }

    static void ExpectProfileInRange() {
        EXPECT_GE(MaxHits, kMinMaxHits);
        EXPECT_LE(MaxHits, kMaxMaxHits);
        // kPlatformFontSize is accepted separately because it is what remains when no block
        // supplies a size, and it need not lie between the two limits.
        EXPECT_TRUE(FontSize == kPlatformFontSize ||
                    (FontSize >= kMinFontSize && FontSize <= kMaxFontSize));
        EXPECT_EQ(
            ProfileFlags & ~(kGermanUi | kReverseOutput | kIso8859Dictionary | kLingoPadDictionary),
            0u);
        EXPECT_LT(AppFlags & kSearchDirectionMask, std::uint32_t{kDirectionCount});
        EXPECT_EQ(AppFlags & kModalGuard, 0u);
        EXPECT_EQ(AppFlags >> 13, 0u);
        // Strictly below the capacity, which leaves one unit for the terminating zero.
        EXPECT_LT(WideLength(DictionaryPath.data()), kMaxPathUnits);
        EXPECT_LT(WideLength(StatusText.data()), StatusText.size());
    }

    static std::string RandomBytes(std::mt19937& random, std::size_t count) {
        std::string bytes(count, '\0');
        for (char& c : bytes) {
            c = static_cast<char>(random() & 0xFF);
        }
        return bytes;
    }
};

TEST_F(MalformedSettingsTest, TwoMegabyteFile) {
    std::string text = "#!UTF-8\n";
    while (text.size() < 2 * 1024 * 1024) {
        text += "[Block]\nMaxHits=12\nStartMessage=" + std::string(100, 'm') + "\n";
    }
    ReadFile(text);
    EXPECT_EQ(MaxHits, 12);
}

TEST_F(MalformedSettingsTest, HundredThousandByteLines) {
    ReadFile("[a]\nStartMessage=" + std::string(100000, 'z') + "\nMaxHits=3\n");
    EXPECT_EQ(MaxHits, 99);  // the long line ends the parse
    // MaxHits stands before the long line here and is kept as 4; in the file above it came after
    // that line and stayed at 99.
    ReadFile("#!UTF-8\n[a]\nMaxHits=4\nDataBase=" + std::string(100000, '\xC3') + "\n");
    EXPECT_EQ(MaxHits, 4);
    ReadFile("[" + std::string(100000, ']') + "\n");
}

TEST_F(MalformedSettingsTest, InvalidUtf8AfterTheMarker) {
    // C3 28 is a lead byte without its continuation, and ED A0 80 encodes a surrogate; neither is
    // valid UTF-8. Unlike an overlong line, this one does not end the parse, so the MaxHits after
    // it still counts.
    ReadFile("#!UTF-8\n[\xFF\xFE]\nStartMessage=\xC3\x28\xED\xA0\x80\nMaxHits=5\n");
    EXPECT_EQ(MaxHits, 5);
    EXPECT_EQ(StatusText[0], 0xC3);  // short invalid line read as ISO-8859-1
}

TEST_F(MalformedSettingsTest, BinaryGarbage) {
    // The fixed seed makes a failing round repeatable.
    std::mt19937 random(20240611);
    for (int round = 0; round < 40; ++round) {
        // Sizes run from 1 to 70000 bytes, so some files can exceed 65536.
        std::string bytes = RandomBytes(random, 1 + random() % 70000);
        if (round % 2 == 0) {
            // Keep some structure so that the key and header paths are reached.
            bytes = "#!UTF-8\n[x]\nMaxHits=" + bytes + "\n[y]\nFontSize=\xF0\n" + bytes;
        }
        ReadFile(bytes);
    }
}

}  // namespace
}  // namespace wf
