// wordferret-search and other programs on one settings file at the same
// moment: every change is one locked read, change and save, an interrupted
// save leaves no temporary file behind once the next save has run, and the
// files the program keeps are never waited on or replaced against the
// user's will.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/process_runner.h"
#include "tests/support/temp_dir.h"
#include "tests/tools/tool_folder_fixture.h"

extern char** environ;

namespace wf {
namespace {

namespace fs = std::filesystem;

constexpr char kTwo[] =
    "[One]\r\nDataBase=one.txt\r\nSwitchLanguage=0\r\n\r\n"
    "[Two]\r\nDataBase=two.txt\r\nSwitchLanguage=0\r\n\r\n";

class SettingsSharingTest : public test::EnglishToolFolderTest {
  protected:
    std::string SettingsBytes() const { return test::ReadFileBytes(SettingsFile()); }

    // The names beside the settings file that a save left behind.
    std::vector<std::string> SavingFiles() const {
        std::vector<std::string> left;
        for (const auto& entry : fs::directory_iterator(dir_.Path())) {
            if (entry.path().filename().string().find(".saving-") != std::string::npos) {
                left.push_back(entry.path().filename().string());
            }
        }
        return left;
    }

    // Starts the tool with its output thrown away; its process id.
    pid_t Start(const std::vector<std::string>& arguments) const {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        const std::string program = tool_.string();
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& argument : arguments) {
            argv.push_back(const_cast<char*>(argument.c_str()));
        }
        argv.push_back(nullptr);
        pid_t pid = -1;
        posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        return pid;
    }

    // Runs the tool, but gives up (and says so) when it has not ended
    // within `seconds`: a hang ends the test instead of the whole run.
    test::ProcessResult RunBounded(const std::vector<std::string>& arguments, int seconds,
                                   bool* ended) {
        auto run = std::async(std::launch::async, [this, arguments] { return Run(arguments); });
        *ended = run.wait_for(std::chrono::seconds(seconds)) == std::future_status::ready;
        if (!*ended) {
            return {};
        }
        return run.get();
    }
};

// Two programs that each add a hundred dictionaries at the same moment end
// with all two hundred in the file: no change is lost, and none reports
// success for a change it did not make.
TEST_F(SettingsSharingTest, TwoProgramsAddingAtOnceLoseNoEntry) {
    constexpr int kEach = 100;
    fs::create_directory(dir_ / "d");
    for (int i = 0; i < 2 * kEach; ++i) {
        test::WriteFileBytes(dir_ / "d" / ("a" + std::to_string(i)), "x :: y\n");
    }
    const auto adder = [this](int first, int* failures) {
        for (int i = first; i < first + kEach; ++i) {
            if (Run({"--add-dictionary", Folder() + "d/a" + std::to_string(i)}).exitStatus != 0) {
                ++*failures;
            }
        }
    };
    int failuresA = 0;
    int failuresB = 0;
    std::thread a(adder, 0, &failuresA);
    std::thread b(adder, kEach, &failuresB);
    a.join();
    b.join();
    EXPECT_EQ(failuresA + failuresB, 0);

    const test::ProcessResult listed = Run({"--list-dictionaries"});
    ASSERT_EQ(listed.exitStatus, 0) << listed.err;
    std::set<std::string> paths;
    std::size_t lines = 0;
    for (std::size_t start = 0; start < listed.out.size();) {
        const std::size_t end = listed.out.find('\n', start);
        const std::string line = listed.out.substr(start, end - start);
        paths.insert(line.substr(line.rfind('\t') + 1));
        ++lines;
        start = end + 1;
    }
    EXPECT_EQ(lines, 2u * kEach);
    for (int i = 0; i < 2 * kEach; ++i) {
        EXPECT_EQ(paths.count(Folder() + "d/a" + std::to_string(i)), 1u) << i;
    }
    EXPECT_EQ(SavingFiles(), std::vector<std::string>{});
}

// Saves cut short by a signal a few milliseconds in. A stop signal removes
// the temporary file on its way out; what SIGKILL leaves, the next save
// removes. The settings file is always one of its complete versions.
TEST_F(SettingsSharingTest, InterruptedSavesLeaveNoTemporaryFileAfterTheNextSave) {
    test::WriteFileBytes(SettingsFile(), kTwo);
    ASSERT_EQ(Run({"--use-dictionary", "2"}).exitStatus, 0);
    const std::string otherOrder = SettingsBytes();
    ASSERT_EQ(Run({"--use-dictionary", "2"}).exitStatus, 0);
    const std::string firstOrder = SettingsBytes();

    std::mt19937 random(20);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGKILL}) {
        for (int i = 0; i < 60; ++i) {
            const pid_t pid = Start({"--use-dictionary", "2"});
            ASSERT_GT(pid, 0);
            const timespec pause{0, static_cast<long>(random() % 6'000'000)};
            nanosleep(&pause, nullptr);
            kill(pid, signal);
            int status = 0;
            waitpid(pid, &status, 0);
            const std::string now = SettingsBytes();
            ASSERT_TRUE(now == firstOrder || now == otherOrder) << "a damaged settings file";
        }
        if (signal != SIGKILL) {
            EXPECT_EQ(SavingFiles(), std::vector<std::string>{}) << "signal " << signal;
        }
    }
    ASSERT_EQ(Run({"--use-dictionary", "2"}).exitStatus, 0);
    EXPECT_EQ(SavingFiles(), std::vector<std::string>{});
}

// A settings file its owner made read-only is not replaced, even by root.
TEST_F(SettingsSharingTest, AReadOnlySettingsFileIsNotReplaced) {
    test::WriteFileBytes(SettingsFile(), kTwo);
    fs::permissions(SettingsFile(),
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const test::ProcessResult result = Run({"--use-dictionary", "2"});
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_EQ(result.err, "wordferret-search: Error while saving the settings: " + Folder() +
                              "wordferret.ini: the file is read-only\n");
    EXPECT_EQ(SettingsBytes(), kTwo);
    EXPECT_EQ(fs::status(SettingsFile()).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}

// A change that the file would not read back after is not saved: an
// unreadable line (1024 bytes or more that do not decode) hides every
// block behind it.
TEST_F(SettingsSharingTest, AChangeHiddenBehindAnUnreadableLineIsRefused) {
    test::WriteFileBytes(dir_ / "x.txt", "x :: y\n");
    const std::string longLine = "# " + std::string(1100, 'w') + "\r\n";
    struct Case {
        const char* what;
        std::string file;
        std::vector<std::string> arguments;
        int line;
    };
    const Case cases[] = {
        {"added behind a long preamble line", longLine + kTwo, {"--add-dictionary", "x.txt"}, 1},
        {"added after a long line in the last block",
         std::string(kTwo) + "Comment=" + std::string(1100, 'c') + "\r\n[Three]\r\n",
         {"--add-dictionary", "x.txt"},
         0},
        {"used behind a long line",
         "[One]\r\nDataBase=one.txt\r\n" + longLine + kTwo,
         {"--use-dictionary", "1"},
         0},
    };
    for (const Case& c : cases) {
        test::WriteFileBytes(SettingsFile(), c.file);
        std::vector<std::string> arguments = c.arguments;
        if (arguments[0] == "--add-dictionary") {
            arguments[1] = Folder() + arguments[1];
        }
        const test::ProcessResult result = Run(arguments);
        if (c.line == 0) {
            // Blocks before the line stay reachable: those changes are made.
            EXPECT_EQ(result.exitStatus, 0) << c.what << ": " << result.err;
            const test::ProcessResult listed = Run({"--list-dictionaries"});
            EXPECT_NE(listed.out.find("One"), std::string::npos) << c.what;
            continue;
        }
        EXPECT_EQ(result.exitStatus, 2) << c.what;
        EXPECT_EQ(result.err, "wordferret-search: Error while saving the settings: " + Folder() +
                                  "wordferret.ini: the change would not be read back past the "
                                  "unreadable line " +
                                  std::to_string(c.line) + "\n")
            << c.what;
        EXPECT_EQ(SettingsBytes(), c.file) << c.what;
    }
}

// A FIFO where the settings file should be is never opened for reading in
// a way that waits for a writer.
TEST_F(SettingsSharingTest, AFifoAsSettingsFileIsAnsweredAtOnce) {
    ASSERT_EQ(mkfifo(SettingsFile().c_str(), 0600), 0);
    test::WriteFileBytes(dir_ / "de-en.txt", "Haus :: house\n");
    struct Case {
        std::vector<std::string> arguments;
        int status;
        std::string err;
    };
    const std::string notRegular = "wordferret-search: the settings file '" + Folder() +
                                   "wordferret.ini' is not a regular file; it is not read\n";
    const Case cases[] = {
        {{"Haus"}, 0, notRegular + "Search ended: 1 hits of 1\n"},
        {{"--show-profile"}, 0, notRegular},
        {{"--list-dictionaries"},
         2,
         "wordferret-search: cannot read the settings file: it is not a regular file\n"},
        {{"--use-dictionary", "1"},
         2,
         "wordferret-search: cannot read the settings file: it is not a regular file\n"},
    };
    for (const Case& c : cases) {
        bool ended = false;
        const test::ProcessResult result = RunBounded(c.arguments, 5, &ended);
        if (!ended) {
            // Let the stuck process go before failing.
            const int writer = open(SettingsFile().c_str(), O_WRONLY | O_NONBLOCK);
            close(writer);
        }
        ASSERT_TRUE(ended) << c.arguments[0] << " waited on the FIFO";
        EXPECT_EQ(result.exitStatus, c.status) << c.arguments[0];
        EXPECT_EQ(result.err, c.err) << c.arguments[0];
    }
    EXPECT_TRUE(fs::is_fifo(SettingsFile()));
}

// A name with "\" in it would be read back as another file.
TEST_F(SettingsSharingTest, ADictionaryNameWithABackslashIsRefused) {
    test::WriteFileBytes(SettingsFile(), kTwo);
    test::WriteFileBytes(dir_ / "a\\b.txt", "x :: y\n");
    const test::ProcessResult result = Run({"--add-dictionary", Folder() + "a\\b.txt"});
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_EQ(result.err,
              "wordferret-search: the settings file cannot hold a dictionary file name with '\\' "
              "in it: '" +
                  Folder() + "a\\b.txt'\n");
    EXPECT_EQ(SettingsBytes(), kTwo);
}

// The error names the file and the reason in the language the command ran
// in, not the one of the dictionary it was about to make active.
TEST_F(SettingsSharingTest, TheSaveErrorIsInTheLanguageTheCommandRanIn) {
    const std::string german = "[Deutsch]\r\nDataBase=de.txt\r\nSwitchLanguage=1\r\n\r\n";
    const std::string english = "[English]\r\nDataBase=en.txt\r\nSwitchLanguage=0\r\n\r\n";
    test::WriteFileBytes(SettingsFile(), english + german);
    fs::permissions(SettingsFile(), fs::perms::owner_read);
    const test::ProcessResult result = Run({"--use-dictionary", "2"});
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_EQ(result.err, "wordferret-search: Error while saving the settings: " + Folder() +
                              "wordferret.ini: the file is read-only\n");
    test::WriteFileBytes(dir_ / "other.ini", german + english);
    fs::permissions(dir_ / "other.ini", fs::perms::owner_read);
    const test::ProcessResult inGerman =
        Run({"--settings", Folder() + "other.ini", "--use-dictionary", "2"});
    EXPECT_EQ(inGerman.err, "wordferret-search: Fehler beim Speichern der Einstellungen: " +
                                Folder() + "other.ini: die Datei ist schreibgesch\xC3\xBCtzt\n");
}

}  // namespace
}  // namespace wf
