// What a look-up of another program's selection searches for.
#include "shell/lookup_text.h"

#include <gtest/gtest.h>

#include <string>

namespace wf {
namespace {

TEST(LookupTextTest, TheSelectionLosesItsBlanksAndPunctuationAndKeepsItsFirstLine) {
    const std::u16string sixtyThree(63, u'a');
    struct Case {
        std::u16string selection;
        std::u16string expression;
    };
    const Case cases[] = {
        {u"  Haus, ", u"Haus"},
        {u"Haus", u"Haus"},
        {u"\u201EHaus\u201C.", u"Haus"},           // German quotation marks
        {u"\u00ABmaison\u00BB\u00A0", u"maison"},  // guillemets, no-break space
        {u"(Haus)!?", u"Haus"},
        {u"Haus und Hof", u"Haus und Hof"},  // inner blanks stay
        {u"z.B.", u"z.B"},                   // inner punctuation stays
        {u"Haus\nBoot", u"Haus"},
        {u"Haus\r\nBoot", u"Haus"},
        {u"\n\n  Boot\nHaus", u"Boot"},  // the first line with text
        {u"Haus\u2028Boot", u"Haus"},
        {u"Haus\tBoot", u"Haus Boot"},  // a tab as a blank
        {u"\t- Stra\u00DFe -", u"Stra\u00DFe"},
        {u"\U0001D11E note", u"\U0001D11E note"},  // beyond the BMP
        {sixtyThree + u"bcd", sixtyThree},
        {std::u16string(62, u'a') + u"\U0001D11E", std::u16string(62, u'a')},
        {u" ,;:!? ", u""},
        {u"", u""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ExpressionFromSelection(c.selection), c.expression)
            << std::string(c.selection.begin(), c.selection.end());
    }
}

TEST(LookupTextTest, AnExpressionIsCutAsTheSearchFieldTakesIt) {
    EXPECT_EQ(CutToSearchField(u" Haus "), u" Haus ");
    EXPECT_EQ(CutToSearchField(std::u16string(70, u'x')), std::u16string(63, u'x'));
    EXPECT_EQ(CutToSearchField(std::u16string(61, u'x') + u"\U0001D11E"),
              std::u16string(61, u'x') + u"\U0001D11E");
    EXPECT_EQ(CutToSearchField(std::u16string(62, u'x') + u"\U0001D11E"), std::u16string(62, u'x'));
}

}  // namespace
}  // namespace wf
