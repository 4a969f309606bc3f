#include "platform/files/file_system.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

#include "platform/files/file_faults.h"
#include "tests/support/temp_dir.h"

namespace wf {
namespace {

namespace fs = std::filesystem;

class FileSystemTest : public testing::Test {
  protected:
    void TearDown() override { ResetFilesStateForTests(); }
    std::u16string Wide(std::string_view name) const { return test::WidePath(dir_ / name); }
    test::TempDir dir_;
};

TEST_F(FileSystemTest, DeletesFiles) {
    test::WriteFileBytes(dir_ / "a", "x");
    EXPECT_TRUE(DeleteFile(Wide("a").c_str()));
    EXPECT_FALSE(fs::exists(dir_ / "a"));
    EXPECT_FALSE(DeleteFile(Wide("a").c_str()));
}

TEST_F(FileSystemTest, MovesOnlyOntoAFreeName) {
    test::WriteFileBytes(dir_ / "from", "new");
    test::WriteFileBytes(dir_ / "taken", "old");
    EXPECT_FALSE(MoveFile(Wide("from").c_str(), Wide("taken").c_str()));
    EXPECT_EQ(test::ReadFileBytes(dir_ / "taken"), "old");
    EXPECT_TRUE(MoveFile(Wide("from").c_str(), Wide("to").c_str()));
    EXPECT_FALSE(fs::exists(dir_ / "from"));
    EXPECT_EQ(test::ReadFileBytes(dir_ / "to"), "new");
    EXPECT_FALSE(MoveFile(Wide("from").c_str(), Wide("again").c_str()));
}

TEST_F(FileSystemTest, CreatesUniqueEmptyTemporaryFilesWithThePrefix) {
    std::array<char16_t, 1024> first{};
    std::array<char16_t, 1024> second{};
    const std::u16string folder = test::WidePath(dir_.path());
    ASSERT_TRUE(CreateTemporaryFile(folder.c_str(), u"tmp", first.data(), first.size()));
    ASSERT_TRUE(CreateTemporaryFile(folder.c_str(), u"tmp", second.data(), second.size()));
    const fs::path a = test::ToUtf8(first.data());
    const fs::path b = test::ToUtf8(second.data());
    EXPECT_NE(a, b);
    for (const fs::path& p : {a, b}) {
        EXPECT_EQ(p.parent_path(), dir_.path());
        EXPECT_EQ(p.filename().string().rfind("tmp", 0), 0u);
        EXPECT_TRUE(fs::is_regular_file(p));
        EXPECT_EQ(fs::file_size(p), 0u);
    }
}

TEST_F(FileSystemTest, TemporaryFileFailures) {
    std::array<char16_t, 1024> path{};
    const std::u16string folder = test::WidePath(dir_.path());
    EXPECT_FALSE(CreateTemporaryFile(Wide("missing").c_str(), u"tmp", path.data(), path.size()));
    EXPECT_FALSE(CreateTemporaryFile(folder.c_str(), u"../tmp", path.data(), path.size()));
    // Too little room for the name: nothing may be left behind.
    EXPECT_FALSE(CreateTemporaryFile(folder.c_str(), u"tmp", path.data(), 4));
    EXPECT_TRUE(fs::is_empty(dir_.path()));
}

TEST_F(FileSystemTest, FaultHooksMakeServicesFail) {
    test::WriteFileBytes(dir_ / "a", "x");
    std::array<char16_t, 1024> path{};
    FailingFileServices = kFailDelete | kFailMove | kFailCreateTemporary;
    EXPECT_FALSE(DeleteFile(Wide("a").c_str()));
    EXPECT_FALSE(MoveFile(Wide("a").c_str(), Wide("b").c_str()));
    EXPECT_FALSE(
        CreateTemporaryFile(test::WidePath(dir_.path()).c_str(), u"tmp", path.data(), path.size()));
    EXPECT_TRUE(fs::exists(dir_ / "a"));
    EXPECT_FALSE(fs::exists(dir_ / "b"));
}

TEST_F(FileSystemTest, CreatesMissingFoldersPrivateAndLeavesExistingOnesAlone) {
    fs::create_directory(dir_ / "shared");
    fs::permissions(dir_ / "shared", fs::perms(0755));
    const std::u16string nested = Wide("shared/config/wordferret");
    EXPECT_FALSE(FolderExists(nested.c_str()));
    ASSERT_TRUE(CreatePrivateFolders(nested.c_str()));
    EXPECT_TRUE(FolderExists(nested.c_str()));
    EXPECT_EQ(fs::status(dir_ / "shared").permissions(), fs::perms(0755));
    EXPECT_EQ(fs::status(dir_ / "shared/config").permissions(), fs::perms(0700));
    EXPECT_EQ(fs::status(dir_ / "shared/config/wordferret").permissions(), fs::perms(0700));
    EXPECT_TRUE(CreatePrivateFolders(nested.c_str()));  // all there already
}

TEST_F(FileSystemTest, FolderCreationFailsWhereAFileStands) {
    test::WriteFileBytes(dir_ / "file", "x");
    EXPECT_FALSE(FolderExists(Wide("file").c_str()));
    EXPECT_FALSE(CreatePrivateFolders(Wide("file").c_str()));
    EXPECT_FALSE(CreatePrivateFolders(Wide("file/below").c_str()));
    EXPECT_FALSE(CreatePrivateFolders(u""));
}

}  // namespace
}  // namespace wf
