/*
 * Checks a printf-like formatter for narrow and wide buffers: the text it writes, the count it
 * returns, and what happens when arguments do not fit or room runs out. The room includes the
 * terminating zero. Text that is too long is cut, still terminated, and reported as -1.
 */
#include "platform/text/formatting.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>

namespace wf {
namespace {

TEST(FormatText, FormatsNumbersAndTexts) {
    std::array<char, 64> out{};
    EXPECT_EQ(FormatText(out.data(), out.size(), "Searching: %d hits of %d", 3, 1024), 25);
    EXPECT_STREQ(out.data(), "Searching: 3 hits of 1024");
    FormatText(out.data(), out.size(), "[%d|%d|%d]", 0, -42,
               std::numeric_limits<std::int32_t>::min());
    EXPECT_STREQ(out.data(), "[0|-42|-2147483648]");
    FormatText(out.data(), out.size(), "%s=%d%%", "MaxHits", 100);
    EXPECT_STREQ(out.data(), "MaxHits=100%");
}

TEST(FormatText, MissingOrMismatchedArgumentsWriteNothing) {
    std::array<char, 32> out{};
    // Neither %d nor %s gets a fitting argument, so both vanish, while %x is copied as it stands.
    FormatText(out.data(), out.size(), "a%db%sc%x", u"wide");
    EXPECT_STREQ(out.data(), "abc%x");
}

TEST(FormatText, NeverWritesPastTheRoom) {
    std::array<char, 8> out{};
    out.fill('#');
    // Room for 5 holds four digits and the terminator; 6 is the least that 12345 needs.
    EXPECT_EQ(FormatText(out.data(), 5, "%d", 12345), -1);
    EXPECT_STREQ(out.data(), "1234");
    EXPECT_EQ(out[5], '#');
    EXPECT_EQ(FormatText(out.data(), 6, "%d", 12345), 5);
    EXPECT_STREQ(out.data(), "12345");
    out.fill('#');
    // With no room at all, not even a terminator may be written.
    EXPECT_EQ(FormatText(out.data(), 0, "x"), -1);
    EXPECT_EQ(out[0], '#');
}

TEST(FormatWide, FormatsIntoWideBuffers) {
    std::array<char16_t, 64> out{};
    EXPECT_GT(FormatWide(out.data(), out.size(), u"Suche beendet: %d Treffer von %d (%s)", 7, 2049,
                         u"\u00E4"),
              0);
    EXPECT_EQ(std::u16string(out.data()), u"Suche beendet: 7 Treffer von 2049 (\u00E4)");
    EXPECT_EQ(FormatWide(out.data(), 3, u"%d", 100), -1);
    EXPECT_EQ(std::u16string(out.data()), u"10");
}

}  // namespace
}  // namespace wf
