/*
 * Feeds small settings texts through LoadImage() and ParseSettings() and checks the profile, block
 * offsets and dialog calls that come out. The parser reads line by line: keys before the first
 * header act on whatever profile the caller passed, a header sets the block defaults, and the keys
 * of the chosen block then override them. Without a block index the first block is chosen. The two
 * index arguments are read as block numbers and written back as offsets in the image, so a caller
 * has to set them again before another call. A FakeDictionaryList records the section names and
 * the selection that a dialog would receive.
 */
#include "settings/settings_parser.h"

#include <gtest/gtest.h>

#include <string>

#include "core/search_options.h"
#include "tests/settings/settings_test_support.h"

namespace wf {
namespace {

class SettingsParserTest : public test::SettingsTest {
  protected:
    // Parses `text` as the image into a freshly reset profile (block 0).
    DictionaryProfile Parse(const std::string& text, DictionaryListSink* dialog = nullptr) {
        // The profile is reset to the platform font size, not the block's, so the font size seen
        // after a header was put there by the header.
        DictionaryProfile profile;
        ResetProfile(profile.Fields(), kPlatformFontSize);
        ParseSettings(LoadImage(text), nullptr, nullptr, dialog, profile.Fields());
        return profile;
    }
    // Parses one key line inside a block.
    DictionaryProfile ParseKey(const std::string& line) { return Parse("[d]\n" + line + "\n"); }
};

// PathBuffer and StartMessageBuffer are separate types, hence the two overloads; both read up to
// the terminator.
std::u16string Text(const PathBuffer& path) {
    return path.data();
}
std::u16string Text(const StartMessageBuffer& message) {
    return message.data();
}

TEST_F(SettingsParserTest, HeaderSetsTheBlockDefaults) {
    // A header with no keys after it leaves exactly the defaults that the integer table below
    // takes as its starting point.
    const DictionaryProfile p = Parse("[d]\n");
    EXPECT_EQ(p.options, kDefaultOptions);
    EXPECT_EQ(p.fontSize, kBlockFontSize);
    EXPECT_EQ(p.maxHits, kDefaultMaxHits);
    EXPECT_EQ(Text(p.dataBase), u"");
    EXPECT_EQ(Text(p.startMessage), u"");
}

struct IntegerKeyCase {
    const char* line;
    std::uint32_t options;  // expected options word
    std::int32_t maxHits;
    std::int32_t fontSize;
    std::uint32_t flags;  // expected switchLanguage, or kDeviceDefault
};

// A marker for "the key set nothing". It can't be mistaken for an expected value, as the largest
// one in the table is 519.
constexpr std::uint32_t kDeviceDefault = 0xFFFFFFFF;
// Short name for the table: a row with plain D expects that no option changed.
constexpr std::uint32_t D = kDefaultOptions;

// Every integer key at and beyond the ends of its accepted range.
const IntegerKeyCase kIntegerKeyCases[] = {
    {"CaseSensitive=1", D | kCaseSensitive, 99, 12, kDeviceDefault},
    {"CaseSensitive=2", D | kCaseSensitive, 99, 12, kDeviceDefault},
    {"CaseSensitive=-1", D | kCaseSensitive, 99, 12, kDeviceDefault},
    {"CaseSensitive=0", D, 99, 12, kDeviceDefault},
    {"CaseSensitive=yes", D, 99, 12, kDeviceDefault},
    {"LineBegin=1", D | kLineBegin, 99, 12, kDeviceDefault},
    {"WordBegin=7", D | kWordBegin, 99, 12, kDeviceDefault},
    {"WordEnd=1", D | kWordEnd, 99, 12, kDeviceDefault},
    {"OpenDialog=0", D & ~kOpenDialog, 99, 12, kDeviceDefault},
    {"OpenDialog=1", D, 99, 12, kDeviceDefault},
    {"MaxHits=1", D, 1, 12, kDeviceDefault},
    {"MaxHits=9999", D, 9999, 12, kDeviceDefault},
    {"MaxHits=0", D, 99, 12, kDeviceDefault},
    {"MaxHits=10000", D, 99, 12, kDeviceDefault},
    {"MaxHits=250 hits", D, 250, 12, kDeviceDefault},
    {"MaxHits=many", D, 99, 12, kDeviceDefault},
    // All the digits count, however many leading zeros stand before them.
    {"MaxHits=00000000000000000250", D, 250, 12, kDeviceDefault},
    {"CaseSensitive=0000000000000001", D | kCaseSensitive, 99, 12, kDeviceDefault},
    {"FontSize=\t  +00000000000000009", D, 99, 9, kDeviceDefault},
    {"FontSize=8", D, 99, 8, kDeviceDefault},
    {"FontSize=16", D, 99, 16, kDeviceDefault},
    {"FontSize=7", D, 99, 12, kDeviceDefault},
    {"FontSize=17", D, 99, 12, kDeviceDefault},
    {"SearchDirection=0", D, 99, 12, kDeviceDefault},
    {"SearchDirection=1", D | kDirectionSourceSide, 99, 12, kDeviceDefault},
    {"SearchDirection=2", D | kDirectionTargetSide, 99, 12, kDeviceDefault},
    {"SearchDirection=3", D, 99, 12, kDeviceDefault},
    {"SearchDirection=-1", D, 99, 12, kDeviceDefault},
    {"OutputFormat=0", D, 99, 12, kDeviceDefault},
    {"OutputFormat=1", kOpenDialog | kTargetItalics | kIndentTarget, 99, 12, kDeviceDefault},
    {"OutputFormat=5", kOpenDialog | kTargetItalics, 99, 12, kDeviceDefault},
    {"OutputFormat=7", kOpenDialog, 99, 12, kDeviceDefault},
    {"OutputFormat=8", D, 99, 12, kDeviceDefault},
    {"OutputFormat=-1", D, 99, 12, kDeviceDefault},
    {"SwitchLanguage=0", D, 99, 12, 0},
    {"SwitchLanguage=7", D, 99, 12, 7},
    {"SwitchLanguage=512", D, 99, 12, 512},
    {"SwitchLanguage=515", D, 99, 12, kGermanUi | kReverseOutput | kLingoPadDictionary},
    {"SwitchLanguage=519", D, 99, 12, 519},
    {"SwitchLanguage=8", D, 99, 12, kDeviceDefault},
    {"SwitchLanguage=256", D, 99, 12, kDeviceDefault},
    {"SwitchLanguage=520", D, 99, 12, kDeviceDefault},
    {"SwitchLanguage=-1", D, 99, 12, kDeviceDefault},
    // Spelling of the key: any letter case, blanks and tabs around "=".
    {" \tmAxHiTs \t=\t 300", D, 300, 12, kDeviceDefault},
    {"MAXHITS=301", D, 301, 12, kDeviceDefault},
    {"Max Hits=302", D, 99, 12, kDeviceDefault},
    {"MaxHitsX=303", D, 99, 12, kDeviceDefault},
    {"# MaxHits=304", D, 99, 12, kDeviceDefault},
    {"MaxHits 305", D, 99, 12, kDeviceDefault},
};

// A number outside its range is ignored, not clamped: MaxHits=10000 leaves 99, not 9999. The flag
// keys behave differently and take any non-zero number as set, so CaseSensitive=-1 counts as 1.
TEST_F(SettingsParserTest, EveryIntegerKeyWithItsAcceptedRange) {
    // The flags for a file without SwitchLanguage are fetched from the program, so the test does
    // not depend on the language of the machine it runs on.
    const std::uint32_t deviceDefault = DefaultProfileFlags();
    for (const IntegerKeyCase& c : kIntegerKeyCases) {
        const DictionaryProfile p = ParseKey(c.line);
        // OutputFormat works by switching formats off. 1 leaves kTargetItalics and kIndentTarget,
        // 5 (1 + 4) also takes away kIndentTarget, and 7 (1 + 2 + 4) takes away kTargetItalics
        // too.
        EXPECT_EQ(p.options, c.options) << c.line;
        EXPECT_EQ(p.maxHits, c.maxHits) << c.line;
        EXPECT_EQ(p.fontSize, c.fontSize) << c.line;
        // SwitchLanguage is checked as a set of bits: 7 and 519 (512 + 7) are accepted, while 8,
        // 256 and 520 contain a bit that is not allowed and leave the default.
        EXPECT_EQ(p.switchLanguage, c.flags == kDeviceDefault ? deviceDefault : c.flags) << c.line;
    }
}

TEST_F(SettingsParserTest, DataBaseValues) {
    // Relative values are joined to this folder, so its length counts towards the limit on a path.
    const std::u16string folder = Folder();
    struct Case {
        std::string line;
        std::u16string path;
    };
    // A path may have 259 characters, and a longer one is dropped whole, not cut. "/" and 258
    // letters make 259 and pass; one letter more gives an empty path. The last two rows repeat
    // this with the folder included: the name is sized so that folder and name make 259, then 260.
    // Backslashes become slashes before the path is judged absolute or relative.
    const Case cases[] = {
        {"DataBase=de-en.txt", folder + u"de-en.txt"},
        {"database = \t sub/w\xC3\xB6rter.txt \t", folder + u"sub/w\u00F6rter.txt"},
        {"DataBase=/srv/dict/fr.txt", u"/srv/dict/fr.txt"},
        {"DataBase=\\My Documents\\de-en.txt", u"/My Documents/de-en.txt"},
        {"DataBase=dicts\\en.txt", folder + u"dicts/en.txt"},
        {"DataBase=   ", u""},
        {"DataBase=", u""},
        {"DataBase=/" + std::string(258, 'x'), u"/" + std::u16string(258, u'x')},
        {"DataBase=/" + std::string(259, 'x'), u""},  // 260 characters: too long
        {"DataBase=" + std::string(260 - folder.size() - 1, 'y'),
         folder + std::u16string(260 - folder.size() - 1, u'y')},
        {"DataBase=" + std::string(260 - folder.size(), 'y'), u""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Text(ParseKey(c.line).dataBase), c.path) << c.line;
    }
}

TEST_F(SettingsParserTest, StartMessageValues) {
    EXPECT_EQ(Text(ParseKey("StartMessage= \t Deutsch \xE2\x80\x93 Englisch \t").startMessage),
              u"Deutsch \u2013 Englisch");
    // Only the first "=" separates key and value; later ones belong to the text.
    EXPECT_EQ(Text(ParseKey("STARTMESSAGE=a=b").startMessage), u"a=b");
    // A value of blanks alone is trimmed to nothing and leaves the message empty.
    EXPECT_EQ(Text(ParseKey("StartMessage= \t ").startMessage), u"");
    // Not UTF-8 and short: read as ISO-8859-1.
    EXPECT_EQ(Text(ParseKey("StartMessage=Caf\xE9").startMessage), u"Caf\u00E9");
}

TEST_F(SettingsParserTest, LastOccurrenceOfAKeyWins) {
    EXPECT_EQ(Parse("[d]\nMaxHits=5\nMaxHits=6\n").maxHits, 6);
}

TEST_F(SettingsParserTest, OnlyBlockZeroTakesEffect) {
    // The second block ends without a line break, so its FontSize=9 would show if keys were
    // applied after block 0 had ended.
    const DictionaryProfile p =
        Parse("[first]\r\nMaxHits=5\r\nDataBase=/a.txt\r\n\r\n[second]\r\nMaxHits=6\r\nFontSize=9");
    EXPECT_EQ(p.maxHits, 5);
    EXPECT_EQ(p.fontSize, 12);
    EXPECT_EQ(Text(p.dataBase), u"/a.txt");
}

TEST_F(SettingsParserTest, PreambleKeysAreResetByTheFirstHeader) {
    // The 5 is read first, but the header that follows puts the default of 99 back.
    EXPECT_EQ(Parse("MaxHits=5\n[d]\nFontSize=9\n").maxHits, 99);

    // Without any header the preamble's keys apply to what the caller set.
    DictionaryProfile p;
    // The values 42 and Q are ones that no default produces. If they survive, the parser itself
    // did not reset the profile.
    p.maxHits = 42;
    p.fontSize = kPlatformFontSize;
    p.dataBase[0] = u'Q';
    ParseSettings(LoadImage("#!UTF-8\nFontSize=9\n"), nullptr, nullptr, nullptr, p.Fields());
    EXPECT_EQ(p.maxHits, 42);
    EXPECT_EQ(p.fontSize, 9);
    EXPECT_EQ(p.dataBase[0], u'Q');
}

TEST_F(SettingsParserTest, HeaderRecognitionAndSectionNames) {
    test::FakeDictionaryList dialog;
    // A header needs "[" as its first character after blanks, so the line with x is skipped. The
    // name runs to the last "]" of the line, or to its end if there is none, and text behind the
    // bracket is dropped. An empty name still counts as an entry.
    Parse(" \t[Inner]Bracket]\n x [not a header]\n[No closing\n[]\n[Last] tail\n", &dialog);
    EXPECT_EQ(dialog.names,
              (std::vector<std::u16string>{u"Inner]Bracket", u"No closing", u"", u"Last"}));
    EXPECT_EQ(dialog.nameField, u"Inner]Bracket");
    // One selection only, made for the chosen block and not for every header that was listed.
    EXPECT_EQ(dialog.selections, std::vector<int>{0});
}

TEST_F(SettingsParserTest, LocatesBlocksAndMeasuresBlockP) {
    // The text is plain ASCII, so positions in it are also offsets in the image. [b] starts at 23
    // and [c] at 41, and the whole text has 54 characters. The line endings are mixed to show that
    // offsets count real bytes.
    const std::string text = "#!UTF-8\n[a]\nMaxHits=1\n\n[b]\r\nMaxHits=2\r\n\r\n[c]\nMaxHits=3";
    const std::size_t length = LoadImage(text);
    const auto offsetOf = [&](const char* header) {
        return static_cast<std::int32_t>(text.find(header));
    };
    DictionaryProfile p;
    std::int32_t blockP = 1;
    std::int32_t blockQ = 2;
    test::FakeDictionaryList dialog;
    const std::int32_t blockLength = ParseSettings(length, &blockP, &blockQ, &dialog, p.Fields());
    EXPECT_EQ(blockP, offsetOf("[b]"));
    EXPECT_EQ(blockQ, offsetOf("[c]"));
    // Block P reaches up to the next header, blank line included: 41 - 23 = 18.
    EXPECT_EQ(blockLength, offsetOf("[c]") - offsetOf("[b]"));
    // Block Q decides which keys end up in the profile and what the dialog shows; block P is only
    // located and measured.
    EXPECT_EQ(p.maxHits, 3);
    EXPECT_EQ(dialog.nameField, u"c");
    EXPECT_EQ(dialog.selections, std::vector<int>{2});

    // A block beyond the last: its offset is the length; the profile is the last block's.
    blockP = 7;
    // The call before replaced both numbers with offsets, so they are set anew.
    blockQ = 5;
    ParseSettings(length, &blockP, &blockQ, nullptr, p.Fields());
    EXPECT_EQ(blockP, static_cast<std::int32_t>(length));
    EXPECT_EQ(blockQ, static_cast<std::int32_t>(length));
    EXPECT_EQ(p.maxHits, 3);

    // The last block runs to the end of the image.
    blockP = 2;
    // For the last block the length of the image takes the place of a next header: 54 - 41 = 13.
    EXPECT_EQ(ParseSettings(length, &blockP, nullptr, nullptr, p.Fields()),
              static_cast<std::int32_t>(length) - offsetOf("[c]"));
}

TEST_F(SettingsParserTest, BlockQMinusOneAppliesOnlyThePreamble) {
    DictionaryProfile p;
    p.maxHits = 42;
    std::int32_t blockQ = -1;
    ParseSettings(LoadImage("FontSize=9\n[a]\nMaxHits=5\n"), nullptr, &blockQ, nullptr, p.Fields());
    // Neither the 5 of block [a] nor the 99 of its header arrives, so the parse had no effect from
    // the first header on.
    EXPECT_EQ(p.maxHits, 42);
    EXPECT_EQ(p.fontSize, 9);
}

TEST_F(SettingsParserTest, LongLineThatIsNotUtf8EndsTheParse) {
    test::FakeDictionaryList dialog;
    // With key and line feed the line has 1034 bytes. A byte E4 followed by another E4 is not
    // valid UTF-8, and the line is too long for the ISO-8859-1 reading that short lines get. Block
    // [b] is therefore not reached, while [a], listed earlier, stays.
    const DictionaryProfile p =
        Parse("[a]\nStartMessage=" + std::string(1020, '\xE4') + "\n[b]\n", &dialog);
    EXPECT_EQ(dialog.names, std::vector<std::u16string>{u"a"});
    EXPECT_EQ(Text(p.startMessage), u"");

    // Valid UTF-8 that decodes to more than 1024 characters ends it as well;
    // 1023 characters and the line feed still fit.
    dialog = {};
    // 1024 letters and the line feed make 1025 characters, one more than fits.
    Parse("[a]\n" + std::string(1024, 'x') + "\n[b]\n", &dialog);
    EXPECT_EQ(dialog.names.size(), 1u);
    dialog = {};
    // One letter less, and the line ends exactly at 1024 with its line feed, so [b] is found.
    Parse("[a]\n" + std::string(1023, 'x') + "\n[b]\n", &dialog);
    EXPECT_EQ(dialog.names.size(), 2u);
}

}  // namespace
}  // namespace wf
