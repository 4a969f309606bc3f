/*
 * Runs one table of texts through ReadDecimal as narrow text, as zero-terminated wide text and as
 * a view, and expects the same answer from all three. Leading blanks and one sign are accepted,
 * reading stops at the first character that is no digit, and values beyond 32 bits end at the
 * nearest limit. A text without a number leaves the output as it was.
 */
#include "platform/text/number_reading.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "tests/support/temp_dir.h"

namespace wf {
namespace {

struct NumberCase {
    const char* text;
    bool found;
    std::int32_t value;
};

// A sign must touch its digits: "  -7x" gives -7, but "- 5" gives nothing.
const NumberCase kCases[] = {
    {"42", true, 42},
    {"  -7x", true, -7},
    {"+3", true, 3},
    {"\t 12 34", true, 12},
    {"007", true, 7},
    {"515", true, 515},
    {"99999999999", true, std::numeric_limits<std::int32_t>::max()},
    {"-99999999999", true, std::numeric_limits<std::int32_t>::min()},
    {"-2147483648", true, std::numeric_limits<std::int32_t>::min()},
    {"2147483647", true, std::numeric_limits<std::int32_t>::max()},
    {"", false, 0},
    {"   ", false, 0},
    {"-", false, 0},
    {"- 5", false, 0},
    {"x1", false, 0},
    {"\xC3\xA4", false, 0},
};

TEST(ReadDecimal, ReadsNarrowAndWideTexts) {
    for (const NumberCase& c : kCases) {
        // No row has the value -12345, so finding it afterwards shows that the output was not
        // touched.
        std::int32_t narrow = -12345;
        EXPECT_EQ(ReadDecimal(c.text, &narrow), c.found) << c.text;
        EXPECT_EQ(narrow, c.found ? c.value : -12345) << c.text;

        const std::u16string wide = test::ToWide(c.text);
        std::int32_t wideValue = -12345;
        EXPECT_EQ(ReadDecimal(wide.c_str(), &wideValue), c.found) << c.text;
        EXPECT_EQ(wideValue, c.found ? c.value : -12345) << c.text;

        std::int32_t viewValue = -12345;
        EXPECT_EQ(ReadDecimal(std::u16string_view(wide), &viewValue), c.found) << c.text;
        EXPECT_EQ(viewValue, c.found ? c.value : -12345) << c.text;
    }
}

TEST(ReadDecimal, ViewEndsTheText) {
    const std::u16string text = u" -12345";
    std::int32_t value = 0;
    // The view covers " -12" only, so the digits 345 behind it must not be read.
    EXPECT_TRUE(ReadDecimal(std::u16string_view(text).substr(0, 4), &value));
    EXPECT_EQ(value, -12);
    value = 7;
    EXPECT_FALSE(ReadDecimal(std::u16string_view(text).substr(0, 2), &value));  // " -"
    EXPECT_EQ(value, 7);
    // Leading zeros do not use up the digits that count.
    const std::u16string zeros = std::u16string(40, u'0') + u"42";
    EXPECT_TRUE(ReadDecimal(std::u16string_view(zeros), &value));
    EXPECT_EQ(value, 42);
}

}  // namespace
}  // namespace wf
