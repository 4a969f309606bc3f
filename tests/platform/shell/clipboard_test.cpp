/*
 * Takes text through the clipboard's open, empty, set and close sequence and checks what is
 * refused outside it. SetUp resets the program state first, so a test starts with no text left
 * from another. Text travels as a LocalAlloc block built by Block, and its ownership passes to the
 * clipboard only when SetClipboardData accepts it.
 */
#include "platform/shell/clipboard.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/system/state_reset.h"

namespace wf {
namespace {

void* Block(const std::u16string& text) {
    // The size counts the terminating zero too, so u"x" takes (1 + 1) * 2 = 4 bytes. The reading
    // test depends on that zero to find the end of the text.
    auto* block = static_cast<char16_t*>(LocalAlloc(LMEM_FIXED, (text.size() + 1) * 2));
    std::memcpy(block, text.c_str(), (text.size() + 1) * 2);
    return block;
}

class ClipboardTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetProgramStateForTests(); }
};

TEST_F(ClipboardTest, SetThenGetUnicodeText) {
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_UNICODETEXT));
    ASSERT_TRUE(OpenClipboard({}));
    EXPECT_FALSE(OpenClipboard({}));  // one holder at a time
    ASSERT_TRUE(EmptyClipboard());
    void* block = Block(u"Haus\r\nhouse");
    EXPECT_EQ(SetClipboardData(CF_UNICODETEXT, block), block);  // now owned by the clipboard
    ASSERT_TRUE(CloseClipboard());
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_UNICODETEXT));
    ASSERT_TRUE(OpenClipboard({}));
    const auto* text = static_cast<const char16_t*>(GetClipboardData(CF_UNICODETEXT));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(std::u16string(text), u"Haus\r\nhouse");
    EXPECT_EQ(GetClipboardData(1), nullptr);  // only Unicode text
    EmptyClipboard();
    EXPECT_EQ(GetClipboardData(CF_UNICODETEXT), nullptr);
    CloseClipboard();
}

TEST_F(ClipboardTest, ClosedClipboardRefusesChanges) {
    void* block = Block(u"x");
    EXPECT_FALSE(EmptyClipboard());
    EXPECT_EQ(SetClipboardData(CF_UNICODETEXT, block), nullptr);
    EXPECT_EQ(GetClipboardData(CF_UNICODETEXT), nullptr);
    LocalFree(block);  // still ours after a refusal
}

}  // namespace
}  // namespace wf
