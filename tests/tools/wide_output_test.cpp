// wordferret-search's printing of UTF-16 texts as UTF-8: the bytes of a text
// longer than the staging do not depend on where it was written out.
#include "tools/wordferret_search/wide_output.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace wf::cli {
namespace {

std::string Printed(const std::u16string& text) {
    char* data = nullptr;
    std::size_t size = 0;
    std::FILE* stream = open_memstream(&data, &size);
    PrintWide(stream, text.c_str());
    std::fclose(stream);
    std::string bytes(data, size);
    std::free(data);
    return bytes;
}

TEST(PrintWideTest, WritesEachCharacterOnceWhereverTheStagingFills) {
    struct Case {
        std::u16string unit;
        std::string bytes;
    };
    const Case cases[] = {
        {u"a", "a"},
        {u"\u00E4", "\xC3\xA4"},
        {u"\u20AC", "\xE2\x82\xAC"},
        {u"\U0001F600", "\xF0\x9F\x98\x80"},
        {u"\xD800"
         u"a",
         "\xEF\xBF\xBD"
         "a"},                        // a lone high surrogate
        {u"\xDC00", "\xEF\xBF\xBD"},  // a lone low surrogate
    };
    for (const Case& c : cases) {
        // Every offset of a character against the staging's end.
        for (std::size_t lead = 4090; lead < 4100; ++lead) {
            std::u16string text(lead, u'x');
            std::string expected(lead, 'x');
            for (int k = 0; k < 3000; ++k) {
                text += c.unit;
                expected += c.bytes;
            }
            text += u"\U0001F600";
            expected += "\xF0\x9F\x98\x80";
            ASSERT_EQ(Printed(text), expected) << c.bytes << " after " << lead;
        }
    }
    EXPECT_EQ(Printed(u""), "");
}

}  // namespace
}  // namespace wf::cli
