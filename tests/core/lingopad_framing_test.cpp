#include "core/lingopad_framing.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/shared_buffers.h"
#include "platform/system/state_reset.h"

namespace wf {
namespace {

std::string Frame(std::int32_t& carry, const std::string& block) {
    std::memcpy(BlockBuffer.data(), block.data(), block.size());
    carry = FrameLingoPadRecords(carry, static_cast<std::int32_t>(block.size()));
    return std::string(reinterpret_cast<const char*>(BlockBuffer.data()), block.size());
}

TEST(LingoPadFramingTest, PrefixesBecomeCrLf) {
    ResetProgramStateForTests();
    std::int32_t carry = kLingoPadFirstCarry;
    // Records "abc", "" and "x"; the next prefix starts the next block.
    EXPECT_EQ(Frame(carry, std::string("\x03\x00"
                                       "abc\x00\x00\x01\x00x",
                                       10)),
              "\r\nabc\r\n\r\nx");
    EXPECT_EQ(carry, 1);
    EXPECT_EQ(Frame(carry, std::string("\x02\x00yz", 4)), "\r\nyz");
    EXPECT_EQ(carry, 1);
}

TEST(LingoPadFramingTest, PrefixSplitAtTheLastByteOfABlock) {
    ResetProgramStateForTests();
    std::int32_t carry = kLingoPadFirstCarry;
    EXPECT_EQ(Frame(carry, std::string("\x02\x00"
                                       "ab\x07",
                                       5)),
              "\r\nab\r");
    EXPECT_EQ(carry, -7);  // the low byte, already replaced
    // Length 7 + 256 * 1 = 263: the next prefix lies 263 bytes after byte 0.
    EXPECT_EQ(Frame(carry, std::string("\x01"
                                       "abc",
                                       4)),
              "\nabc");
    EXPECT_EQ(carry, 265 - 4);
}

TEST(LingoPadFramingTest, SplitPrefixWithALowByteOfZero) {
    ResetProgramStateForTests();
    std::int32_t carry = kLingoPadFirstCarry;
    EXPECT_EQ(Frame(carry, std::string("\x00\x00\x00", 3)), "\r\n\r");
    EXPECT_EQ(carry, 0);
    EXPECT_EQ(Frame(carry, std::string("\x00\x01\x00", 3)), "\n\r\n");
    // An empty record, then a record of 1 byte that is the next block's byte
    // 0; the prefix after it lies at bytes 1 and 2 of that block.
    EXPECT_EQ(carry, 2);
}

TEST(LingoPadFramingTest, PrefixInTheNextBlock) {
    ResetProgramStateForTests();
    std::int32_t carry = kLingoPadFirstCarry;
    // A record of 300 bytes that runs far past the block.
    EXPECT_EQ(Frame(carry, std::string("\x2C\x01"
                                       "ab",
                                       4)),
              "\r\nab");
    EXPECT_EQ(carry, 1 + 300 + 2 - 4);
    EXPECT_EQ(Frame(carry, std::string(10, 'c')), std::string(10, 'c'));
    EXPECT_EQ(carry, 1 + 300 + 2 - 14);
}

}  // namespace
}  // namespace wf
