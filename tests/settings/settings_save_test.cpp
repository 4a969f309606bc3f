/*
 * Checks what reaches the disk when the settings dialog is confirmed, both when the save works and
 * when a chosen file service is made to fail. A test writes a settings file or leaves it missing,
 * opens the dialog, edits or adds an entry, confirms, and then compares the bytes, the folder's
 * contents and the program's globals. Faults are switched on through the global
 * FailingFileServices, which has to be set after the steps that should still work and cleared
 * before the next ones. An existing file is replaced by renaming a temporary one over it, and a
 * missing one is written directly. In both cases the running program takes over the edited
 * settings even if the save fails.
 */
#include "settings/settings_save.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "core/result_buffer.h"
#include "core/search_options.h"
#include "platform/files/file_faults.h"
#include "platform/system/executable_path.h"
#include "settings/active_profile.h"
#include "settings/new_dictionary.h"
#include "settings/profile_block_store.h"
#include "settings/settings_edit.h"
#include "settings/settings_image.h"
#include "tests/settings/settings_test_support.h"
#include "tests/support/scoped_environment.h"

namespace wf {
namespace {

namespace fs = std::filesystem;

class SettingsSaveTest : public test::SettingsEditTest {
  protected:
    fs::path SettingsFile() const { return dir_ / "wordferret.ini"; }
    void WriteSettings(std::string_view bytes) const {
        test::WriteFileBytes(SettingsFile(), bytes);
    }
    std::string SettingsBytes() const { return test::ReadFileBytes(SettingsFile()); }

    // Starts the program and opens the settings dialog on its settings file.
    SettingsFields Open() {
        // InitSettings comes first, as in a real start, and the dialog then reads the file on its
        // own. The result of the opening is ignored because some tests start without a settings
        // file.
        InitSettings(u"");
        SettingsFields fields;
        OpenSettingsFields(fields);
        return fields;
    }
    // Confirms the dialog with OK.
    int Confirm(SettingsFields& fields) { return ConfirmSettings(fields, kConfirmCommand); }

    // The names in the folder that a save may have left behind.
    std::vector<std::string> TemporaryFiles() const {
        // Recognises leftovers by the ".saving-" in their names. The lock file doesn't match, and
        // it is expected to stay after a save.
        std::vector<std::string> left;
        for (const std::string& name : FolderEntries()) {
            if (name.find(".saving-") != std::string::npos) {
                left.push_back(name);
            }
        }
        return left;
    }
};

// The block the dialog writes back for the entry "[name]" with dictionary
// "a.txt" in the program folder and nothing else set.
std::string Rewritten(const std::string& name, const std::string& more = "") {
    // The extra lines go between DataBase and FontSize, so they must bring their own leading line
    // break and have none at the end. The two line breaks in front stand in the file even when the
    // block comes first.
    return "\r\n\r\n[" + name + "]\r\nDataBase=a.txt" + more +
           "\r\nFontSize=12\r\nSwitchLanguage=0\r\n\r\n";
}

// One save: the bytes on disk before it, the title typed in, and the exact bytes expected after
// it. The file texts are raw bytes, while the title is UTF-16.
struct EncodingCase {
    const char* what;
    std::string file;
    std::u16string title;  // typed into the Title field before OK
    std::string expected;
};

TEST_F(SettingsSaveTest, StoresTheFileInItsOwnEncoding) {
    // ISO-8859-1 ends at U+00FF, so a title of U+00E4 and U+00FF is stored as the single bytes E4
    // FF. U+03A9 has no such byte: the marker is put in front and the old text is converted too,
    // FC becoming C3 BC, since a file can have only one encoding. A file that already carries the
    // marker keeps it in its own spelling.
    const EncodingCase cases[] = {
        {"ISO-8859-1 stays ISO-8859-1", "[W\xF6rter]\r\nDataBase=a.txt\r\n", u"",
         Rewritten("W\xF6rter")},
        {"ISO-8859-1 with a title that still fits it", "[W\xF6rter]\r\nDataBase=a.txt\r\n",
         u"\u00E4\u00FF", Rewritten("W\xF6rter", "\r\nStartMessage=\xE4\xFF")},
        {"a character beyond ISO-8859-1 turns the whole file into UTF-8",
         "# Liste f\xFCr mich\r\n[W\xF6rter]\r\nDataBase=a.txt\r\n", u"\u03A9",
         "#!UTF-8\r\n# Liste f\xC3\xBCr mich" +
             Rewritten("W\xC3\xB6rter", "\r\nStartMessage=\xCE\xA9")},
        {"an image that begins with a line break gets no second one after the marker",
         "[W\xF6rter]\r\nDataBase=a.txt\r\n", u"\u03A9",
         "#!UTF-8" + Rewritten("W\xC3\xB6rter", "\r\nStartMessage=\xCE\xA9")},
        {"a file with the marker stays UTF-8", "#!UTF-8\n[W\xC3\xB6rter]\nDataBase=a.txt\n", u"",
         "#!UTF-8" + Rewritten("W\xC3\xB6rter")},
        {"a lower-case marker is kept as it is", "#!utf-8\n[x]\nDataBase=a.txt\n", u"\u03A9",
         "#!utf-8" + Rewritten("x", "\r\nStartMessage=\xCE\xA9")},
    };
    for (const EncodingCase& c : cases) {
        WriteSettings(c.file);
        SettingsFields fields = Open();
        SetFieldText(fields.title, c.title);
        EXPECT_EQ(Confirm(fields), 0) << c.what;
        EXPECT_EQ(SettingsBytes(), c.expected) << c.what;
        EXPECT_EQ(TemporaryFiles(), std::vector<std::string>{}) << c.what;
    }
}

TEST_F(SettingsSaveTest, AddingToAMissingFileWritesItDirectly) {
    struct Case {
        std::u16string name;
        std::string expected;
    };
    // The names decide the encoding of the new file: "Deutsch" fits ISO-8859-1 and gets no marker,
    // while U+0414 doesn't and is written as D0 94 below a marker.
    const Case cases[] = {
        {u"Deutsch",
         "\r\n\r\n[Deutsch]\r\nDataBase=/d/de.txt\r\nFontSize=12\r\nSwitchLanguage=0"
         "\r\n\r\n"},
        {u"\u0414",
         "#!UTF-8\r\n\r\n[\xD0\x94]\r\nDataBase=/d/de.txt\r\nFontSize=12\r\n"
         "SwitchLanguage=0\r\n\r\n"},
    };
    for (const Case& c : cases) {
        // The pass before this one left a settings file, which would send the save down the
        // replacing path.
        fs::remove(SettingsFile());
        SettingsFields fields = Open();
        ASSERT_TRUE(fields.dictionaries.empty());
        // Nothing may be needed from the temporary-file service.
        FailingFileServices = kFailCreateTemporary | kFailReplace;
        const std::int32_t before = StoreBeforeAdd(fields);
        FinishAddDictionary(fields, u"/d/de.txt", before);
        // The add named the entry after its file. The typed name replaces that, and it is what the
        // block header must show.
        SetFieldText(fields.name, c.name);
        EXPECT_EQ(Confirm(fields), 0);
        FailingFileServices = 0;
        EXPECT_EQ(SettingsBytes(), c.expected);
        // The lock file remains after the save, so it is part of the expected folder.
        EXPECT_EQ(FolderEntries(),
                  (std::vector<std::string>{".wordferret.ini.lock", "wordferret.ini"}));
        EXPECT_EQ(std::u16string(DictionaryPath.data()), u"/d/de.txt");
    }
}

TEST_F(SettingsSaveTest, AnInstalledCopysFirstSaveMakesItsPrivateSettingsFolder) {
    fs::create_directories(dir_ / "prefix/bin");
    fs::create_directories(dir_ / "prefix/share/wordferret");
    // The executable path and the two variables must be set before Open, because the place of the
    // settings file depends on them.
    SetExecutablePathForTests(test::WidePath(dir_ / "prefix/bin/wordferret").c_str());
    test::ScopedEnvironment environment;
    environment.Set("XDG_CONFIG_HOME", (dir_ / "config").string());
    environment.Set("XDG_DATA_HOME", (dir_ / "data").string());
    SettingsFields fields = Open();
    const std::int32_t before = StoreBeforeAdd(fields);
    FinishAddDictionary(fields, u"/d/de.txt", before);
    SetFieldText(fields.name, u"Deutsch");
    EXPECT_EQ(Confirm(fields), 0);
    EXPECT_NE(test::ReadFileBytes(dir_ / "config/wordferret/wordferret.ini").find("[Deutsch]"),
              std::string::npos);
    // Neither folder existed before. Both the outer one and the program's own are made by the
    // save, and both must be closed to other users.
    EXPECT_EQ(fs::status(dir_ / "config").permissions(), fs::perms(0700));
    EXPECT_EQ(fs::status(dir_ / "config/wordferret").permissions(), fs::perms(0700));
}

TEST_F(SettingsSaveTest, ReplacingKeepsThePermissionBitsAndMakesANewFile) {
    WriteSettings("[x]\nDataBase=a.txt\n");
    // An unusual mode, chosen so that it can't come about by chance: a new file would more likely
    // get 0600 or 0644, and either would fail the comparison.
    fs::permissions(SettingsFile(), fs::perms(0604));
    struct stat before {};
    ASSERT_EQ(stat(SettingsFile().c_str(), &before), 0);
    SettingsFields fields = Open();
    ASSERT_EQ(Confirm(fields), 0);
    struct stat after {};
    ASSERT_EQ(stat(SettingsFile().c_str(), &after), 0);
    // st_mode also holds the file type, so it is masked down to the permission and special bits.
    EXPECT_EQ(after.st_mode & 07777, 0604u);
    EXPECT_NE(after.st_ino, before.st_ino);  // renamed over, not rewritten in place
    EXPECT_EQ(SettingsBytes(), Rewritten("x"));
    EXPECT_EQ(FolderEntries(),
              (std::vector<std::string>{".wordferret.ini.lock", "wordferret.ini"}));
}

TEST_F(SettingsSaveTest, ALinkStaysAndTheFileItNamesIsReplaced) {
    fs::create_directory(dir_ / "config");
    test::WriteFileBytes(dir_ / "config" / "real.ini", "[x]\nDataBase=a.txt\n");
    // The target is relative and is resolved from the folder of the link, so it leads to
    // dir_/config/real.ini.
    fs::create_symlink(fs::path("config") / "real.ini", SettingsFile());
    SettingsFields fields = Open();
    ASSERT_EQ(Confirm(fields), 0);
    // Renaming over the link's own name would have turned it into an ordinary file and left
    // real.ini with its old text.
    EXPECT_TRUE(fs::is_symlink(SettingsFile()));
    EXPECT_EQ(test::ReadFileBytes(dir_ / "config" / "real.ini"), Rewritten("x"));
    std::vector<std::string> inConfig;
    for (const auto& entry : fs::directory_iterator(dir_ / "config")) {
        inConfig.push_back(entry.path().filename().string());
    }
    // The lock goes with the file the link names, which every way to it shares.
    std::sort(inConfig.begin(), inConfig.end());
    EXPECT_EQ(inConfig, (std::vector<std::string>{".real.ini.lock", "real.ini"}));
}

// One failing service and the error code it must lead to. Several steps share a code, so the step
// text is what tells the cases apart in a failure message.
struct FaultCase {
    const char* step;
    std::uint32_t failing;
    int error;
};

// Every step of the save, made to fail: the old file stays byte for byte,
// and no temporary file is left.
TEST_F(SettingsSaveTest, AFailureAtAnyStepLeavesTheOldFile) {
    const std::string old = "[old]\nDataBase=a.txt\nMaxHits=5\n";
    const FaultCase cases[] = {
        {"the old file cannot be examined", kFailQueryFile, kSaveOpenFailed},
        {"no temporary file can be made", kFailCreateTemporary, kSaveOpenFailed},
        {"the temporary file does not open", kFailOpen, kSaveOpenFailed},
        {"a short write", kFailWrite, kSaveWriteFailed},
        {"the flush fails", kFailFlush, kSaveWriteFailed},
        {"the permission bits cannot be given", kFailSetMode, kSavePermissionsFailed},
        {"the rename fails", kFailReplace, kSaveReplaceFailed},
    };
    for (const FaultCase& c : cases) {
        WriteSettings(old);
        SettingsFields fields = Open();
        // The edit makes the new text differ from the old, so an unchanged file really shows that
        // nothing was written.
        SetFieldText(fields.maxHits, u"777");
        // Stands for a result from before the dialog. It must be cleared even though the save
        // fails.
        ResultBuffer[0] = kLineFlagBase;
        // Set only now, because opening the dialog uses file services too, and a fault there would
        // stop the case before the save.
        FailingFileServices = c.failing;
        EXPECT_EQ(Confirm(fields), c.error) << c.step;
        FailingFileServices = 0;
        EXPECT_EQ(SettingsSaveError, c.error) << c.step;
        EXPECT_EQ(SettingsBytes(), old) << c.step;
        EXPECT_EQ(TemporaryFiles(), std::vector<std::string>{}) << c.step;
        // The program goes on with the edited settings all the same.
        EXPECT_EQ(ResultBuffer[0], 0) << c.step;
        EXPECT_EQ(MaxHits, 777) << c.step;
        // The dictionary a.txt doesn't exist, which after a successful save would lead to the
        // start action. A failed save leaves no such request behind.
        EXPECT_EQ(EditIndex, kEditNone) << c.step;
    }
}

TEST_F(SettingsSaveTest, AFailedFirstWriteLeavesNoFile) {
    const FaultCase cases[] = {
        {"the file does not open", kFailOpen, kSaveOpenFailed},
        {"a short write", kFailWrite, kSaveWriteFailed},
        {"the flush fails", kFailFlush, kSaveWriteFailed},
    };
    for (const FaultCase& c : cases) {
        // Each case starts without a settings file, which holds only because the failed save
        // before it removed what it had begun.
        SettingsFields fields = Open();
        FinishAddDictionary(fields, u"/d/de.txt", StoreBeforeAdd(fields));
        FailingFileServices = c.failing;
        EXPECT_EQ(Confirm(fields), c.error) << c.step;
        FailingFileServices = 0;
        EXPECT_FALSE(fs::exists(SettingsFile())) << c.step;
        // The lock is taken before the writing starts, so its file is there although the settings
        // file is not.
        EXPECT_EQ(FolderEntries(), std::vector<std::string>{".wordferret.ini.lock"}) << c.step;
        EXPECT_EQ(std::u16string(DictionaryPath.data()), u"/d/de.txt") << c.step;
    }
}

// A file that could not be read to its end when the dialog opened is never
// replaced by what the dialog made of a part of it.
TEST_F(SettingsSaveTest, AnUnreadableOldFileIsNotReplaced) {
    const std::string old = "[old]\nDataBase=a.txt\n";
    for (const std::uint32_t failing : {kFailOpen, kFailRead}) {
        WriteSettings(old);
        // Runs before the fault is set, so only the dialog's own reading of the file fails.
        InitSettings(u"");
        FailingFileServices = failing;
        SettingsFields fields;
        OpenSettingsFields(fields);
        FailingFileServices = 0;
        // The image remembers that the file was there but couldn't be read. A missing file also
        // gives an empty list, and without this distinction the save would write a new file over
        // the old one.
        EXPECT_EQ(SettingsImageCompleteness, SettingsImageState::Unreadable) << failing;
        EXPECT_TRUE(fields.dictionaries.empty()) << failing;
        // Adding an entry still works in the dialog, and it is the confirmation that refuses.
        FinishAddDictionary(fields, u"/d/de.txt", StoreBeforeAdd(fields));
        EXPECT_EQ(Confirm(fields), kSaveImageUnreadable) << failing;
        EXPECT_EQ(SettingsBytes(), old) << failing;
        EXPECT_EQ(TemporaryFiles(), std::vector<std::string>{}) << failing;
    }
}

// A first block, then comment lines up to `size` bytes.
std::string LargeSettings(std::size_t size, char fill) {
    // The first block takes 23 bytes, and lines of up to 80 bytes follow until the size is met
    // exactly. For 64512 that makes 806 full lines and a last one of 9 bytes: "#", six fill
    // characters and the line break. A rest of one or two bytes has no room for that form and is
    // filled with "#".
    std::string text = "[big]\r\nDataBase=a.txt\r\n";
    while (text.size() < size) {
        const std::size_t rest = size - text.size();
        const std::size_t line = rest < 80 ? rest : 80;
        text += line >= 3 ? "#" + std::string(line - 3, fill) + "\r\n" : std::string(line, '#');
    }
    return text;
}

TEST_F(SettingsSaveTest, AFileLargerThanTheImageIsNotWritten) {
    const std::string old = LargeSettings(70000, 'x');
    WriteSettings(old);
    SettingsFields fields = Open();
    EXPECT_EQ(SettingsImageCompleteness, SettingsImageState::TooLarge);
    // The first block lies within the part that was loaded, so the dialog can show it and the
    // program can use it, but writing back would cut off the rest of the file.
    EXPECT_EQ(fields.dictionaries, std::vector<std::u16string>{u"big"});
    EXPECT_EQ(Confirm(fields), kSaveImageTooLarge);
    EXPECT_EQ(SettingsBytes(), old);
    EXPECT_EQ(TemporaryFiles(), std::vector<std::string>{});
    EXPECT_EQ(std::u16string(DictionaryPath.data()), Folder() + u"a.txt");

    // Exactly what fits is written back.
    WriteSettings("#!UTF-8\r\n" + LargeSettings(kBlockBufferSize - 9, 'x'));
    fields = Open();
    EXPECT_EQ(SettingsImageCompleteness, SettingsImageState::Whole);
}

TEST_F(SettingsSaveTest, AnImageThatIsPartlyIso8859IsNotWritten) {
    // 64512 bytes that load as they are, then a last piece of 1024 "ä"
    // whose UTF-8 form has no room: it stays ISO-8859-1 in the image.
    const std::string old = LargeSettings(64512, 'x') + std::string(1024, '\xE4');
    // The file is 64512 + 1024 = 65536 bytes and fits as it stands. As UTF-8 each "ä" takes two
    // bytes, so the last piece would need 2048 where only 1024 are left.
    WriteSettings(old);
    SettingsFields fields = Open();
    ASSERT_EQ(SettingsImageCompleteness, SettingsImageState::Whole);
    EXPECT_EQ(SettingsImageLength, old.size());
    // The image is complete but mixes two encodings, so neither way of writing it would give the
    // right text for all of it. The save refuses it with the same code as a file that is too
    // large.
    EXPECT_EQ(Confirm(fields), kSaveImageTooLarge);
    EXPECT_EQ(SettingsBytes(), old);
}

TEST_F(SettingsSaveTest, DeletingTheOnlyEntryLeavesTheDefaultDictionary) {
    // The font size of 9 differs from the platform's default, so the check at the end can tell a
    // reset from a value left over from the deleted entry.
    WriteSettings("#!UTF-8\r\n[only]\r\nDataBase=/d/only.txt\r\nFontSize=9\r\n");
    SettingsFields fields = Open();
    ASSERT_EQ(FontSize, 9);
    ChangeDictionaryEntry(fields, kDeleteCommand);
    EXPECT_TRUE(fields.dictionaries.empty());
    // No entry moves up after the only one is deleted, so nothing is in edit and the confirmation
    // has no block to write back.
    EXPECT_EQ(EditIndex, kEditNone);
    EXPECT_EQ(Confirm(fields), 0);
    // The marker line belongs to the file and not to a block, so it outlives the last entry.
    EXPECT_EQ(SettingsBytes(), "#!UTF-8\r\n");
    EXPECT_EQ(std::u16string(DictionaryPath.data()), Folder() + u"de-en.txt");
    EXPECT_EQ(FontSize, kPlatformFontSize);
    EXPECT_EQ(SettingsImageLength, 0u);
}

}  // namespace
}  // namespace wf
