#include "platform/text/case_mapping.h"

#include <gtest/gtest.h>

#include <string>

namespace wf {
namespace {

TEST(CaseMapping, MapsSingleUnits) {
    struct Case {
        char16_t unit, upper, lower;
    };
    const Case cases[] = {
        {u'a', u'A', u'a'},
        {u'Z', u'Z', u'z'},
        {u'\u00E4', u'\u00C4', u'\u00E4'},
        {u'\u00D6', u'\u00D6', u'\u00F6'},
        {u'1', u'1', u'1'},
        {u'\u00DF', u'\u00DF', u'\u00DF'},  // simple mapping: no "SS"
        {u'\u00FF', u'\u0178', u'\u00FF'},  // the capital lies outside ISO-8859-1
        {u'\u212A', u'\u212A', u'k'},       // Kelvin sign
        {u'\xD801', u'\xD801', u'\xD801'},  // a surrogate unit stays as it is
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToUpperUnit(c.unit), c.upper) << static_cast<int>(c.unit);
        EXPECT_EQ(ToLowerUnit(c.unit), c.lower) << static_cast<int>(c.unit);
    }
}

TEST(CaseMapping, UpperCasesStringsInPlaceIncludingSurrogatePairs) {
    std::u16string text = u"#!utf-8 gr\u00FC\u00DFe \U00010428";  // Deseret small letter
    UpperCaseString(text.data());
    EXPECT_EQ(text, u"#!UTF-8 GR\u00DC\u00DFE \U00010400");
}

TEST(CaseMapping, MapsCodePointsBeyondTheBasicPlane) {
    EXPECT_EQ(ToUpperCodePoint(0x10428), 0x10400u);
    EXPECT_EQ(ToLowerCodePoint(0x10400), 0x10428u);
}

}  // namespace
}  // namespace wf
