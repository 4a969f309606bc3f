/*
 * Pins the English and German wordings of the interface and how one of them is picked. SelectText
 * and SelectFilter go by the language bit in the global ProfileFlags, or SelectText by flags
 * handed in, while TextPairOf and FilterPairOf give both languages side by side. The tests assign
 * ProfileFlags directly, so the fixture resets the program's state after each one.
 */
#include "texts/interface_texts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/search_options.h"
#include "platform/system/state_reset.h"

namespace wf {
namespace {

class InterfaceTextsTest : public testing::Test {
  protected:
    void TearDown() override { ResetProgramStateForTests(); }
};

TEST_F(InterfaceTextsTest, LanguageBitSelectsTheSlotAtFetchTime) {
    // kReverseOutput stays set in both halves, so only the language bit can account for the change
    // of text.
    ProfileFlags = kGermanUi | kReverseOutput;
    EXPECT_EQ(std::u16string(SelectText(TextId::SearchEndedStatus)),
              u"Suche beendet: %d Treffer von %d");
    EXPECT_EQ(std::u16string(SelectText(TextId::AboutPrefix)), u"\u00DCber ");
    ProfileFlags = kReverseOutput;
    EXPECT_EQ(std::u16string(SelectText(TextId::SearchEndedStatus)),
              u"Search ended: %d hits of %d");
    // ProfileFlags holds no language bit here, so the German text shows that the flags argument
    // decides.
    EXPECT_EQ(std::u16string(SelectText(TextPairOf(TextId::Exit), kGermanUi)), u"Beenden");
}

TEST_F(InterfaceTextsTest, EveryPairHasBothSlots) {
    for (std::size_t i = 0; i < kTextCount; ++i) {
        // The cast relies on the ids running from 0 to kTextCount - 1 without gaps.
        const TextPair& pair = TextPairOf(static_cast<TextId>(i));
        // A null slot ends the test here, because the checks of the first character below would
        // read through it.
        ASSERT_NE(pair.english, nullptr) << i;
        ASSERT_NE(pair.german, nullptr) << i;
        EXPECT_NE(pair.english[0], 0) << i;
        EXPECT_NE(pair.german[0], 0) << i;
    }
}

TEST_F(InterfaceTextsTest, TextsThatDifferOnPurpose) {
    // Same condition, different wording: German says no term was entered.
    EXPECT_EQ(std::u16string(TextPairOf(TextId::InvalidSearchExpression).english),
              u"Error: Invalid search expression");
    EXPECT_EQ(std::u16string(TextPairOf(TextId::InvalidSearchExpression).german),
              u"Fehler: Kein Suchbegriff eingegeben");
    // "Clear" and "Delete" stand twice in English with different German texts.
    EXPECT_EQ(std::u16string(TextPairOf(TextId::ClearScratchpadMenu).german), u"Leeren");
    EXPECT_EQ(std::u16string(TextPairOf(TextId::ClearEditMenu).german), u"L\u00F6schen");
    EXPECT_EQ(std::u16string(TextPairOf(TextId::DeleteScratchpadMenu).german), u"L\u00F6schen");
    EXPECT_EQ(std::u16string(TextPairOf(TextId::DeleteDictionary).german), u"Entfernen");
    for (const TextId same : {TextId::Ok, TextId::Export, TextId::Html, TextId::Csv,
                              TextId::NameLabel, TextId::VersionPrefix}) {
        EXPECT_EQ(std::u16string(TextPairOf(same).english),
                  std::u16string(TextPairOf(same).german));
    }
}

// Splits a filter list at its NULs, up to the double NUL.
std::vector<std::u16string> FilterParts(const char16_t* list) {
    std::vector<std::u16string> parts;
    // An empty string where a part would begin is the end: A, NUL, *.a, NUL, NUL gives the parts A
    // and *.a. Without the second NUL the loop would read past the array.
    while (*list != 0) {
        parts.emplace_back(list);
        list += parts.back().size() + 1;
    }
    return parts;
}

TEST_F(InterfaceTextsTest, FilterListsAreNulSeparatedPairs) {
    EXPECT_EQ(FilterParts(FilterPairOf(FilterId::Csv).german),
              (std::vector<std::u16string>{u"Text CSV (*.csv)", u"*.csv", u"Alle Dateien (*.*)",
                                           u"*.*"}));
    EXPECT_EQ(FilterParts(FilterPairOf(FilterId::Html).english),
              (std::vector<std::u16string>{u"HTML Documents (*.htm)", u"*.htm", u"All Files (*.*)",
                                           u"*.*"}));
    const std::vector<std::u16string> dictionaries =
        FilterParts(FilterPairOf(FilterId::Dictionary).german);
    // Eight parts are four pairs of label and pattern, so labels stand at even indexes. The size
    // must hold before index 4, the third label, is read.
    ASSERT_EQ(dictionaries.size(), 8u);
    EXPECT_EQ(dictionaries[4], u"LingoPad-Dateien (*.tdb)");
    ProfileFlags = 0;
    EXPECT_EQ(FilterParts(SelectFilter(FilterId::Dictionary)).size(), 8u);
}

TEST_F(InterfaceTextsTest, LanguageIndependentLists) {
    EXPECT_EQ(std::u16string(kDictionaryTypeNames[1]), u"LingoPad");
    EXPECT_EQ(std::u16string(kSearchDirectionNames[kDirectionTargetSide]), u"<<");
    EXPECT_EQ(std::u16string(kDictionaryEncodingNames[1]), u"ISO-8859-1");
    EXPECT_EQ(std::u16string(kInterfaceLanguageNames[1]), u"Deutsch");
}

}  // namespace
}  // namespace wf
