/*
 * Runs the file and folder calls on real entries in a temporary folder: deleting, moving,
 * replacing, creating temporary files, querying, setting modes, resolving links and creating
 * folders. Files are prepared, and most results checked, through std::filesystem and the test
 * helpers, so a wrong answer of the tested calls cannot hide itself. Failures get as much
 * attention as successes: after a refused call the tests often check that the files are as they
 * were. Faults are set in a global that the fixture's reset clears up after each test.
 */
#include "platform/files/file_system.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

#include "platform/files/file_faults.h"
#include "platform/system/state_reset.h"
#include "tests/support/temp_dir.h"

namespace wf {
namespace {

namespace fs = std::filesystem;

class FileSystemTest : public testing::Test {
  protected:
    void TearDown() override { ResetProgramStateForTests(); }
    // Names are relative to the test's folder. The string is returned by value, so the pointer
    // from Wide(...).c_str() is valid only until the end of the full expression that contains the
    // call.
    std::u16string Wide(std::string_view name) const { return test::WidePath(dir_ / name); }
    test::TempDir dir_;
};

TEST_F(FileSystemTest, DeletesFiles) {
    test::WriteFileBytes(dir_ / "a", "x");
    EXPECT_TRUE(DeleteFile(Wide("a").c_str()));
    EXPECT_FALSE(fs::exists(dir_ / "a"));
    // The file is gone by now, and deleting a missing file counts as a failure.
    EXPECT_FALSE(DeleteFile(Wide("a").c_str()));
}

TEST_F(FileSystemTest, MovesOnlyOntoAFreeName) {
    test::WriteFileBytes(dir_ / "from", "new");
    test::WriteFileBytes(dir_ / "taken", "old");
    // The name is taken, so the move must fail and leave the old contents; ReplaceFile is the call
    // that overwrites.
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
    const std::u16string folder = test::WidePath(dir_.Path());
    ASSERT_TRUE(CreateTemporaryFile(folder.c_str(), u"tmp", first.data(), first.size()));
    // Same folder and prefix as before. The first file already exists on disk, so the second call
    // has to find another name.
    ASSERT_TRUE(CreateTemporaryFile(folder.c_str(), u"tmp", second.data(), second.size()));
    const fs::path a = test::ToUtf8(first.data());
    const fs::path b = test::ToUtf8(second.data());
    EXPECT_NE(a, b);
    for (const fs::path& p : {a, b}) {
        EXPECT_EQ(p.parent_path(), dir_.Path());
        // Searching backwards from position 0 can match only at the start, so 0 means that the
        // name begins with the prefix.
        EXPECT_EQ(p.filename().string().rfind("tmp", 0), 0u);
        EXPECT_TRUE(fs::is_regular_file(p));
        EXPECT_EQ(fs::file_size(p), 0u);
    }
}

TEST_F(FileSystemTest, TemporaryFileFailures) {
    std::array<char16_t, 1024> path{};
    const std::u16string folder = test::WidePath(dir_.Path());
    EXPECT_FALSE(CreateTemporaryFile(Wide("missing").c_str(), u"tmp", path.data(), path.size()));
    // A prefix with a separator would lead out of the given folder and is refused.
    EXPECT_FALSE(CreateTemporaryFile(folder.c_str(), u"../tmp", path.data(), path.size()));
    // Too little room for the name: nothing may be left behind.
    EXPECT_FALSE(CreateTemporaryFile(folder.c_str(), u"tmp", path.data(), 4));
    // Covers the failed calls above together: none may leave a file in the folder, not even the
    // one whose name did not fit into 4 units.
    EXPECT_TRUE(fs::is_empty(dir_.Path()));
}

TEST_F(FileSystemTest, ReplacesAnExistingFileInOneStep) {
    test::WriteFileBytes(dir_ / "new", "new");
    test::WriteFileBytes(dir_ / "old", "old");
    // Unlike MoveFile, this takes over a name in use: the old contents go and the source name
    // disappears.
    EXPECT_TRUE(ReplaceFile(Wide("new").c_str(), Wide("old").c_str()));
    EXPECT_FALSE(fs::exists(dir_ / "new"));
    EXPECT_EQ(test::ReadFileBytes(dir_ / "old"), "new");
    // Onto a free name it is a plain rename; from nothing it fails.
    EXPECT_TRUE(ReplaceFile(Wide("old").c_str(), Wide("other").c_str()));
    EXPECT_EQ(test::ReadFileBytes(dir_ / "other"), "new");
    // The source was renamed away just before, so this fails, and the target must keep its
    // contents.
    EXPECT_FALSE(ReplaceFile(Wide("old").c_str(), Wide("other").c_str()));
    EXPECT_EQ(test::ReadFileBytes(dir_ / "other"), "new");
}

TEST_F(FileSystemTest, QueriesWhatStandsAtAName) {
    test::WriteFileBytes(dir_ / "file", "x");
    // Set explicitly, because the mode of a new file depends on the umask of the process running
    // the tests.
    fs::permissions(dir_ / "file", fs::perms(0640));
    fs::create_symlink(dir_ / "file", dir_ / "link");
    // The target is never created. Queries follow links, so this one counts as missing, while
    // "link" reports the 0640 of the file behind it.
    fs::create_symlink(dir_ / "nothing", dir_ / "dangling");
    struct Case {
        const char* name;
        FileState state;
        std::uint32_t mode;
    };
    const Case cases[] = {
        {"file", FileState::Present, 0640},       {"link", FileState::Present, 0640},
        {"dangling", FileState::Missing, 0},      {"missing", FileState::Missing, 0},
        {"missing/below", FileState::Missing, 0},
    };
    for (const Case& c : cases) {
        // Starts at 0 for each case, which is also the value expected when nothing is found.
        std::uint32_t mode = 0;
        EXPECT_EQ(QueryFile(Wide(c.name).c_str(), &mode), c.state) << c.name;
        EXPECT_EQ(mode, c.mode) << c.name;
    }
    // Below a file there can be nothing, but the answer is not "missing".
    EXPECT_EQ(QueryFile(Wide("file/below").c_str(), nullptr), FileState::Unknown);
}

TEST_F(FileSystemTest, SetsPermissionBits) {
    test::WriteFileBytes(dir_ / "file", "x");
    // Read access for others but none for the group is unusual for a new file, so the check below
    // cannot pass by chance.
    EXPECT_TRUE(SetFileMode(Wide("file").c_str(), 0604));
    EXPECT_EQ(fs::status(dir_ / "file").permissions(), fs::perms(0604));
    EXPECT_FALSE(SetFileMode(Wide("missing").c_str(), 0604));
}

TEST_F(FileSystemTest, ResolvesLinksToTheRealFile) {
    fs::create_directory(dir_ / "real");
    test::WriteFileBytes(dir_ / "real" / "file", "x");
    // The target is relative and counts from the folder of the link, not from the current
    // directory of the process.
    fs::create_symlink(fs::path("real") / "file", dir_ / "link");
    // A link to a link: resolving "link2" takes two steps, first to "link" and then to real/file.
    fs::create_symlink(dir_ / "link", dir_ / "link2");
    std::array<char16_t, 1024> resolved{};
    // The temporary folder may itself be reached through a link, so the expected path is made
    // canonical too.
    const std::u16string expected = test::WidePath(fs::canonical(dir_ / "real" / "file"));
    for (const char* name : {"link2", "link", "real/file", "real/../link"}) {
        ASSERT_TRUE(ResolveFilePath(Wide(name).c_str(), resolved.data(), resolved.size())) << name;
        EXPECT_EQ(std::u16string(resolved.data()), expected) << name;
    }
    EXPECT_FALSE(ResolveFilePath(Wide("missing").c_str(), resolved.data(), resolved.size()));
    EXPECT_FALSE(ResolveFilePath(Wide("link").c_str(), resolved.data(), 4));
}

TEST_F(FileSystemTest, FaultHooksMakeServicesFail) {
    test::WriteFileBytes(dir_ / "a", "x");
    std::array<char16_t, 1024> path{};
    // One set for the whole test. None of its flags names ResolveFilePath, yet that call must fail
    // under it as well.
    FailingFileServices = kFailDelete | kFailMove | kFailCreateTemporary | kFailReplace |
                          kFailQueryFile | kFailSetMode;
    EXPECT_FALSE(DeleteFile(Wide("a").c_str()));
    EXPECT_FALSE(ReplaceFile(Wide("a").c_str(), Wide("b").c_str()));
    EXPECT_EQ(QueryFile(Wide("a").c_str(), nullptr), FileState::Unknown);
    EXPECT_FALSE(SetFileMode(Wide("a").c_str(), 0600));
    EXPECT_FALSE(ResolveFilePath(Wide("a").c_str(), path.data(), path.size()));
    EXPECT_FALSE(MoveFile(Wide("a").c_str(), Wide("b").c_str()));
    EXPECT_FALSE(
        CreateTemporaryFile(test::WidePath(dir_.Path()).c_str(), u"tmp", path.data(), path.size()));
    // std::filesystem does not go through the fault hooks, so it shows the true state: "a" was
    // neither deleted nor moved.
    EXPECT_TRUE(fs::exists(dir_ / "a"));
    EXPECT_FALSE(fs::exists(dir_ / "b"));
}

TEST_F(FileSystemTest, CreatesMissingFoldersPrivateAndLeavesExistingOnesAlone) {
    fs::create_directory(dir_ / "shared");
    // A mode other than the 0700 of new folders, so that a change to the existing folder would be
    // seen.
    fs::permissions(dir_ / "shared", fs::perms(0755));
    const std::u16string nested = Wide("shared/config/wordferret");
    EXPECT_FALSE(FolderExists(nested.c_str()));
    // Two levels are missing here, and each must be created with 0700, not just the last one.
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
    // Here the file stands in the middle of the path, while in the call before it stands at the
    // end; both must fail.
    EXPECT_FALSE(CreatePrivateFolders(Wide("file/below").c_str()));
    EXPECT_FALSE(CreatePrivateFolders(u""));
}

}  // namespace
}  // namespace wf
