/*
 * Checks that the executable path comes back as a terminated UTF-16 string along with its length,
 * and that a path set for tests replaces the real one.
 */
#include "platform/system/executable_path.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>

#include "platform/system/state_reset.h"
#include "tests/support/temp_dir.h"

namespace wf {
namespace {

class ExecutablePathTest : public testing::Test {
  protected:
    void TearDown() override { ResetProgramStateForTests(); }
};

TEST_F(ExecutablePathTest, ReportsTheRunningTestBinary) {
    std::array<char16_t, 1024> path{};
    const std::size_t length = GetExecutablePath(path.data(), path.size());
    ASSERT_GT(length, 0u);
    const std::filesystem::path native = test::ToUtf8(path.data());
    EXPECT_TRUE(native.is_absolute());
    EXPECT_EQ(native.filename(), "platform_base_tests");
    EXPECT_EQ(GetExecutablePath(path.data(), length), 0u);  // no room for the terminator
}

TEST_F(ExecutablePathTest, TestHookReplacesThePath) {
    SetExecutablePathForTests(u"/opt/w\u00F6rter/wordferret");
    std::array<char16_t, 64> path{};
    EXPECT_EQ(GetExecutablePath(path.data(), path.size()), 22u);
    EXPECT_EQ(std::u16string(path.data()), u"/opt/w\u00F6rter/wordferret");
}

}  // namespace
}  // namespace wf
