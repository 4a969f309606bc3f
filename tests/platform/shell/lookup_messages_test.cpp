// The lines of a look-up between a second start and the running instance:
// exactly these are taken, everything else is refused.
#include "platform/shell/lookup_messages.h"

#include <gtest/gtest.h>

#include <string>

namespace wf {
namespace {

// One line and what the parser should make of it; fromSelection and expression are compared only
// when taken is true.
struct RequestCase {
    std::string line;
    bool taken;
    bool fromSelection;
    std::u16string expression;
};

TEST(LookupMessagesTest, OnlyExactRequestLinesAreTaken) {
    // These two lines sit on either side of the length limit: 63 units are taken, 64 are refused.
    const std::string longest = "search " + std::string(63, 'a') + "\n";
    const std::string tooLong = "search " + std::string(64, 'a') + "\n";
    // 63 units of three-byte UTF-8: 189 bytes, within the line's limit.
    std::string euros = "search ";
    // Each round adds one euro sign, three bytes but a single UTF-16 unit. The line comes to 7 +
    // 189 + 1 = 197 bytes and is still taken, so the limit of 63 counts units and not bytes.
    for (int i = 0; i < 63; ++i) {
        euros += "\xE2\x82\xAC";
    }
    const RequestCase cases[] = {
        {"search haus\n", true, false, u"haus"},
        {"search Gr\xC3\xB6\xC3\x9F"
         "e Haus\n",
         true, false, u"Gr\u00F6\u00DFe Haus"},
        {"search  two  blanks \n", true, false, u" two  blanks "},
        {"selection\n", true, true, u""},
        {longest, true, false, std::u16string(63, u'a')},
        {euros + "\n", true, false, std::u16string(63, u'\u20AC')},
        {tooLong, false, false, u""},
        {"search \n", false, false, u""},
        {"search haus", false, false, u""},      // no line end
        {"search haus\r\n", false, false, u""},  // a control character
        {"search ha\tus\n", false, false, u""},
        {"search haus\nsearch maus\n", false, false, u""},  // two lines
        {"search \xC3(\n", false, false, u""},              // not UTF-8
        {"search \xED\xA0\x80\n", false, false, u""},       // an encoded surrogate
        {"Search haus\n", false, false, u""},
        {"search:haus\n", false, false, u""},
        {"selection \n", false, false, u""},
        {"selection haus\n", false, false, u""},
        {"activate\n", false, false, u""},
        {std::string("search ha\0us\n", 13), false, false, u""},
        {"", false, false, u""},
    };
    for (const RequestCase& c : cases) {
        // Filled with other text beforehand, so a taken line must overwrite it: "selection" has to
        // leave the expression empty, not "unchanged".
        LookupRequest request{false, u"unchanged"};
        EXPECT_EQ(ParseLookupRequest(c.line, &request), c.taken) << c.line;
        if (c.taken) {
            EXPECT_EQ(request.fromSelection, c.fromSelection) << c.line;
            EXPECT_EQ(request.expression, c.expression) << c.line;
            // What is taken is what a second start sends for it.
            EXPECT_EQ(FormatLookupRequest(request), c.line);
        }
    }
}

TEST(LookupMessagesTest, ARequestThatCannotTravelIsNotFormatted) {
    // These mirror what the parser refuses: nothing to search for, one unit too many, a line break
    // that would end the request early, and a lone surrogate that has no UTF-8 form. The result is
    // an empty string instead of a shortened or altered request.
    for (const std::u16string& expression : {std::u16string(), std::u16string(64, u'a'),
                                             std::u16string(u"a\nb"), std::u16string(u"\xD800x")}) {
        EXPECT_EQ(FormatLookupRequest({false, expression}), "");
    }
}

TEST(LookupMessagesTest, AnswersCarryTheStatusTextOnOneLine) {
    // The text given and the text read back are kept apart because the trip may change it.
    struct AnswerCase {
        LookupAnswer answer;
        std::u16string text;
        std::string line;
        std::string textRead;
    };
    // A line break inside the text becomes a question mark, so "/a\npath" travels as "/a?path" and
    // the answer stays on one line. Busy and NothingSelected send their word alone, and any text
    // given with them is dropped.
    const AnswerCase cases[] = {
        {LookupAnswer::Hits, u"Search ended: 8 hits of 382", "hits Search ended: 8 hits of 382\n",
         "Search ended: 8 hits of 382"},
        {LookupAnswer::NoHits, u"Suche beendet: 0 Treffer von 382",
         "none Suche beendet: 0 Treffer von 382\n", "Suche beendet: 0 Treffer von 382"},
        {LookupAnswer::Failed, u"/a\npath", "failed /a?path\n", "/a?path"},
        {LookupAnswer::Busy, u"ignored", "busy\n", ""},
        {LookupAnswer::NothingSelected, u"", "empty\n", ""},
    };
    for (const AnswerCase& c : cases) {
        EXPECT_EQ(FormatLookupAnswer(c.answer, c.text), c.line);
        LookupAnswer answer = LookupAnswer::Busy;
        // Answers without text must clear this string, as "busy" and "empty" are expected to read
        // back as "".
        std::string text = "unchanged";
        ASSERT_TRUE(ParseLookupAnswer(c.line, &answer, &text)) << c.line;
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(text, c.textRead);
    }
    // Refused in turn for a missing text, a missing line end, text after a word that takes none,
    // an unknown word, a control character and an empty line.
    for (const char* line : {"hits\n", "hits Search", "busy now\n", "ok\n", "hits a\tb\n", ""}) {
        LookupAnswer answer;
        std::string text;
        EXPECT_FALSE(ParseLookupAnswer(line, &answer, &text)) << line;
    }
}

}  // namespace
}  // namespace wf
