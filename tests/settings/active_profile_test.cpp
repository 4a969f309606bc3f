/*
 * Runs InitSettings against files placed in a test folder and checks what it leaves in the shared
 * settings variables, such as SettingsPath, DictionaryPath, AppFlags and StatusText. A test first
 * writes its settings file and dictionary, then calls Init with a command line, then reads the
 * variables back, so files written after Init would have no effect on the result. The later tests
 * call the path helpers GetProgramPath and FileExists directly, under normal and overlong program
 * folders.
 */
#include "settings/active_profile.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "core/result_buffer.h"
#include "core/search_options.h"
#include "core/shared_buffers.h"
#include "platform/system/executable_path.h"
#include "settings/program_paths.h"
#include "tests/settings/settings_test_support.h"
#include "tests/support/scoped_environment.h"

namespace wf {
namespace {

// Copies the characters up to the terminating zero, so that EXPECT_EQ compares text and not
// addresses. The pointer must not be null.
std::u16string Text(const char16_t* text) {
    return text;
}

class ActiveProfileTest : public test::SettingsTest {
  protected:
    void SetUp() override {
        SettingsTest::SetUp();
        // Fixes the language before Init runs. Otherwise the tests that expect ProfileFlags to be
        // 0 would depend on the locale of the machine.
        environment_.Set("LC_ALL", "en_US.UTF-8");
    }
    void Init(const std::u16string& commandLine) { InitSettings(commandLine.c_str()); }

    test::ScopedEnvironment environment_;
};

TEST_F(ActiveProfileTest, WithoutSettingsFileTheDefaultsApply) {
    test::WriteFileBytes(dir_ / "de-en.txt", "Haus :: house\n");
    Init(u"");
    EXPECT_EQ(Text(SettingsPath.data()), Folder() + u"wordferret.ini");
    EXPECT_EQ(Text(DictionaryPath.data()), Folder() + u"de-en.txt");
    EXPECT_EQ(FontSize, kPlatformFontSize);
    EXPECT_EQ(MaxHits, 99);
    // The dictionary file written above keeps kNoDictionary out of the flags; the next test leaves
    // the file out and gets the bit.
    EXPECT_EQ(AppFlags, kDefaultOptions);
    EXPECT_EQ(ProfileFlags, 0u);
    EXPECT_EQ(Text(StatusText.data()), Folder() + u"de-en.txt");
    EXPECT_EQ(Text(StartMessageText.data()), Folder() + u"de-en.txt");
}

TEST_F(ActiveProfileTest, MissingDictionarySetsTheNoDictionaryBit) {
    Init(u"");
    EXPECT_EQ(AppFlags, kDefaultOptions | kNoDictionary);
}

TEST_F(ActiveProfileTest, GermanDeviceLanguageSelectsGermanTexts) {
    // The last argument lets this replace the English value from SetUp. With 0 the old value would
    // stay and the test would see no German.
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    Init(u"");
    EXPECT_EQ(ProfileFlags, kGermanUi);
}

TEST_F(ActiveProfileTest, ReadsTheBundledSampleSettings) {
    const std::filesystem::path sample =
        std::filesystem::path(WF_SOURCE_DIR) / "resources" / "sample" / "wordferret.ini";
    std::filesystem::copy_file(sample, dir_ / "wordferret.ini");
    test::WriteFileBytes(dir_ / "de-en.txt", "Haus :: house\n");
    Init(u"");
    EXPECT_EQ(Text(DictionaryPath.data()), Folder() + u"de-en.txt");
    EXPECT_EQ(Text(StatusText.data()), u"German - English sample dictionary");
    EXPECT_EQ(AppFlags, kDefaultOptions | kSettingsUtf8);
    EXPECT_EQ(ProfileFlags, 0u);
    EXPECT_EQ(FontSize, 12);
    EXPECT_EQ(MaxHits, 200);
}

TEST_F(ActiveProfileTest, BlockWithoutDataBaseHasNoDictionary) {
    test::WriteFileBytes(dir_ / "de-en.txt", "Haus :: house\n");
    // A settings file is found here, so the default dictionary does not step in for the missing
    // DataBase, although de-en.txt exists. The font size also comes out as 12, the value for a
    // block without FontSize, and not as kPlatformFontSize.
    test::WriteFileBytes(dir_ / "s.ini", "[Empty]\nMaxHits=7\n");
    Init(u"\"" + test::WidePath(dir_ / "s.ini") + u"\"");
    EXPECT_EQ(Text(DictionaryPath.data()), u"");
    EXPECT_EQ(AppFlags & kNoDictionary, kNoDictionary);
    EXPECT_EQ(Text(StatusText.data()), u"");
    EXPECT_EQ(MaxHits, 7);
    EXPECT_EQ(FontSize, 12);
}

TEST_F(ActiveProfileTest, Iso8859SettingsFileIsDecoded) {
    // The byte F6 followed by "r" is not valid UTF-8, so the file can only be read as a
    // single-byte encoding, where F6 is U+00F6. The flags expected below therefore lack
    // kSettingsUtf8.
    test::WriteFileBytes(dir_ / "wordferret.ini",
                         "[W\xF6rterbuch]\nDataBase=/nowhere.txt\nStartMessage=W\xF6rter\n");
    Init(u"");
    EXPECT_EQ(Text(StatusText.data()), u"W\u00F6rter");
    EXPECT_EQ(AppFlags, kDefaultOptions | kNoDictionary);
}

TEST_F(ActiveProfileTest, StartUpReadEmptiesHistoryAndResults) {
    // Non-zero values go in first, so the zeros checked afterwards must come from Init and not
    // from untouched buffers.
    SearchHistory[0][0] = u'x';
    SearchHistory[4][0] = u'y';
    ResultBuffer[0] = 4;
    Init(u"");
    for (const HistoryEntry& entry : SearchHistory) {
        EXPECT_EQ(entry[0], 0);
    }
    EXPECT_EQ(ResultBuffer[0], 0);
}

TEST_F(ActiveProfileTest, CommandLineRules) {
    const std::u16string fallback = Folder() + u"wordferret.ini";
    struct Case {
        std::u16string commandLine;
        std::u16string settingsPath;
    };
    // A quoted path ends at the closing quote, a plain one at the first blank. A leading blank, a
    // missing closing quote and empty quotes give the default path. The longest path taken has 259
    // units, "/" and 258 letters; with 260 units the default applies, quoted or not.
    const Case cases[] = {
        {u"", fallback},
        {u"\"/my dir/s.ini\" more", u"/my dir/s.ini"},
        {u"/plain/s.ini rest", u"/plain/s.ini"},
        {u"relative.ini", u"relative.ini"},
        {u" /leading/blank.ini", fallback},
        {u"\"/unclosed/s.ini", fallback},
        {u"\"\"", fallback},
        {u"/" + std::u16string(258, u'a'), u"/" + std::u16string(258, u'a')},
        {u"/" + std::u16string(259, u'a'), fallback},
        {u"\"/" + std::u16string(259, u'a') + u"\"", fallback},
    };
    // Init runs repeatedly in one process, so each call must also replace the path that the case
    // before left in SettingsPath.
    for (const Case& c : cases) {
        Init(c.commandLine);
        EXPECT_EQ(Text(SettingsPath.data()), c.settingsPath) << test::ToUtf8(c.commandLine);
    }
}

TEST_F(ActiveProfileTest, SettingsPathRuleLooksAtTheFileNameOnly) {
    // The dot in the folder name must not be taken for the start of an extension when the file
    // name is replaced.
    const std::filesystem::path folder = dir_ / "my.app";
    std::filesystem::create_directory(folder);
    SetExecutablePathForTests(test::WidePath(folder / "wordferret-search").c_str());
    Init(u"");
    EXPECT_EQ(Text(SettingsPath.data()), test::WidePath(folder / "wordferret.ini"));
    EXPECT_EQ(Text(DictionaryPath.data()), test::WidePath(folder / "de-en.txt"));
}

TEST_F(ActiveProfileTest, GetProgramPathModes) {
    PathBuffer path{};
    const std::u16string folder = Folder();
    // The folder text ends in "/", so this mode returns the index of that last separator: for
    // "/t/" it is 2. The dictionary mode returns the index after it, 3, where the file name
    // begins.
    EXPECT_EQ(GetProgramPath(path, kProgramPathOnly), static_cast<int>(folder.size()) - 1);
    EXPECT_EQ(Text(path.data()), folder + u"wordferret");
    EXPECT_EQ(GetProgramPath(path, kDefaultDictionaryOnly), static_cast<int>(folder.size()));
    EXPECT_EQ(Text(path.data()), folder + u"de-en.txt");
    // Cleared first, so the path found in it below must have been written by this call.
    DictionaryPath.fill(0);
    EXPECT_EQ(GetProgramPath(path, kProgramPathAndDefault), static_cast<int>(folder.size()));
    EXPECT_EQ(Text(path.data()), folder + u"wordferret");
    EXPECT_EQ(Text(DictionaryPath.data()), folder + u"de-en.txt");
}

TEST_F(ActiveProfileTest, ProgramFolderTooLongFallsBackToTheBareName) {
    SetExecutablePathForTests((u"/" + std::u16string(300, u'f') + u"/wordferret-search").c_str());
    PathBuffer path{};
    // No separator is left in the bare name, hence -1. The file name then starts at -1 + 1 = 0,
    // which is what the dictionary mode returns.
    EXPECT_EQ(GetProgramPath(path, kProgramPathOnly), -1);
    EXPECT_EQ(Text(path.data()), u"wordferret");
    EXPECT_EQ(GetProgramPath(path, kDefaultDictionaryOnly), 0);
    EXPECT_EQ(Text(path.data()), u"de-en.txt");
    // No settings file at all rather than one of whatever folder the
    // program runs in.
    Init(u"");
    EXPECT_EQ(Text(SettingsPath.data()), u"");
}

TEST_F(ActiveProfileTest, FileExistsAbsoluteAndRelative) {
    test::WriteFileBytes(dir_ / "ReadMe.txt", "help");
    EXPECT_TRUE(FileExists(test::WidePath(dir_ / "ReadMe.txt").c_str(), false));
    EXPECT_FALSE(FileExists(test::WidePath(dir_ / "LiesMich.txt").c_str(), false));
    EXPECT_FALSE(FileExists(test::WidePath(dir_.Path()).c_str(), false));  // a folder
    EXPECT_FALSE(FileExists(u"", false));
    EXPECT_FALSE(FileExists(u"", true));
    // With true the name is looked up in the program's folder, and the joined path stays in
    // WideScratch, as the next line checks.
    EXPECT_TRUE(FileExists(u"ReadMe.txt", true));
    EXPECT_EQ(Text(WideScratch.data()), Folder() + u"ReadMe.txt");
    // Makes folder and name 1023 units long together: a folder of 23 units gets a name of 1000.
    const std::u16string tooLong(1023 - Folder().size(), u'r');
    EXPECT_FALSE(FileExists(tooLong.c_str(), true));
}

}  // namespace
}  // namespace wf
