// Where a portable and an installed copy keep their files.
#include "settings/program_paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/search_options.h"
#include "core/shared_buffers.h"
#include "platform/system/executable_path.h"
#include "settings/active_profile.h"
#include "tests/settings/settings_test_support.h"
#include "tests/support/scoped_environment.h"

namespace wf {
namespace {

namespace fs = std::filesystem;

// Lets EXPECT_EQ compare characters instead of addresses. The text must end in a zero, and the
// pointer must not be null.
std::u16string Text(const char16_t* text) {
    return text;
}

// A prefix with bin/ and, for an installed copy, share/wordferret/; the
// user's home with its own config and data folders.
class ProgramPathsTest : public test::SettingsTest {
  protected:
    void SetUp() override {
        SettingsTest::SetUp();
        fs::create_directories(prefix_ / "bin");
        // Home, config and data get separate folders, so an expected path shows which of the
        // variables it was built from.
        environment_.Set("HOME", (dir_ / "home").string());
        environment_.Set("XDG_CONFIG_HOME", (dir_ / "config").string());
        environment_.Set("XDG_DATA_HOME", (dir_ / "data").string());
        environment_.Set("LC_ALL", "en_US.UTF-8");
        // The machine's own word list must not decide what these tests see.
        environment_.Set("WF_SYSTEM_WORD_LIST", (dir_ / "no-system-list").string());
    }
    // The existence of this folder beside bin makes the copy an installed one; no file has to be
    // in it.
    void Install() { fs::create_directories(prefix_ / "share/wordferret"); }
    // Just sets the path that the program takes for its own. The executable need not exist,
    // because the layout follows from the folders around it.
    void RunFrom(const fs::path& executable) {
        SetExecutablePathForTests(test::WidePath(executable).c_str());
    }
    std::u16string Folder(ProgramFolderKind kind) {
        std::array<char16_t, kMaxRelativePathUnits> folder{};
        // The returned length leaves out the terminating zero, which is checked on every call
        // through this helper.
        const std::size_t length = GetProgramFolder(kind, folder.data(), folder.size());
        EXPECT_EQ(length, Text(folder.data()).size());
        return folder.data();
    }
    // A path built from parts has no "/" at its end, but program folders are reported with one, so
    // callers add it as the tail.
    std::u16string Wide(const fs::path& path, const char16_t* tail = u"") {
        return test::WidePath(path) + tail;
    }

    // dir_ belongs to the base class and is therefore already constructed when this initializer
    // uses it.
    fs::path prefix_ = dir_ / "prefix";
    test::ScopedEnvironment environment_;
};

TEST_F(ProgramPathsTest, PortableCopyKeepsEverythingBesideItself) {
    RunFrom(prefix_ / "bin/wordferret-search");
    EXPECT_EQ(CurrentProgramLayout(), ProgramLayout::Portable);
    // In a portable copy the three kinds of folder are one and the same, the folder of the
    // executable.
    for (const ProgramFolderKind kind :
         {ProgramFolderKind::Data, ProgramFolderKind::Settings, ProgramFolderKind::Documents}) {
        EXPECT_EQ(Folder(kind), Wide(prefix_ / "bin", u"/"));
    }
    InitSettings(u"");
    EXPECT_EQ(Text(SettingsPath.data()), Wide(prefix_ / "bin/wordferret.ini"));
    EXPECT_EQ(Text(DictionaryPath.data()), Wide(prefix_ / "bin/de-en.txt"));
    // Returns true although nothing had to be created: for a portable copy, having no user folders
    // is not a failure.
    EXPECT_TRUE(CreateUserFolders());
    EXPECT_FALSE(fs::exists(dir_ / "config")) << "a portable copy creates no user folder";
    EXPECT_FALSE(fs::exists(dir_ / "data"));
}

TEST_F(ProgramPathsTest, InstalledCopyUsesTheUsersFoldersAndTheSharedDocuments) {
    Install();
    RunFrom(prefix_ / "bin/wordferret");
    EXPECT_EQ(CurrentProgramLayout(), ProgramLayout::Installed);
    EXPECT_EQ(Folder(ProgramFolderKind::Data), Wide(dir_ / "data/wordferret/"));
    EXPECT_EQ(Folder(ProgramFolderKind::Settings), Wide(dir_ / "config/wordferret/"));
    EXPECT_EQ(Folder(ProgramFolderKind::Documents), Wide(prefix_ / "share/doc/wordferret/"));

    // Relative DataBase values lie in the data folder, and the settings
    // file in the config folder.
    fs::create_directories(dir_ / "config/wordferret");
    fs::create_directories(dir_ / "data/wordferret");
    // The relative name tells the two folders apart. Looked up beside the settings file, mine.txt
    // would be missing and kNoDictionary would be set.
    test::WriteFileBytes(dir_ / "config/wordferret/wordferret.ini", "[Mine]\nDataBase=mine.txt\n");
    test::WriteFileBytes(dir_ / "data/wordferret/mine.txt", "a :: b\n");
    InitSettings(u"");
    EXPECT_EQ(Text(SettingsPath.data()), Wide(dir_ / "config/wordferret/wordferret.ini"));
    EXPECT_EQ(Text(DictionaryPath.data()), Wide(dir_ / "data/wordferret/mine.txt"));
    EXPECT_EQ(AppFlags & kNoDictionary, 0u);

    // The program path's folder is the data folder, for storing paths
    // relative to it.
    PathBuffer path{};
    const int separator = GetProgramPath(path, kProgramPathOnly);
    // The returned index is that of the last "/", so one more unit keeps the separator: from
    // "/d/wordferret" the index 2 gives "/d/".
    EXPECT_EQ(Text(path.data()).substr(0, separator + 1), Wide(dir_ / "data/wordferret/"));

    // The ReadMe files come from the documentation folder only.
    test::WriteFileBytes(dir_ / "data/wordferret/ReadMe.txt", "not this one");
    EXPECT_FALSE(FileExists(u"ReadMe.txt", true));
    fs::create_directories(prefix_ / "share/doc/wordferret");
    test::WriteFileBytes(prefix_ / "share/doc/wordferret/ReadMe.txt", "this one");
    EXPECT_TRUE(FileExists(u"ReadMe.txt", true));
    EXPECT_EQ(Text(WideScratch.data()), Wide(prefix_ / "share/doc/wordferret/ReadMe.txt"));
}

TEST_F(ProgramPathsTest, WithoutXdgVariablesTheHomeFoldersApply) {
    Install();
    RunFrom(prefix_ / "bin/wordferret");
    // Null takes the variable out of the environment again after SetUp has set it, so the paths
    // fall back to .config and .local/share below HOME.
    environment_.Set("XDG_CONFIG_HOME", nullptr);
    environment_.Set("XDG_DATA_HOME", nullptr);
    InitSettings(u"");
    EXPECT_EQ(Text(SettingsPath.data()), Wide(dir_ / "home/.config/wordferret/wordferret.ini"));
    EXPECT_EQ(Text(DictionaryPath.data()), Wide(dir_ / "home/.local/share/wordferret/de-en.txt"));
}

TEST_F(ProgramPathsTest, OnlyAnExecutableInBinBesideTheSharedFolderCountsAsInstalled) {
    Install();
    fs::create_directories(prefix_ / "libexec");
    fs::create_directories(dir_ / "other/bin");
    // Each path misses one condition: the first is beside share but not in bin, the second is in a
    // bin without share/wordferret beside it, and the third has no folder at all.
    for (const fs::path& executable :
         {prefix_ / "libexec/wordferret", dir_ / "other/bin/wordferret", fs::path("wordferret")}) {
        RunFrom(executable);
        EXPECT_EQ(CurrentProgramLayout(), ProgramLayout::Portable) << executable;
    }
}

TEST_F(ProgramPathsTest, InstalledCopyCreatesItsUserFoldersPrivate) {
    Install();
    RunFrom(prefix_ / "bin/wordferret");
    ASSERT_TRUE(CreateUserFolders());
    for (const char* folder : {"config", "config/wordferret", "data", "data/wordferret"}) {
        // The parent folders config and data did not exist either, so they too are created with
        // access for the owner alone.
        EXPECT_EQ(fs::status(dir_ / folder).permissions(), fs::perms(0700)) << folder;
    }
    // A file where a folder must go: reported, nothing lost.
    fs::remove(dir_ / "data/wordferret");
    test::WriteFileBytes(dir_ / "data/wordferret", "keep");
    // The folder cannot be created while a file has its name. The call reports this and leaves the
    // file's content as it was.
    EXPECT_FALSE(CreateUserFolders());
    EXPECT_EQ(test::ReadFileBytes(dir_ / "data/wordferret"), "keep");
}

// The system's word list is pointed out only on a first start of an
// installed copy: no settings file, no default dictionary, the list there.
struct OfferCase {
    // Becomes the last part of the test's name, so it has to be unique and made of letters, digits
    // or underscores.
    const char* name;
    bool installed;
    bool settingsFile;
    bool defaultDictionary;
    bool systemList;
    bool offered;
};

// GoogleTest finds this through the namespace of OfferCase, so it must stay beside the type.
// Without it a failed case would be printed as raw bytes.
void PrintTo(const OfferCase& c, std::ostream* os) {
    *os << c.name;
}

class SystemWordListOfferTest : public ProgramPathsTest,
                                public testing::WithParamInterface<OfferCase> {};

// The layout has to be set up first, since it decides which folders are created and where the
// default paths point. The files of the case follow, and InitSettings comes last because it looks
// at what is there.
TEST_P(SystemWordListOfferTest, IsOfferedOnlyOnAFirstStartOfAnInstalledCopy) {
    const OfferCase& c = GetParam();
    if (c.installed) {
        Install();
    }
    RunFrom(prefix_ / "bin/wordferret");
    fs::create_directories(dir_ / "system/trans");
    if (c.systemList) {
        test::WriteFileBytes(dir_ / "system/trans/de-en", "Haus :: house\n");
    }
    const std::u16string list = Wide(dir_ / "system/trans/de-en");
    const std::u16string folder = Wide(dir_ / "system/trans/");
    // The path is set even when the list was not written, so in that case the missing file alone
    // prevents the offer.
    SetSystemWordListForTests(list.c_str(), folder.c_str());
    ASSERT_TRUE(CreateUserFolders());
    PathBuffer settings{};
    // Asking for the path instead of spelling it out puts the file in the right place for portable
    // and installed copies alike.
    GetDefaultSettingsPath(settings);
    if (c.settingsFile) {
        // Names a dictionary that is not there. Even so the existing settings file rules out the
        // offer: it is not a first start.
        test::WriteFileBytes(test::ToUtf8(settings.data()), "[Other]\nDataBase=/nowhere\n");
    }
    PathBuffer dictionary{};
    GetProgramPath(dictionary, kDefaultDictionaryOnly);
    if (c.defaultDictionary) {
        test::WriteFileBytes(test::ToUtf8(dictionary.data()), "a :: b\n");
    }
    InitSettings(u"");
    if (c.offered) {
        // Stops the test on null, because the next line would build a string from the pointer.
        ASSERT_NE(OfferedSystemWordList(), nullptr);
        EXPECT_EQ(Text(OfferedSystemWordList()), list);
        ASSERT_NE(DictionaryBrowseFolder(), nullptr);
        EXPECT_EQ(Text(DictionaryBrowseFolder()), folder);
        // Used at once, as if the settings named it, and nothing written.
        EXPECT_EQ(Text(DictionaryPath.data()), list);
        EXPECT_EQ(AppFlags & kNoDictionary, 0u);
        EXPECT_EQ(Text(StartMessageText.data()), list);
        EXPECT_FALSE(fs::exists(test::ToUtf8(settings.data())));
    } else {
        EXPECT_EQ(OfferedSystemWordList(), nullptr);
        EXPECT_EQ(DictionaryBrowseFolder(), nullptr);
        EXPECT_NE(Text(DictionaryPath.data()), list);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SystemWordListOfferTest,
    testing::Values(OfferCase{"FirstStart", true, false, false, true, true},
                    OfferCase{"NoSystemList", true, false, false, false, false},
                    OfferCase{"SettingsFileExists", true, true, false, true, false},
                    OfferCase{"DefaultDictionaryExists", true, false, true, true, false},
                    OfferCase{"PortableCopy", false, false, false, true, false}),
    [](const testing::TestParamInfo<OfferCase>& info) { return info.param.name; });

}  // namespace
}  // namespace wf
