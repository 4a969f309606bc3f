/*
 * Checks the conversion between single bytes and UTF-16 units, where values from 0 to 255 stay the
 * same in both directions. Larger units lose their high byte when narrowed, and FitsLatin1 tells
 * beforehand whether that would happen.
 */
#include "platform/text/latin1.h"

#include <gtest/gtest.h>

#include <array>

namespace wf {
namespace {

TEST(Latin1, WidensAndNarrowsEveryByte) {
    std::array<std::uint8_t, 256> bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<std::uint8_t>(i);
    }
    std::array<char16_t, 256> wide{};
    WidenLatin1(bytes.data(), bytes.size(), wide.data());
    for (std::size_t i = 0; i < wide.size(); ++i) {
        ASSERT_EQ(wide[i], static_cast<char16_t>(i));
    }
    EXPECT_TRUE(FitsLatin1(wide.data(), wide.size()));
    std::array<std::uint8_t, 256> back{};
    NarrowLatin1(wide.data(), wide.size(), back.data());
    EXPECT_EQ(back, bytes);
}

TEST(Latin1, NarrowingKeepsTheLowByteOfWiderCharacters) {
    const char16_t text[] = {u'\u20AC', u'\u0151'};
    std::array<std::uint8_t, 2> bytes{};
    NarrowLatin1(text, 2, bytes.data());
    // 0x20AC keeps 0xAC and 0x0151 keeps 0x51, which is the letter Q, so the result alone does not
    // show the loss.
    EXPECT_EQ(bytes[0], 0xAC);
    EXPECT_EQ(bytes[1], 0x51);
    EXPECT_FALSE(FitsLatin1(text, 2));
    EXPECT_FALSE(FitsLatin1(text + 1, 1));
}

}  // namespace
}  // namespace wf
