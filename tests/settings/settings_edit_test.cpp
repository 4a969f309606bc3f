/*
 * Runs the settings dialog's logic without a window: a settings file is written and opened into a
 * SettingsFields, entries are selected, added or deleted, and ConfirmSettings writes the result,
 * which is compared byte for byte. The fields hold what the screen would show, while globals such
 * as EditIndex and WorkingProfile say which entry is in edit and what it contains. Edits reach the
 * stored blocks when another entry is selected, before an add, or on confirmation. An add takes
 * two steps in fixed order: StoreBeforeAdd puts the current entry away, and FinishAddDictionary
 * takes its result together with the chosen path, or null for a cancelled chooser.
 */
#include "settings/settings_edit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/search_options.h"
#include "settings/active_profile.h"
#include "settings/new_dictionary.h"
#include "settings/profile_block_store.h"
#include "settings/settings_image.h"
#include "settings/settings_save.h"
#include "tests/settings/settings_test_support.h"

namespace wf {
namespace {

namespace fs = std::filesystem;

class SettingsEditFlowTest : public test::SettingsEditTest {
  protected:
    fs::path SettingsFile() const { return dir_ / "wordferret.ini"; }
    std::string SettingsBytes() const { return test::ReadFileBytes(SettingsFile()); }
    // The file must be on disk before InitSettings runs, and the fields are filled only after it.
    // Calling this again in a loop gives each case a fresh start from the same bytes.
    SettingsFields Open(std::string_view file) {
        test::WriteFileBytes(SettingsFile(), file);
        InitSettings(u"");
        SettingsFields fields;
        EXPECT_TRUE(OpenSettingsFields(fields));
        return fields;
    }
    // Moves the list selection first, as a click would. At that moment EditIndex still names the
    // old entry, which is how ChangeDictionaryEntry can store the edits there before it shows the
    // new one.
    void Select(SettingsFields& fields, int position) {
        fields.listSelection = position;
        ChangeDictionaryEntry(fields, kSelectCommand);
    }
};

// The blocks differ on purpose: a relative and an absolute path, a missing and a given FontSize,
// and two values of SwitchLanguage. That number is a set of bits: 1 comes back as language 1, and
// 512 as type 1.
const char kThree[] =
    "#!UTF-8\r\n"
    "[one]\r\nDataBase=one.txt\r\nMaxHits=11\r\n\r\n"
    "[two]\r\nDataBase=/d/two.txt\r\nSwitchLanguage=1\r\n\r\n"
    "[three]\r\nDataBase=three.tdb\r\nSwitchLanguage=512\r\nFontSize=15\r\n";

TEST_F(SettingsEditFlowTest, OpeningShowsBlockZero) {
    SettingsFields fields = Open(kThree);
    EXPECT_EQ(fields.dictionaries, (std::vector<std::u16string>{u"one", u"two", u"three"}));
    EXPECT_EQ(fields.listSelection, 0);
    EXPECT_EQ(EditIndex, 0);
    EXPECT_EQ(std::u16string(fields.name.data()), u"one");
    // The block holds the relative name one.txt, while the field shows it completed with the
    // settings folder.
    EXPECT_EQ(std::u16string(fields.file.data()), Folder() + u"one.txt");
    EXPECT_EQ(std::u16string(fields.maxHits.data()), u"11");
    // Block one has no FontSize line, so this is the default.
    EXPECT_EQ(std::u16string(fields.fontSize.data()), u"12");
    EXPECT_EQ(WorkingProfile.options & kSettingsUtf8, kSettingsUtf8);

    fs::remove(SettingsFile());
    // The same fields are passed again, still filled from the first opening, so a failed opening
    // must empty the list as well as reset EditIndex and the image length.
    EXPECT_FALSE(OpenSettingsFields(fields));
    EXPECT_TRUE(fields.dictionaries.empty());
    EXPECT_EQ(EditIndex, kEditNone);
    EXPECT_EQ(SettingsImageLength, 0u);
}

TEST_F(SettingsEditFlowTest, SelectingShowsTheOtherEntryAndKeepsTheEdits) {
    SettingsFields fields = Open(kThree);
    SetFieldText(fields.title, u"First");
    // Stores the title in block 0 before block 2 is shown. Block 2 has no title of its own, so the
    // field must become empty and not keep "First".
    Select(fields, 2);
    EXPECT_EQ(EditIndex, 2);
    EXPECT_EQ(std::u16string(fields.name.data()), u"three");
    EXPECT_EQ(fields.type, 1);
    EXPECT_EQ(std::u16string(fields.fontSize.data()), u"15");
    EXPECT_EQ(std::u16string(fields.title.data()), u"");
    // Selecting doesn't reorder the blocks: position 0 is still "one", now read back with the
    // stored title beside its old MaxHits.
    Select(fields, 0);
    EXPECT_EQ(std::u16string(fields.title.data()), u"First");
    EXPECT_EQ(std::u16string(fields.maxHits.data()), u"11");
}

TEST_F(SettingsEditFlowTest, ConfirmingTheSecondEntryMakesItActive) {
    SettingsFields fields = Open(kThree);
    Select(fields, 1);
    EXPECT_EQ(ConfirmSettings(fields, kConfirmCommand), 0);
    // The confirmed entry moves to the front, which makes it the active one. "two" and "one" were
    // both in edit and are rewritten with FontSize and SwitchLanguage filled in, and one.txt is
    // relative again. "three" was never shown and keeps its lines as they were.
    EXPECT_EQ(SettingsBytes(),
              "#!UTF-8\r\n\r\n"
              "[two]\r\nDataBase=/d/two.txt\r\nFontSize=12\r\nSwitchLanguage=1\r\n\r\n"
              "[one]\r\nDataBase=one.txt\r\nMaxHits=11\r\nFontSize=12\r\nSwitchLanguage=0\r\n\r\n"
              "[three]\r\nDataBase=three.tdb\r\nSwitchLanguage=512\r\nFontSize=15\r\n");
    EXPECT_EQ(std::u16string(DictionaryPath.data()), u"/d/two.txt");
    EXPECT_EQ(ProfileFlags, kGermanUi);
    // Its dictionary is missing: the start action shows the help.
    EXPECT_EQ(EditIndex, kEditStartAction);
}

TEST_F(SettingsEditFlowTest, StartActionOnlyForAMissingDictionaryOrADoubleTap) {
    // With the dictionary present, the command alone decides whether the start action follows.
    test::WriteFileBytes(dir_ / "one.txt", "a :: b\n");
    struct Case {
        std::uint32_t command;
        std::int32_t editIndex;
    };
    for (const Case& c :
         {Case{kConfirmCommand, kEditNone}, Case{kDoubleTapCommand, kEditStartAction}}) {
        SettingsFields fields = Open(kThree);
        EXPECT_EQ(ConfirmSettings(fields, c.command), 0);
        EXPECT_EQ(EditIndex, c.editIndex) << c.command;
        EXPECT_EQ(AppFlags & kNoDictionary, 0u);
    }
}

TEST_F(SettingsEditFlowTest, DeletingTheFirstEntryShowsTheFormerSecond) {
    SettingsFields fields = Open(kThree);
    // Deletes the entry at the list selection, which is 0 here. The next entry moves up to that
    // position and goes into edit at once, so EditIndex stays 0 but now means "two".
    EXPECT_TRUE(ChangeDictionaryEntry(fields, kDeleteCommand));
    EXPECT_EQ(fields.dictionaries, (std::vector<std::u16string>{u"two", u"three"}));
    EXPECT_EQ(fields.listSelection, 0);
    EXPECT_EQ(EditIndex, 0);
    EXPECT_EQ(std::u16string(fields.name.data()), u"two");
    EXPECT_EQ(std::u16string(fields.file.data()), u"/d/two.txt");
    EXPECT_EQ(fields.language, 1);
    EXPECT_EQ(ConfirmSettings(fields, kConfirmCommand), 0);
    EXPECT_EQ(SettingsBytes(),
              "#!UTF-8\r\n\r\n"
              "[two]\r\nDataBase=/d/two.txt\r\nFontSize=12\r\nSwitchLanguage=1\r\n\r\n"
              "[three]\r\nDataBase=three.tdb\r\nSwitchLanguage=512\r\nFontSize=15\r\n");
}

TEST_F(SettingsEditFlowTest, LingoPadIsRecognisedByTheExtensionInAnyCase) {
    struct Case {
        const char16_t* path;
        bool lingoPad;
    };
    // Only the end of the name counts, and the dot belongs to it: ".tdb" alone is accepted, "tdb"
    // and "/d/xtdb" are not, and a further ".txt" after it rules the name out.
    const Case cases[] = {
        {u"/d/x.tdb", true},      {u"/d/x.TDB", true}, {u"/d/x.Tdb", true}, {u".tdb", true},
        {u"/d/x.tdb.txt", false}, {u"/d/xtdb", false}, {u"tdb", false},     {u"", false},
        {u"/d/x.txt", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsLingoPadFileName(c.path), c.lingoPad) << test::ToUtf8(c.path);
    }
}

TEST_F(SettingsEditFlowTest, AddedDictionaryGetsTheDefaultsAndItsOwnPath) {
    SettingsFields fields = Open(kThree);
    // Options and flags of the entry on screen must not leak into the new one.
    fields.caseSensitive = true;
    fields.reverseOutput = true;
    fields.encoding = 1;
    fields.direction = kDirectionTargetSide;
    SetFieldText(fields.title, u"Old title");
    // Of these flags only the interface language may pass to the new entry. That is where its
    // language 1 comes from, as the entry on screen has no SwitchLanguage line.
    ProfileFlags = kGermanUi | kReverseOutput | kIso8859Dictionary;
    // StoreBeforeAdd is an argument and so finishes before FinishAddDictionary starts: the old
    // entry is stored while the fields still hold its values.
    FinishAddDictionary(fields, u"/d/new/Words.TDB", StoreBeforeAdd(fields));
    // The new entry is listed first but is not yet a block of the image, hence the special index
    // in place of a position.
    EXPECT_EQ(EditIndex, kEditPendingNew);
    EXPECT_EQ(fields.dictionaries,
              (std::vector<std::u16string>{u"Words.TDB", u"one", u"two", u"three"}));
    EXPECT_EQ(fields.listSelection, 0);
    EXPECT_EQ(std::u16string(fields.name.data()), u"Words.TDB");
    EXPECT_EQ(std::u16string(fields.file.data()), u"/d/new/Words.TDB");
    EXPECT_EQ(std::u16string(fields.title.data()), u"");
    // The type follows from the extension of the chosen path, whose upper case makes no
    // difference.
    EXPECT_EQ(fields.type, 1);
    EXPECT_EQ(fields.encoding, 0);
    EXPECT_EQ(fields.language, 1);
    EXPECT_EQ(fields.direction, kDirectionBothSides);
    EXPECT_FALSE(fields.caseSensitive);
    EXPECT_FALSE(fields.reverseOutput);
    EXPECT_TRUE(fields.openDialog);
    EXPECT_TRUE(fields.toggleBackground && fields.targetItalics && fields.indentTarget);
    EXPECT_EQ(std::u16string(fields.maxHits.data()), u"99");
    EXPECT_EQ(std::u16string(fields.fontSize.data()), u"12");

    EXPECT_EQ(ConfirmSettings(fields, kConfirmCommand), 0);
    const std::string bytes = SettingsBytes();
    // Cutting at "[one]" leaves the marker and the new block. Its SwitchLanguage of 513 is 512 for
    // the dictionary type plus 1 for the language.
    EXPECT_EQ(bytes.substr(0, bytes.find("[one]")),
              "#!UTF-8\r\n\r\n[Words.TDB]\r\nDataBase=/d/new/Words.TDB\r\nFontSize=12\r\n"
              "SwitchLanguage=513\r\n\r\n");
    // The entry that was in edit was stored before the chooser opened.
    EXPECT_NE(bytes.find("[one]\r\nDataBase=one.txt\r\nStartMessage=Old title\r\n"
                         "CaseSensitive=1\r\nMaxHits=11"),
              std::string::npos);
    EXPECT_EQ(std::u16string(DictionaryPath.data()), u"/d/new/Words.TDB");
    EXPECT_EQ(ProfileFlags, kGermanUi | kLingoPadDictionary);
}

TEST_F(SettingsEditFlowTest, CancellingTheFileChooserPutsTheEntryBackIntoEdit) {
    SettingsFields fields = Open(kThree);
    Select(fields, 1);
    // The null path means that nothing was chosen. The value StoreBeforeAdd returned leads back to
    // the entry that was in edit, here 1.
    FinishAddDictionary(fields, nullptr, StoreBeforeAdd(fields));
    EXPECT_EQ(EditIndex, 1);
    // Edits made after the cancelled chooser are stored.
    SetFieldText(fields.title, u"Second");
    EXPECT_EQ(ConfirmSettings(fields, kConfirmCommand), 0);
    const std::string bytes = SettingsBytes();
    EXPECT_EQ(
        bytes.substr(0, bytes.find("[one]")),
        "#!UTF-8\r\n\r\n[two]\r\nDataBase=/d/two.txt\r\nStartMessage=Second\r\nFontSize=12\r\n"
        "SwitchLanguage=1\r\n\r\n");
}

TEST_F(SettingsEditFlowTest, CancellingASecondAddKeepsThePendingEntry) {
    SettingsFields fields = Open(kThree);
    FinishAddDictionary(fields, u"/d/new.txt", StoreBeforeAdd(fields));
    ASSERT_EQ(EditIndex, kEditPendingNew);
    // Storing before the second add turns the pending entry into a real block. After the cancel it
    // must be edited there, because treating it as pending again would add it twice.
    FinishAddDictionary(fields, nullptr, StoreBeforeAdd(fields));
    // The pending entry was stored as block 0 and is in edit there, with its
    // own path.
    EXPECT_EQ(EditIndex, 0);
    EXPECT_EQ(std::u16string(WorkingProfile.dataBase.data()), u"/d/new.txt");
    SetFieldText(fields.title, u"New");
    EXPECT_EQ(ConfirmSettings(fields, kConfirmCommand), 0);
    const std::string bytes = SettingsBytes();
    EXPECT_EQ(bytes.substr(0, bytes.find("[one]")),
              "#!UTF-8\r\n\r\n[new.txt]\r\nDataBase=/d/new.txt\r\nStartMessage=New\r\n"
              "FontSize=12\r\nSwitchLanguage=0\r\n\r\n");
    // The second search starts one character after the first match, so finding nothing proves
    // there is a single block of that name.
    EXPECT_EQ(bytes.find("[new.txt]", bytes.find("[new.txt]") + 1), std::string::npos);  // once
}

TEST_F(SettingsEditFlowTest, ASelectThatCannotBeStoredKeepsTheEntryInEdit) {
    std::string file = "[a]\r\nDataBase=a.txt\r\n";
    // Just below 65536 bytes: the file fits, but no block can be added.
    while (file.size() < kBlockBufferSize - 100) {
        file += "; filler line of a settings file that is nearly full\r\n";
    }
    // The loop ends at 65469 bytes: 21 for the first block and 1212 filler lines of 54. This block
    // adds 21 more, so 65490 are used and 46 of the 65536 remain.
    file += "[b]\r\nDataBase=b.txt\r\n";
    SettingsFields fields = Open(file);
    ASSERT_EQ(SettingsImageCompleteness, SettingsImageState::Whole);
    ASSERT_EQ(fields.dictionaries.size(), 2u);
    SetFieldText(fields.title, u"Edited");
    // Done by hand and not through Select, since the returned value matters here. The selection
    // has to jump back from 1 to 0, or the list would point at another entry than the fields show.
    fields.listSelection = 1;
    EXPECT_FALSE(ChangeDictionaryEntry(fields, kSelectCommand));
    EXPECT_EQ(fields.listSelection, 0);
    EXPECT_EQ(EditIndex, 0);
    EXPECT_EQ(std::u16string(fields.title.data()), u"Edited");
    EXPECT_EQ(std::u16string(WorkingProfile.dataBase.data()), Folder() + u"a.txt");
}

}  // namespace
}  // namespace wf
