// The files wordferret-search writes besides the settings: appends and
// exports that fail whole on a file system that fills up, exports that
// would destroy the files the program uses, a scratchpad that is a FIFO,
// and the scratchpad of a dictionary in a folder the user cannot write.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <future>
#include <string>
#include <vector>

#include "tests/support/process_runner.h"
#include "tests/support/temp_dir.h"
#include "tests/tools/tool_folder_fixture.h"

namespace wf {
namespace {

namespace fs = std::filesystem;

constexpr char kDictionary[] = "Haus {n} :: house\nMaus :: mouse\n";

class OutputFilesTest : public test::EnglishToolFolderTest {
  protected:
    void TearDown() override {
        if (!mounted_.empty()) {
            umount2(mounted_.c_str(), MNT_DETACH);
        }
    }

    // A file system of 64 KiB at `folder`; false when this process may not
    // mount one (not root, or no tmpfs here).
    bool MountSmallFileSystem(const fs::path& folder) {
        fs::create_directory(folder);
        if (mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k") != 0) {
            return false;
        }
        mounted_ = folder.string();
        return true;
    }

    // Fills the file system at `folder` to its last byte.
    static void Fill(const fs::path& folder) {
        const int filler = open((folder / "filler").c_str(), O_WRONLY | O_CREAT, 0600);
        const std::string block(4096, 'f');
        while (write(filler, block.data(), block.size()) > 0) {
        }
        while (write(filler, "f", 1) > 0) {
        }
        close(filler);
    }

    static std::vector<std::string> Names(const fs::path& folder) {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    test::ProcessResult RunBounded(const std::vector<std::string>& arguments, bool* ended) {
        auto run = std::async(std::launch::async, [this, arguments] { return Run(arguments); });
        *ended = run.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
        return *ended ? run.get() : test::ProcessResult{};
    }

  private:
    std::string mounted_;
};

// The line that does not fit is taken back: the scratchpad keeps its bytes,
// and the next append after space was freed is a line of its own.
TEST_F(OutputFilesTest, AnAppendOnAFullFileSystemLeavesTheScratchpadAsItWas) {
    const fs::path disk = dir_ / "disk";
    if (!MountSmallFileSystem(disk)) {
        GTEST_SKIP() << "no tmpfs can be mounted here (needs root)";
    }
    test::WriteFileBytes(disk / "de-en.txt", kDictionary);
    // Six bytes short of a page: the line's first bytes fit, the rest not.
    const std::string before = std::string(4090 - 16, 'x') + " :: ticket | to\r\n";
    test::WriteFileBytes(disk / "de-en_pad.txt", before);
    Fill(disk);
    const std::string dictionary = (disk / "de-en.txt").string();
    const test::ProcessResult failed =
        Run({"--dict", dictionary, "--append-to-scratchpad", "-m", "1", "Haus"});
    EXPECT_EQ(failed.exitStatus, 2);
    EXPECT_NE(failed.err.find("wordferret-search: writing the scratchpad " +
                              (disk / "de-en_pad.txt").string() +
                              " failed: No space left on device; it is as it was before\n"),
              std::string::npos)
        << failed.err;
    EXPECT_EQ(test::ReadFileBytes(disk / "de-en_pad.txt"), before);

    fs::remove(disk / "filler");
    ASSERT_EQ(Run({"--dict", dictionary, "--append-to-scratchpad", "Maus"}).exitStatus, 0);
    EXPECT_EQ(test::ReadFileBytes(disk / "de-en_pad.txt"), before + "Maus :: mouse\r\n");
}

// An export that does not fit leaves the previous export as it was and no
// temporary file.
TEST_F(OutputFilesTest, AnExportOnAFullFileSystemLeavesThePreviousFile) {
    const fs::path disk = dir_ / "disk";
    if (!MountSmallFileSystem(disk)) {
        GTEST_SKIP() << "no tmpfs can be mounted here (needs root)";
    }
    test::WriteFileBytes(dir_ / "de-en.txt", kDictionary);
    const std::string previous = "<html>" + std::string(20000, 'p') + "</html>\n";
    test::WriteFileBytes(disk / "prev.html", previous);
    Fill(disk);
    const test::ProcessResult result = Run({"--export-html", (disk / "prev.html").string(), "a"});
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_NE(result.err.find("No space left on device"), std::string::npos) << result.err;
    EXPECT_EQ(test::ReadFileBytes(disk / "prev.html"), previous);
    EXPECT_EQ(Names(disk), (std::vector<std::string>{"filler", "prev.html"}));
}

// An export is written beside its target and renamed into place: the old
// file's permission bits stay, and an export onto the dictionary, the
// settings file or the scratchpad being exported is refused.
TEST_F(OutputFilesTest, ExportsReplaceWholeAndNeverTheProgramsOwnFiles) {
    test::WriteFileBytes(dir_ / "de-en.txt", kDictionary);
    test::WriteFileBytes(dir_ / "old.csv", "old");
    fs::permissions(dir_ / "old.csv",
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    ASSERT_EQ(Run({"--export-csv", Folder() + "old.csv", "Haus"}).exitStatus, 0);
    EXPECT_EQ(test::ReadFileBytes(dir_ / "old.csv"), "\"Haus {n}\",\"house\"");
    EXPECT_EQ(fs::status(dir_ / "old.csv").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);

    test::WriteFileBytes(dir_ / "de-en_pad.txt", "Boot :: boat\r\n");
    test::WriteFileBytes(SettingsFile(), "[d]\r\nDataBase=de-en.txt\r\n");
    fs::create_symlink("de-en.txt", dir_ / "link.txt");
    struct Case {
        std::vector<std::string> arguments;
        std::string target;
    };
    const Case cases[] = {
        {{"--export-csv", Folder() + "de-en.txt", "Haus"}, "de-en.txt"},
        {{"--export-csv", Folder() + "link.txt", "Haus"}, "link.txt"},
        {{"--export-html", Folder() + "wordferret.ini", "Haus"}, "wordferret.ini"},
        {{"--scratchpad", "--export-csv", Folder() + "de-en_pad.txt"}, "de-en_pad.txt"},
    };
    for (const Case& c : cases) {
        const test::ProcessResult result = Run(c.arguments);
        EXPECT_EQ(result.exitStatus, 2) << c.target;
        EXPECT_NE(result.err.find("is the dictionary, the settings file or the scratchpad being "
                                  "exported; it is not overwritten"),
                  std::string::npos)
            << result.err;
    }
    EXPECT_EQ(test::ReadFileBytes(dir_ / "de-en.txt"), kDictionary);
    EXPECT_EQ(test::ReadFileBytes(SettingsFile()), "[d]\r\nDataBase=de-en.txt\r\n");
    EXPECT_EQ(test::ReadFileBytes(dir_ / "de-en_pad.txt"), "Boot :: boat\r\n");
    for (const std::string& name : Names(dir_.Path())) {
        EXPECT_EQ(name.find(".saving-"), std::string::npos) << name;
    }
}

// A FIFO where the scratchpad should be is never waited on.
TEST_F(OutputFilesTest, AFifoAsScratchpadIsAnsweredAtOnce) {
    test::WriteFileBytes(dir_ / "de-en.txt", kDictionary);
    const fs::path pad = dir_ / "de-en_pad.txt";
    ASSERT_EQ(mkfifo(pad.c_str(), 0600), 0);
    struct Case {
        std::vector<std::string> arguments;
        std::string err;
    };
    const Case cases[] = {
        {{"--scratchpad"},
         "wordferret-search: cannot read the scratchpad " + pad.string() +
             ": it is not a regular file\n"},
        {{"--append-to-scratchpad", "Haus"},
         "writing the scratchpad " + pad.string() + " failed: it is not a regular file\n"},
        {{"--create-scratchpad"},
         "wordferret-search: the scratchpad " + pad.string() +
             " exists already; it is left as it is\n"},
    };
    for (const Case& c : cases) {
        bool ended = false;
        const test::ProcessResult result = RunBounded(c.arguments, &ended);
        if (!ended) {
            close(open(pad.c_str(), O_RDWR | O_NONBLOCK));  // let it go
        }
        ASSERT_TRUE(ended) << c.arguments[0] << " waited on the FIFO";
        EXPECT_NE(result.exitStatus, 0) << c.arguments[0];
        EXPECT_NE(result.err.find(c.err), std::string::npos) << result.err;
    }
    EXPECT_TRUE(fs::is_fifo(pad));
}

// The dictionary's folder is read-only for the user: the scratchpad lives
// in the program folder's scratchpads/, and Create, Append and Show all
// find it there; one beside the dictionary is used where it exists.
TEST_F(OutputFilesTest, TheScratchpadOfADictionaryInAReadOnlyFolderIsInTheDataFolder) {
    if (geteuid() != 0 || !fs::exists("/usr/bin/setpriv")) {
        GTEST_SKIP() << "needs root and setpriv to act as a user without write permission";
    }
    constexpr uid_t kUser = 65534;
    fs::permissions(dir_.Path(), fs::perms::owner_all | fs::perms::group_read |
                                     fs::perms::group_exec | fs::perms::others_read |
                                     fs::perms::others_exec);
    const fs::path words = dir_ / "words";
    fs::create_directory(words);
    test::WriteFileBytes(words / "list.txt", kDictionary);
    fs::permissions(words, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec);
    fs::create_directory(dir_ / "scratchpads");
    ASSERT_EQ(chown((dir_ / "scratchpads").c_str(), kUser, kUser), 0);
    const auto runAsUser = [&](std::vector<std::string> arguments) {
        std::vector<std::string> all = {"--reuid=65534",  "--regid=65534",
                                        "--clear-groups", tool_.string(),
                                        "--dict",         (words / "list.txt").string()};
        all.insert(all.end(), arguments.begin(), arguments.end());
        return test::RunProcess("/usr/bin/setpriv", all);
    };
    const fs::path pad = dir_ / "scratchpads" / "list_pad.txt";
    const test::ProcessResult created = runAsUser({"--create-scratchpad"});
    EXPECT_EQ(created.exitStatus, 0) << created.err;
    EXPECT_TRUE(fs::exists(pad));
    EXPECT_FALSE(fs::exists(words / "list_pad.txt"));
    const test::ProcessResult appended = runAsUser({"--append-to-scratchpad", "Maus"});
    EXPECT_EQ(appended.exitStatus, 0) << appended.err;
    EXPECT_EQ(test::ReadFileBytes(pad), "Maus :: mouse\r\n");
    const test::ProcessResult shown = runAsUser({"--scratchpad"});
    EXPECT_EQ(shown.exitStatus, 0) << shown.err;
    EXPECT_EQ(shown.out, "Maus\n  mouse\n");

    // One beside the dictionary (put there by whoever may write there) wins.
    test::WriteFileBytes(words / "list_pad.txt", "Boot :: boat\r\n");
    EXPECT_EQ(runAsUser({"--scratchpad"}).out, "Boot\n  boat\n");
}

}  // namespace
}  // namespace wf
