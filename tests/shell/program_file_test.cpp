// Opening the ReadMe files: from the program's folder, through the opener.
#include "shell/program_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/shell/shell_open.h"
#include "platform/system/executable_path.h"
#include "platform/system/state_reset.h"
#include "settings/active_profile.h"
#include "settings/program_paths.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/temp_dir.h"

namespace wf::test {
namespace {

namespace fs = std::filesystem;

// Checks that OpenProgramFile looks for a named file in the program's own folder, or in the
// documentation folder of an installed copy, and hands its full path to the opener. SetUp makes
// separate program and dictionary folders, puts a recording script in the opener's place and sets
// the executable path from which the program's folder is worked out. The tests compare both the
// return value and the path the script wrote down, which they read through Opened.
class OpenProgramFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(program_);
        fs::create_directories(dictionaries_);
        record_ = folder_ / "opened.txt";
        environment_.Set("WF_OPENER_RECORD", record_.string());
        ResetProgramStateForTests();
        SetShellOpenProgramForTests(WF_SOURCE_DIR "/tests/platform/data/record_args.sh");
        SetExecutablePathForTests(WidePath(program_ / "wordferret").c_str());
    }
    void TearDown() override {
        SetShellOpenProgramForTests(nullptr);
        ResetProgramStateForTests();
    }

    // The opener runs on its own; wait for its record.
    std::string Opened() {
        // Waits at most 300 times 10 ms, about three seconds. A record that never comes gives "",
        // so the comparison fails and the test does not hang.
        for (int i = 0; i < 300 && !fs::exists(record_); ++i) {
            usleep(10000);
        }
        // The file can exist before the script has finished writing it.
        usleep(20000);
        return fs::exists(record_) ? ReadFileBytes(record_) : "";
    }

    // Must stay the first member: the two folder paths below are initialised from it.
    TempDir folder_;
    fs::path program_ = folder_ / "program";
    fs::path dictionaries_ = folder_ / "dictionaries";
    fs::path record_;
    ScopedEnvironment environment_;
};

TEST_F(OpenProgramFileTest, AMissingFileGivesZeroAndStartsNoOpener) {
    // Present beside the dictionary only, which is not where it is looked for.
    WriteFileBytes(dictionaries_ / "LiesMich.txt", "Hilfe");
    const std::u16string dictionary = WidePath(dictionaries_ / "de-en.txt");
    std::copy(dictionary.begin(), dictionary.end(), DictionaryPath.begin());
    EXPECT_EQ(OpenProgramFile(HWND{}, u"LiesMich.txt"), kProgramFileMissing);
    // Joined to the folder, an empty name would give the folder itself, which exists.
    EXPECT_EQ(OpenProgramFile(HWND{}, u""), kProgramFileMissing);
    // Time for a wrongly started opener to leave its record.
    usleep(100000);
    EXPECT_FALSE(fs::exists(record_));
}

TEST_F(OpenProgramFileTest, AnExistingFileGoesToTheOpenerFromTheProgramFolder) {
    WriteFileBytes(program_ / "LiesMich.txt", "Hilfe");
    WriteFileBytes(dictionaries_ / "LiesMich.txt", "nicht diese");
    const std::u16string dictionary = WidePath(dictionaries_ / "de-en.txt");
    std::copy(dictionary.begin(), dictionary.end(), DictionaryPath.begin());
    EXPECT_EQ(OpenProgramFile(HWND{}, u"LiesMich.txt"), 1);
    EXPECT_EQ(Opened(), (program_ / "LiesMich.txt").string() + "\n");
}

TEST_F(OpenProgramFileTest, AnInstalledCopyOpensItsDocumentationFolder) {
    fs::create_directories(folder_ / "prefix/bin");
    fs::create_directories(folder_ / "prefix/share/wordferret");
    fs::create_directories(folder_ / "prefix/share/doc/wordferret");
    WriteFileBytes(folder_ / "prefix/share/doc/wordferret/ReadMe.txt", "help");
    // The documentation is found from bin: prefix/bin leads to prefix/share/doc/wordferret.
    SetExecutablePathForTests(WidePath(folder_ / "prefix/bin/wordferret").c_str());
    environment_.Set("XDG_DATA_HOME", (folder_ / "data").string());
    EXPECT_EQ(OpenProgramFile(HWND{}, u"ReadMe.txt"), 1);
    EXPECT_EQ(Opened(), (folder_ / "prefix/share/doc/wordferret/ReadMe.txt").string() + "\n");
}

}  // namespace
}  // namespace wf::test
