// The side separator finder on its own: the scan paths and the result
// formatter all locate a line's sides with it.
#include "core/match_rules.h"

#include <gtest/gtest.h>

#include <string>

namespace wf {
namespace {

TEST(MatchRulesTest, FindsTheFirstDoubleColonFromTheGivenStart) {
    struct Case {
        std::string line;
        int from;
        int expected;  // the line's length when there is none
    };
    const Case cases[] = {
        {"", 0, 0},
        {":", 0, 1},
        {"a:b:c", 0, 5},
        {"::", 0, 0},
        {"ab :: cd :: ef", 0, 3},
        {"a:b :: c", 0, 4},
        {":::", 0, 0},
        {"x :::", 0, 2},
        {"ab :: cd :: ef", 4, 9},  // a start inside the first one skips it
        {"ab ::", 4, 5},
        {"ab ::", 3, 3},
        {"ab:", 2, 3},  // a colon at the end has no partner
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line + " from " + std::to_string(c.from));
        EXPECT_EQ(FindSideSeparator(reinterpret_cast<const std::uint8_t*>(c.line.data()), c.from,
                                    static_cast<int>(c.line.size())),
                  c.expected);
    }
}

}  // namespace
}  // namespace wf
