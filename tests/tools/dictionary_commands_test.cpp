/*
 * Runs the wordferret-search tool as a subprocess on a settings file in a temporary folder and
 * checks the commands that list, choose, add and remove dictionaries. A test writes the settings,
 * runs a command, then compares exit status, both output streams and often the file's exact bytes,
 * so line ends and blank lines count too. A change that succeeds exits with 0, a refused one with
 * 2 and a single line on standard error, and an empty list with 1. Commands share nothing but the
 * files in the folder.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/process_runner.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/temp_dir.h"
#include "tests/tools/tool_folder_fixture.h"

namespace wf {
namespace {

namespace fs = std::filesystem;

class DictionaryCommandsTest : public test::EnglishToolFolderTest {
  protected:
    void WriteSettings(std::string_view bytes) const {
        test::WriteFileBytes(SettingsFile(), bytes);
    }
    std::string SettingsBytes() const { return test::ReadFileBytes(SettingsFile()); }
    // A changing command that fails: exit 2, one line on standard error,
    // nothing on standard output.
    void ExpectRefused(const std::vector<std::string>& arguments, const std::string& message) {
        // Only the status and the two streams are checked here; a caller that needs the settings
        // file unchanged must compare its bytes itself.
        const test::ProcessResult result = Run(arguments);
        EXPECT_EQ(result.exitStatus, 2) << arguments[0];
        EXPECT_EQ(result.out, "") << arguments[0];
        EXPECT_EQ(result.err, "wordferret-search: " + message + "\n") << arguments[0];
    }
};

// The three blocks differ on purpose: a relative path with a key of its own, a UTF-8 name with an
// absolute path and SwitchLanguage=1, and a block without a DataBase. Tests count on this order,
// since the commands take a block's number from 1.
const char kThree[] =
    "#!UTF-8\r\n"
    "[One]\r\nDataBase=one.txt\r\nMaxHits=11\r\n\r\n"
    "[Zwei \xC3\xA4]\r\nDataBase=/d/two.txt\r\nSwitchLanguage=1\r\n\r\n"
    "[Three]\r\nStartMessage=no file\r\n";

TEST_F(DictionaryCommandsTest, ListsEveryBlockWithItsResolvedPath) {
    WriteSettings(kThree);
    const test::ProcessResult result = Run({"--list-dictionaries"});
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.err, "");
    // The fields are number, name and path, split by tabs. A relative path gets the settings
    // folder in front, an absolute one stays, and a block without a DataBase keeps its last tab
    // with nothing after it.
    EXPECT_EQ(result.out, "1\tOne\t" + Folder() + "one.txt\n" +
                              "2\tZwei \xC3\xA4\t/d/two.txt\n"
                              "3\tThree\t\n");
}

TEST_F(DictionaryCommandsTest, ListingNothingExitsWithOne) {
    // The empty string stands for no settings file at all. In the other case the DataBase line
    // comes before any block heading and so makes no dictionary.
    for (const char* file : {"", "# no blocks\nDataBase=x.txt\n"}) {
        if (file[0] == 0) {
            fs::remove(SettingsFile());
        } else {
            WriteSettings(file);
        }
        const test::ProcessResult result = Run({"--list-dictionaries"});
        EXPECT_EQ(result.exitStatus, 1) << file;
        EXPECT_EQ(result.out, "") << file;
    }
}

// A settings file that cannot be read is an error, not a list without
// dictionaries.
TEST_F(DictionaryCommandsTest, AnUnreadableSettingsFileIsNotListedAsEmpty) {
    // A folder in the file's place fails to be read whatever rights the user running the test has.
    fs::create_directory(dir_ / "folder.ini");
    const test::ProcessResult result =
        Run({"--settings", Folder() + "folder.ini", "--list-dictionaries"});
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err,
              "wordferret-search: cannot read the settings file: it is not a regular file\n");
}

TEST_F(DictionaryCommandsTest, UsingADictionaryMovesItToTheTop) {
    WriteSettings(kThree);
    const test::ProcessResult result = Run({"--use-dictionary", "2"});
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "");
    // Both the chosen block and the one that was first are written anew and gain the FontSize and
    // SwitchLanguage they lacked, while Three is kept as it was. Zwei keeps its SwitchLanguage=1.
    EXPECT_EQ(SettingsBytes(),
              "#!UTF-8\r\n\r\n"
              "[Zwei \xC3\xA4]\r\nDataBase=/d/two.txt\r\nFontSize=12\r\nSwitchLanguage=1\r\n\r\n"
              "[One]\r\nDataBase=one.txt\r\nMaxHits=11\r\nFontSize=12\r\nSwitchLanguage=0\r\n\r\n"
              "[Three]\r\nStartMessage=no file\r\n");
    // A second process reads the saved file afresh: the active profile is now Zwei, and its
    // SwitchLanguage=1 comes back as ProfileFlags=1.
    const test::ProcessResult profile = Run({"--show-profile"});
    EXPECT_NE(profile.out.find("DictionaryPath=/d/two.txt\n"), std::string::npos);
    EXPECT_NE(profile.out.find("ProfileFlags=1\n"), std::string::npos);
}

TEST_F(DictionaryCommandsTest, UsingTheFirstRewritesItAsTheDialogShowsIt) {
    WriteSettings("[One]\nDataBase=one.txt\nFontSize=7\n[Two]\nDataBase=two.txt\n");
    EXPECT_EQ(Run({"--use-dictionary=1"}).exitStatus, 0);
    // Only the rewritten block changes: its line ends become CRLF and its FontSize=7 becomes 12,
    // while Two keeps its bare LFs.
    EXPECT_EQ(SettingsBytes(),
              "\r\n\r\n[One]\r\nDataBase=one.txt\r\nFontSize=12\r\nSwitchLanguage=0\r\n\r\n"
              "[Two]\nDataBase=two.txt\n");
}

TEST_F(DictionaryCommandsTest, AddingADictionaryMakesItActive) {
    WriteSettings(kThree);
    fs::create_directory(dir_ / "dicts");
    // 432 zero bytes are as long as a LingoPad header, with no records after it.
    test::WriteFileBytes(dir_ / "dicts" / "Words.TDB", std::string(432, '\0'));
    // The argument is a relative path, so the tool is started in the folder that path counts from.
    // The detour through .. must be gone from the stored path.
    const test::ProcessResult result = test::RunProcess(
        tool_.string(), {"--add-dictionary", "./dicts/../dicts/Words.TDB"}, dir_.Path().string());
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_EQ(result.out, "");
    const std::string bytes = SettingsBytes();
    // Everything before the old first block is compared, so the new entry must be the only thing
    // put there.
    EXPECT_EQ(bytes.substr(0, bytes.find("[One]")),
              "#!UTF-8\r\n\r\n[Words.TDB]\r\nDataBase=dicts/Words.TDB\r\nFontSize=12\r\n"
              "SwitchLanguage=512\r\n\r\n");
    // The entry that was active is stored back as the dialog showed it.
    EXPECT_NE(bytes.find("[One]\r\nDataBase=one.txt\r\nMaxHits=11\r\nFontSize=12\r\n"
                         "SwitchLanguage=0\r\n\r\n[Zwei"),
              std::string::npos);
}

TEST_F(DictionaryCommandsTest, AddingToNoSettingsFileCreatesIt) {
    test::WriteFileBytes(dir_ / "de-en.txt", "Haus :: house\n");
    const std::string dictionary = Folder() + "de-en.txt";
    EXPECT_EQ(Run({"--add-dictionary", dictionary}).exitStatus, 0);
    // The path was given in full but is stored as a bare name, because the dictionary lies in the
    // settings file's own folder.
    EXPECT_EQ(SettingsBytes(),
              "\r\n\r\n[de-en.txt]\r\nDataBase=de-en.txt\r\nFontSize=12\r\nSwitchLanguage=0\r\n"
              "\r\n");
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_.Path())) {
        names.push_back(entry.path().filename().string());
    }
    // A directory iterator gives names in no fixed order. The exact list then shows that the save
    // leaves its lock file behind, but no temporary file.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{".wordferret.ini.lock", "de-en.txt",
                                               "wordferret-search", "wordferret.ini"}));
}

TEST_F(DictionaryCommandsTest, RemovingADictionary) {
    WriteSettings(kThree);
    EXPECT_EQ(Run({"--remove-dictionary", "2"}).exitStatus, 0);
    // Removing the second block also stores the first one again, which is why One gains two keys
    // here.
    EXPECT_EQ(SettingsBytes(),
              "#!UTF-8\r\n\r\n"
              "[One]\r\nDataBase=one.txt\r\nMaxHits=11\r\nFontSize=12\r\nSwitchLanguage=0\r\n\r\n"
              "[Three]\r\nStartMessage=no file\r\n");
    WriteSettings("[Only]\nDataBase=/d/only.txt\n");
    EXPECT_EQ(Run({"--remove-dictionary", "1"}).exitStatus, 0);
    EXPECT_EQ(SettingsBytes(), "");
    const test::ProcessResult profile = Run({"--show-profile"});
    // With no entry left, the profile falls back to de-en.txt in the tool's folder.
    EXPECT_NE(profile.out.find("DictionaryPath=" + Folder() + "de-en.txt\n"), std::string::npos);
}

TEST_F(DictionaryCommandsTest, RefusalsLeaveTheFileAlone) {
    WriteSettings(kThree);
    ExpectRefused({"--use-dictionary", "4"},
                  "there is no dictionary 4 in the settings file; it lists 3");
    ExpectRefused({"--remove-dictionary", "9"},
                  "there is no dictionary 9 in the settings file; it lists 3");
    ExpectRefused({"--add-dictionary", Folder() + "missing.txt"},
                  "cannot open the dictionary file '" + Folder() + "missing.txt'");
    ExpectRefused({"--add-dictionary", Folder()},
                  "cannot open the dictionary file '" + Folder() + "'");
    // One comparison covers all four refusals, as none of them may have touched the file.
    EXPECT_EQ(SettingsBytes(), kThree);
    // A settings file that is there but cannot be read is not replaced.
    fs::create_directory(dir_ / "folder.ini");
    // The settings file serves as the dictionary argument because it exists and can be opened, so
    // the refusal can only be about the folder given as settings.
    ExpectRefused(
        {"--settings", Folder() + "folder.ini", "--add-dictionary", SettingsFile().string()},
        "cannot read the settings file: it is not a regular file");
    EXPECT_TRUE(fs::is_directory(dir_ / "folder.ini"));
}

// A settings file so nearly full that the entry in edit cannot be stored
// again: the dialog drops such a store without a word, but a command must
// neither claim it did what was asked nor act on another entry.
TEST_F(DictionaryCommandsTest, NoRoomToStoreTheEntryChangesNothing) {
    const std::string head = "#!UTF-8\r\n[One]\r\nDataBase=one.txt\r\n";
    const std::string tail = "[Two]\r\nDataBase=two.txt\r\n\r\n[Three]\r\nDataBase=three.txt\r\n";
    std::string full = head;
    while (full.size() + tail.size() < 65500) {
        const std::size_t rest = 65500 - full.size() - tail.size();
        // A filler line needs at least 3 bytes, for # and CRLF. With 81 or 82 bytes left, a full
        // line of 80 would leave 1 or 2 and make line - 3 wrap round, so a line of 40 goes first.
        // With the present head and tail of 34 and 56 bytes, 65410 are filled by 817 lines of 80
        // and one of 50.
        const std::size_t line = rest < 80 ? rest : rest < 83 ? 40 : 80;
        full += "#" + std::string(line - 3, 'x') + "\r\n";
    }
    full += tail;
    ASSERT_EQ(full.size(), 65500u);
    test::WriteFileBytes(dir_ / "d.txt", "a :: b\n");
    const std::vector<std::vector<std::string>> commands = {
        {"--use-dictionary", "3"},
        {"--remove-dictionary", "3"},
        {"--add-dictionary", Folder() + "d.txt"},
    };
    for (const std::vector<std::string>& arguments : commands) {
        // Each command starts from the full file again, so one that wrongly changed it cannot
        // affect the next. Removal is refused as well, although the block it would drop takes up
        // 29 bytes.
        WriteSettings(full);
        ExpectRefused(arguments, "the settings file has no room for the change");
        EXPECT_EQ(SettingsBytes(), full) << arguments[0];
    }
}

TEST_F(DictionaryCommandsTest, AFailedSaveSaysSo) {
    test::WriteFileBytes(dir_ / "d.txt", "a :: b\n");
    // A missing settings file alone is no error when adding, as it is then created; here its
    // folder is missing too, so the failure comes only at the save.
    ExpectRefused(
        {"--settings", Folder() + "no/such/folder.ini", "--add-dictionary", Folder() + "d.txt"},
        "Error while saving the settings: " + Folder() +
            "no/such/folder.ini: No such file or "
            "directory");
    std::string large = "[Big]\r\nDataBase=d.txt\r\n";
    // Above 70000 bytes the file is refused for its size, with a message of its own, before the
    // question of room for a change arises. Entry 1 exists, so the number is not the reason.
    while (large.size() < 70000) {
        large += "# a comment line that makes the file too large to edit\r\n";
    }
    WriteSettings(large);
    ExpectRefused({"--use-dictionary", "1"}, "The settings file is too large to be edited here: " +
                                                 Folder() + "wordferret.ini");
    EXPECT_EQ(SettingsBytes(), large);
}

TEST_F(DictionaryCommandsTest, BadUsage) {
    // In order: a number below 1, a word, a negative number, a missing value, an empty value, a
    // value for an option that takes none, two commands at once, and a command mixed with a search
    // term or a search option.
    const std::vector<std::vector<std::string>> bad = {
        {"--use-dictionary", "0"},
        {"--use-dictionary", "two"},
        {"--remove-dictionary", "-1"},
        {"--use-dictionary"},
        {"--add-dictionary="},
        {"--list-dictionaries=yes"},
        {"--use-dictionary", "1", "--remove-dictionary", "2"},
        {"--list-dictionaries", "Haus"},
        {"--add-dictionary", "x.txt", "--reverse"},
    };
    for (const std::vector<std::string>& arguments : bad) {
        const test::ProcessResult result = Run(arguments);
        EXPECT_EQ(result.exitStatus, 2) << arguments[0];
        EXPECT_EQ(result.out, "");
        // The wording is left open; there must be exactly one line, so no long usage text may
        // follow the error.
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    }
}

}  // namespace
}  // namespace wf
