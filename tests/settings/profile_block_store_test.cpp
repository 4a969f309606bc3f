/*
 * Checks how the fields of the settings dialog become a text block and how that block is spliced
 * into the settings image held in memory. BuildProfileBlock writes the block into a shared buffer,
 * taking the dictionary path from the working profile and the rest from the fields.
 * StoreProfileBlock then inserts, replaces or cuts a block depending on the command and on
 * EditIndex, and loads an entry into the working profile. Since image, EditIndex and working
 * profile are shared state, the tests set all three before a store and check them again after it.
 */
#include "settings/profile_block_store.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/search_options.h"
#include "core/shared_buffers.h"
#include "settings/settings_image.h"
#include "tests/settings/settings_test_support.h"

namespace wf {
namespace {

class ProfileBlockStoreTest : public test::SettingsEditTest {
  protected:
    // The block lies in LineBuffer and the returned length says how much of it counts, so the
    // bytes are copied out by length before another build can overwrite them.
    std::string Block(const SettingsFields& fields) {
        const std::size_t length = BuildProfileBlock(fields);
        return std::string(reinterpret_cast<const char*>(LineBuffer.data()), length);
    }
};

// The block of an entry with default values, its name "d" and its
// dictionary "d.txt" in the program folder.
const std::string kHead = "\r\n\r\n[d]\r\nDataBase=d.txt";
// SwitchLanguage is written even when it is 0, unlike the options that are left out at their
// default value. The empty line after it ends the block.
const std::string kTail = "\r\nSwitchLanguage=0\r\n\r\n";

// edit changes a fresh set of default fields, so a case shows the effect of its own changes and
// nothing carried over from the case before.
struct BlockCase {
    const char* what;
    std::function<void(SettingsFields&)> edit;
    std::string expected;
};

// MaxHits is left out for 99, and also for 0, empty or non-numeric text, which count as the
// default; 12345 is cut to 9999. FontSize is written from 8 to 16, and outside that range or when
// empty the line is missing altogether. The direction "<>" and no selection both write no
// SearchDirection.
TEST_F(ProfileBlockStoreTest, BlockTextPieceByPiece) {
    const BlockCase cases[] = {
        {"default values", [](SettingsFields&) {}, kHead + "\r\nFontSize=12" + kTail},
        {"maximum 99", [](SettingsFields& f) { SetFieldText(f.maxHits, u"99"); },
         kHead + "\r\nFontSize=12" + kTail},
        {"maximum 100", [](SettingsFields& f) { SetFieldText(f.maxHits, u"100"); },
         kHead + "\r\nMaxHits=100\r\nFontSize=12" + kTail},
        {"maximum 0", [](SettingsFields& f) { SetFieldText(f.maxHits, u"0"); },
         kHead + "\r\nFontSize=12" + kTail},
        {"maximum text", [](SettingsFields& f) { SetFieldText(f.maxHits, u"many"); },
         kHead + "\r\nFontSize=12" + kTail},
        {"maximum empty", [](SettingsFields& f) { SetFieldText(f.maxHits, u""); },
         kHead + "\r\nFontSize=12" + kTail},
        {"maximum above 9999", [](SettingsFields& f) { SetFieldText(f.maxHits, u"12345"); },
         kHead + "\r\nMaxHits=9999\r\nFontSize=12" + kTail},
        {"maximum 1", [](SettingsFields& f) { SetFieldText(f.maxHits, u"1"); },
         kHead + "\r\nMaxHits=1\r\nFontSize=12" + kTail},
        {"font 7", [](SettingsFields& f) { SetFieldText(f.fontSize, u"7"); }, kHead + kTail},
        {"font empty", [](SettingsFields& f) { SetFieldText(f.fontSize, u""); }, kHead + kTail},
        {"font 17", [](SettingsFields& f) { SetFieldText(f.fontSize, u"17"); }, kHead + kTail},
        {"font 8", [](SettingsFields& f) { SetFieldText(f.fontSize, u"8"); },
         kHead + "\r\nFontSize=8" + kTail},
        {"font 16", [](SettingsFields& f) { SetFieldText(f.fontSize, u"16"); },
         kHead + "\r\nFontSize=16" + kTail},
        {"direction <>", [](SettingsFields& f) { f.direction = kDirectionBothSides; },
         kHead + "\r\nFontSize=12" + kTail},
        {"direction >>", [](SettingsFields& f) { f.direction = kDirectionSourceSide; },
         kHead + "\r\nFontSize=12\r\nSearchDirection=1" + kTail},
        {"direction <<", [](SettingsFields& f) { f.direction = kDirectionTargetSide; },
         kHead + "\r\nFontSize=12\r\nSearchDirection=2" + kTail},
        {"no direction selected", [](SettingsFields& f) { f.direction = kNoChoice; },
         kHead + "\r\nFontSize=12" + kTail},
        {"background unchecked", [](SettingsFields& f) { f.toggleBackground = false; },
         kHead + "\r\nFontSize=12\r\nOutputFormat=1" + kTail},
        {"italics unchecked", [](SettingsFields& f) { f.targetItalics = false; },
         kHead + "\r\nFontSize=12\r\nOutputFormat=2" + kTail},
        {"all display options unchecked",
         [](SettingsFields& f) {
             // OutputFormat collects the unchecked options as bits. The cases above give 1 for the
             // background and 2 for the italics, so the 7 expected here leaves 4 for the
             // indentation.
             f.toggleBackground = false;
             f.targetItalics = false;
             f.indentTarget = false;
         },
         kHead + "\r\nFontSize=12\r\nOutputFormat=7" + kTail},
        {"Deutsch", [](SettingsFields& f) { f.language = 1; },
         kHead + "\r\nFontSize=12\r\nSwitchLanguage=1\r\n\r\n"},
        {"LingoPad and ISO-8859-1",
         [](SettingsFields& f) {
             // Type and encoding go into the same number as the language: both at 1 give 516,
             // which is 512 + 4, with the language bit still 0.
             f.type = 1;
             f.encoding = 1;
         },
         kHead + "\r\nFontSize=12\r\nSwitchLanguage=516\r\n\r\n"},
        {"Deutsch and reverse output",
         [](SettingsFields& f) {
             // The language adds 1 and the reverse output 2, so the value is 3.
             f.language = 1;
             f.reverseOutput = true;
         },
         kHead + "\r\nFontSize=12\r\nSwitchLanguage=3\r\n\r\n"},
        {"search options and no dialog",
         [](SettingsFields& f) {
             // These options are written as 1 when they are set. OpenDialog works the other way
             // round: it is on by default and appears as 0 when it is switched off. The lines keep
             // a fixed order, with FontSize after them.
             f.caseSensitive = true;
             f.lineBegin = true;
             f.wordBegin = true;
             f.wordEnd = true;
             f.openDialog = false;
         },
         kHead +
             "\r\nCaseSensitive=1\r\nLineBegin=1\r\nWordBegin=1\r\nWordEnd=1\r\nOpenDialog=0"
             "\r\nFontSize=12" +
             kTail},
        {"title", [](SettingsFields& f) { SetFieldText(f.title, u"Deutsch \u2013 Englisch"); },
         kHead + "\r\nStartMessage=Deutsch \xE2\x80\x93 Englisch\r\nFontSize=12" + kTail},
        {"name beyond ISO-8859-1", [](SettingsFields& f) { SetFieldText(f.name, u"\u03A9"); },
         "\r\n\r\n[\xCE\xA9]\r\nDataBase=d.txt\r\nFontSize=12" + kTail},
        {"empty name", [](SettingsFields& f) { SetFieldText(f.name, u""); },
         "\r\n\r\n[d.txt]\r\nDataBase=d.txt\r\nFontSize=12" + kTail},
    };
    // The DataBase value comes from this path, not from the fields. It lies in the program folder,
    // so it is written as plain "d.txt", which also serves as the header when the name is empty.
    SetWorkingPath(Folder() + u"d.txt");
    for (const BlockCase& c : cases) {
        SettingsFields fields = test::DefaultFields(u"d");
        c.edit(fields);
        EXPECT_EQ(Block(fields), c.expected) << c.what;
    }
}

TEST_F(ProfileBlockStoreTest, PathIsRelativeOnlyInsideTheProgramFolder) {
    const std::u16string folder = Folder();
    // Changes the first small ASCII letter to a capital, for example "/tmp/" to "/Tmp/". The
    // folder comparison is exact, so such a path counts as outside and is written in full.
    std::u16string otherCase = folder;
    for (char16_t& c : otherCase) {
        if (c >= u'a' && c <= u'z') {
            c = static_cast<char16_t>(c - u'a' + u'A');
            break;
        }
    }
    // A folder without any small letter would leave both texts equal, and the case below would
    // then contradict the first one.
    ASSERT_NE(otherCase, folder);
    struct Case {
        std::u16string path;
        std::u16string written;  // the DataBase value
        std::u16string name;     // written for an empty Name
    };
    // Inside the program folder the header for an empty name is the relative path, with its
    // subfolder: "sub/d.txt". Outside it is the file name alone, while DataBase keeps the full
    // path.
    const Case cases[] = {
        {folder + u"d.txt", u"d.txt", u"d.txt"},
        {folder + u"sub/d.txt", u"sub/d.txt", u"sub/d.txt"},
        {u"/elsewhere/dicts/d.txt", u"/elsewhere/dicts/d.txt", u"d.txt"},
        {otherCase + u"d.txt", otherCase + u"d.txt", u"d.txt"},
        // The folder without its last "/" is not the folder.
        {folder.substr(0, folder.size() - 1) + u"x/d.txt",
         folder.substr(0, folder.size() - 1) + u"x/d.txt", u"d.txt"},
    };
    for (const Case& c : cases) {
        SetWorkingPath(c.path);
        SettingsFields fields = test::DefaultFields(u"");
        const std::string expected = "\r\n\r\n[" + test::ToUtf8(c.name) +
                                     "]\r\nDataBase=" + test::ToUtf8(c.written) +
                                     "\r\nFontSize=12" + kTail;
        EXPECT_EQ(Block(fields), expected) << test::ToUtf8(c.path);
    }
}

// A block as the store writes it for a default entry named `name` with the
// dictionary `name`.txt in the program folder.
std::string Stored(const std::string& name) {
    // No line breaks stand in front, because a block rewritten at its place follows the text that
    // was already there.
    return "[" + name + "]\r\nDataBase=" + name + ".txt\r\nFontSize=12" + kTail;
}
// The same with the two empty lines in front, as it stands at the top.
std::string AtTop(const std::string& name) {
    return "\r\n\r\n" + Stored(name);
}

// editIndex is the number of the block being edited, or kEditNone or kEditPendingNew. selection is
// the list entry at the time of the command; the two differ when the user moves from one entry to
// another.
struct SpliceCase {
    const char* what;
    std::string image;
    std::int32_t editIndex;
    int selection;
    std::uint32_t command;
    std::string expected;
    std::u16string loadedPath;  // the working profile's path afterwards, after the folder
};

// Confirm moves the edited block to the top, while select and add rewrite it where it stands.
// Confirming block 2 of a, b, c cuts c and puts e in front, giving e, a, b. A pending new entry
// has no old block and goes in at the top. It also takes list position 0, so selection 2 then
// means the second stored block, b.
TEST_F(ProfileBlockStoreTest, SplicesTheEntryInEdit) {
    const std::string a = "[a]\r\nDataBase=a.txt\r\n\r\n";
    const std::string b = "[b]\r\nDataBase=b.txt\r\n\r\n";
    // This block has no empty line after it. Blocks that are not in edit must come through byte
    // for byte, so none may be added.
    const std::string c = "[c]\r\nDataBase=c.txt\r\n";
    // Confirm loads the old block 0 (the dialog closes and does not use it);
    // Add loads the entry in edit as it was stored before.
    const SpliceCase cases[] = {
        {"confirming the third of three moves it to the top", a + b + c, 2, 2, kConfirmCommand,
         AtTop("e") + a + b, u"a.txt"},
        {"confirming the first rewrites it in place", a + b + c, 0, 0, kConfirmCommand,
         AtTop("e") + b + c, u"a.txt"},
        {"a double tap confirms too", a + b + c, 1, 1, kDoubleTapCommand, AtTop("e") + a + c,
         u"a.txt"},
        {"select rewrites the entry in edit at its place", a + b + c, 1, 2, kSelectCommand,
         a + Stored("e") + c, u"c.txt"},
        {"select from the last entry", a + b + c, 2, 0, kSelectCommand, a + b + Stored("e"),
         u"a.txt"},
        {"a pending new entry is inserted as block 0 on select", a + b, kEditPendingNew, 2,
         kSelectCommand, AtTop("e") + a + b, u"b.txt"},
        {"a pending new entry is inserted as block 0 on confirm", a + b, kEditPendingNew, 0,
         kConfirmCommand, AtTop("e") + a + b, u"a.txt"},
        {"add rewrites the entry in edit at its place", a + b + c, 1, 1, kAddCommand,
         a + Stored("e") + c, u"b.txt"},
        {"nothing in edit: select only loads", a + b + c, kEditNone, 2, kSelectCommand, a + b + c,
         u"c.txt"},
        {"nothing in edit: confirm stores nothing", a + b, kEditNone, 0, kConfirmCommand, a + b,
         u"a.txt"},
        // A Delete removes no line breaks: the next header keeps its own line.
        {"deleting the first entry shows the second", a + b + c, 0, 0, kDeleteCommand, b + c,
         u"b.txt"},
        {"deleting a middle entry", a + b + c, 1, 1, kDeleteCommand, a + c, u"a.txt"},
        {"deleting the last entry", a + b + c, 2, 2, kDeleteCommand, a + b, u"a.txt"},
        {"deleting the only entry", "#!UTF-8\r\n" + a, 0, 0, kDeleteCommand, "#!UTF-8\r\n",
         u"a.txt"},
        {"deleting a pending new entry drops it", a + b, kEditPendingNew, 0, kDeleteCommand, a + b,
         u"a.txt"},
        {"delete with nothing selected cuts and loads nothing", a + b, 0, kNoChoice, kDeleteCommand,
         a + b, u""},
        {"the preamble keeps its text but not its trailing line breaks",
         "#!UTF-8\r\n# my dictionaries\r\n\r\n\r\n" + a, 0, 0, kConfirmCommand,
         "#!UTF-8\r\n# my dictionaries" + AtTop("e"), u"a.txt"},
        {"a block with lines before the next header", a + "; note\n\n" + b, 0, 1, kSelectCommand,
         AtTop("e") + b, u"b.txt"},
        {"an empty image of a file without the marker", "", kEditPendingNew, 0, kConfirmCommand,
         AtTop("e"), u""},
        {"an empty image of a file with the marker", "#!UTF-8\r\n", kEditPendingNew, 0,
         kConfirmCommand, "#!UTF-8" + AtTop("e"), u""},
    };
    for (const SpliceCase& sc : cases) {
        SetImage(sc.image);
        EditIndex = sc.editIndex;
        // The name e occurs in none of the images, so a path ending in e.txt after the call would
        // mean that nothing was loaded.
        SetWorkingPath(Folder() + u"e.txt");
        SettingsFields fields = test::DefaultFields(u"e");
        fields.dictionaries = {u"a", u"b", u"c"};
        fields.listSelection = sc.selection;
        // True does not mean that the image changed: the cases with nothing in edit expect it too,
        // with the image as it was.
        EXPECT_TRUE(StoreProfileBlock(fields, sc.command)) << sc.what;
        EXPECT_EQ(ImageText(), sc.expected) << sc.what;
        // After a successful store no entry is in edit, so a second store without a new EditIndex
        // would write nothing.
        EXPECT_EQ(EditIndex, kEditNone) << sc.what;
        const std::u16string loaded = WorkingProfile.dataBase.data();
        // An empty loadedPath expects an empty path in the working profile, not the e.txt set
        // before the call.
        EXPECT_EQ(loaded, sc.loadedPath.empty() ? u"" : Folder() + sc.loadedPath) << sc.what;
    }
}

TEST_F(ProfileBlockStoreTest, SelectingTheEntryInEditChangesNothing) {
    const std::string image = "[a]\r\nDataBase=a.txt\r\n";
    // Both pairs name the entry already in edit: block 0 itself, and the pending new entry, which
    // stands at position 0 of the list.
    for (const auto& [editIndex, selection] : {std::pair{0, 0}, std::pair{kEditPendingNew, 0}}) {
        SetImage(image);
        EditIndex = editIndex;
        SetWorkingPath(Folder() + u"e.txt");
        SettingsFields fields = test::DefaultFields(u"e");
        fields.listSelection = selection;
        // False tells the caller that nothing was done. EditIndex and the working path keep their
        // values, so unsaved edits are not replaced by the stored a.txt.
        EXPECT_FALSE(StoreProfileBlock(fields, kSelectCommand));
        EXPECT_EQ(ImageText(), image);
        EXPECT_EQ(EditIndex, editIndex);
        EXPECT_EQ(std::u16string(WorkingProfile.dataBase.data()), Folder() + u"e.txt");
    }
}

TEST_F(ProfileBlockStoreTest, DeleteRemovesTheListEntry) {
    // Headers alone are enough here, since a delete cuts from one header to the next.
    SetImage("[a]\n[b]\n[c]\n");
    EditIndex = 1;
    SettingsFields fields = test::DefaultFields(u"b");
    fields.dictionaries = {u"a", u"b", u"c"};
    fields.listSelection = 1;
    ASSERT_TRUE(StoreProfileBlock(fields, kDeleteCommand));
    EXPECT_EQ(fields.dictionaries, (std::vector<std::u16string>{u"a", u"c"}));
    // The index 1 would now mean c, so the selection is cleared instead of sliding on to the next
    // entry.
    EXPECT_EQ(fields.listSelection, kNoChoice);
    EXPECT_EQ(ImageText(), "[a]\n[c]\n");
}

// An image that a default block for "e" brings to 65536 bytes exactly.
// The filler is comment lines: a line of 1024 bytes or more would end the parse.
std::string NearlyFullImage(std::size_t blockLength) {
    const std::string head = "[a]\r\nDataBase=a.txt\r\n";
    const std::string tail = "[b]\r\nDataBase=b.txt\r\n";
    std::string image = head;
    // Chosen so that image and block together make kBlockBufferSize: head and tail have 21 bytes
    // each, which leaves 65536 - 42 - blockLength for the filler. The filler stands after the
    // first header and so belongs to block a.
    const std::size_t fill = kBlockBufferSize - blockLength - head.size() - tail.size();
    for (std::size_t rest = fill; rest > 0;) {
        std::size_t line = rest < 99 ? rest : 99;
        // A line needs at least the two bytes of its line break. With 100 bytes left, 99 would
        // leave 1, and line - 2 would wrap round to a huge count in the next pass. Taking 98
        // leaves 2, an empty line.
        line -= rest - line == 1 ? 1 : 0;  // leave no single byte over
        image += std::string(line - 2, ';') + "\r\n";
        rest -= line;
    }
    return image + tail;
}

TEST_F(ProfileBlockStoreTest, RoomIsCheckedOnlyWhereABlockIsInserted) {
    // The path must be set before the block is measured, because its DataBase line is part of the
    // length.
    SetWorkingPath(Folder() + u"e.txt");
    SettingsFields fields = test::DefaultFields(u"e");
    fields.dictionaries = {u"a", u"b"};
    const std::size_t blockLength = BuildProfileBlock(fields);
    const std::string full = NearlyFullImage(blockLength);

    // Block plus image reach 65536: the insertion is refused, nothing changes.
    for (const std::uint32_t command : {kConfirmCommand, kSelectCommand, kAddCommand}) {
        SetImage(full);
        // The edited block b would be replaced, yet its bytes are not counted as free: the check
        // adds the new block to the whole image.
        EditIndex = 1;
        // Select has to point to another entry. With the edited one selected it would return false
        // for that reason, and the room check would go untested.
        fields.listSelection = command == kSelectCommand ? 0 : 1;
        EXPECT_FALSE(StoreProfileBlock(fields, command)) << command;
        EXPECT_EQ(ImageText(), full) << command;
        EXPECT_EQ(EditIndex, 1) << command;
        EXPECT_EQ(std::u16string(WorkingProfile.dataBase.data()), Folder() + u"e.txt");
    }
    // One byte less and it fits.
    SetImage(NearlyFullImage(blockLength + 1));
    // A pending new entry replaces nothing, so the new length is the sum of both parts: 65536 - 1
    // = 65535.
    EditIndex = kEditPendingNew;
    fields.listSelection = 0;
    EXPECT_TRUE(StoreProfileBlock(fields, kConfirmCommand));
    EXPECT_EQ(SettingsImageLength, kBlockBufferSize - 1);

    // A delete inserts nothing: it works in a full image, as does a select
    // with nothing in edit.
    SetImage(full);
    EditIndex = 1;
    fields.listSelection = 1;
    EXPECT_TRUE(StoreProfileBlock(fields, kDeleteCommand));
    // The filler consists of semicolons and line breaks, so the first "[b]" found is the header of
    // the deleted block.
    EXPECT_EQ(ImageText(), full.substr(0, full.find("[b]")));
    SetImage(full);
    EditIndex = kEditNone;
    // The delete above took b out of the list and cleared the selection, so both are set again.
    fields.dictionaries = {u"a", u"b"};
    fields.listSelection = 1;
    EXPECT_TRUE(StoreProfileBlock(fields, kSelectCommand));
    EXPECT_EQ(std::u16string(WorkingProfile.dataBase.data()), Folder() + u"b.txt");
}

TEST_F(ProfileBlockStoreTest, StoredBlockReadsBackAsTheFieldsShowedIt) {
    SetImage("[a]\r\nDataBase=a.txt\r\n");
    EditIndex = 0;
    // Lies outside the program folder, so the full path is stored, and its accented letters must
    // survive the way through UTF-8 and back.
    SetWorkingPath(u"/dicts/\u00E9t\u00E9.tdb");
    SettingsFields fields = test::DefaultFields(u"\u00C9t\u00E9 \u2192 summer");
    SetFieldText(fields.title, u"Summer words");
    SetFieldText(fields.maxHits, u"250");
    SetFieldText(fields.fontSize, u"9");
    fields.type = 1;
    fields.language = 1;
    fields.direction = kDirectionTargetSide;
    fields.wordBegin = true;
    fields.targetItalics = false;
    fields.listSelection = 0;
    ASSERT_TRUE(StoreProfileBlock(fields, kConfirmCommand));
    // The confirm loaded the old block 0 and ended the edit. This select therefore stores nothing
    // and just reads the new block 0 from the image.
    fields.listSelection = 0;
    ASSERT_TRUE(StoreProfileBlock(fields, kSelectCommand));  // loads the new block 0

    SettingsFields shown;
    ShowWorkingProfile(shown);
    EXPECT_EQ(std::u16string(shown.file.data()), u"/dicts/\u00E9t\u00E9.tdb");
    EXPECT_EQ(std::u16string(shown.title.data()), u"Summer words");
    EXPECT_EQ(std::u16string(shown.maxHits.data()), u"250");
    EXPECT_EQ(std::u16string(shown.fontSize.data()), u"9");
    // Type, encoding and language share the SwitchLanguage number. The values 1, 0 and 1 show that
    // it is taken apart correctly.
    EXPECT_EQ(shown.type, 1);
    EXPECT_EQ(shown.encoding, 0);
    EXPECT_EQ(shown.language, 1);
    EXPECT_EQ(shown.direction, kDirectionTargetSide);
    EXPECT_TRUE(shown.wordBegin);
    EXPECT_FALSE(shown.caseSensitive);
    EXPECT_FALSE(shown.targetItalics);
    EXPECT_TRUE(shown.toggleBackground);
    EXPECT_TRUE(shown.openDialog);
}

// Sizes from 8 to 16 are shown as stored, while 17 is out of range and shows the default 12. A
// stored -12 is shown without its sign as 12.
TEST_F(ProfileBlockStoreTest, ShownFontSizeFollowsTheFieldRule) {
    SettingsFields shown;
    for (const auto& [stored, text] :
         {std::pair{-12, u"12"}, std::pair{8, u"8"}, std::pair{16, u"16"}, std::pair{17, u"12"}}) {
        WorkingProfile.fontSize = stored;
        ShowWorkingProfile(shown);
        EXPECT_EQ(std::u16string(shown.fontSize.data()), text) << stored;
    }
}

}  // namespace
}  // namespace wf
