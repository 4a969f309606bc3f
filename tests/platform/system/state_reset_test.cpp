#include "platform/system/state_reset.h"

#include <gtest/gtest.h>

#include <string>

namespace wf {
namespace {

// What the resets registered below have run, in order.
std::string ResetLog;

[[maybe_unused]] const bool kLowRegistered =
    RegisterStateReset(StateLayer::Platform, [] { ResetLog += "platform "; });
[[maybe_unused]] const bool kHighRegistered =
    RegisterStateReset(StateLayer::Shell, [] { ResetLog += "shell "; });
[[maybe_unused]] const bool kMiddleRegistered =
    RegisterStateReset(StateLayer::Settings, [] { ResetLog += "settings "; });

// A higher layer may still hold handles of a lower one when it is reset
// (the view's back buffer is a platform bitmap), so the order is by layer,
// whatever order the registrations ran in.
TEST(StateResetTest, RunsEveryResetFromTheHighestLayerDown) {
    ResetLog.clear();
    ResetProgramStateForTests();
    EXPECT_EQ(ResetLog, "shell settings platform ");
}

struct Grouped {
    int count = 3;
    char name[4] = "abc";
    int values[2]{};
};

TEST(StateResetTest, RestoreDefaultsKeepsTheAddressAndTheDefaults) {
    Grouped group;
    int& count = group.count;
    group.count = 9;
    group.name[0] = 'x';
    group.values[1] = 5;
    RestoreDefaults(group);
    EXPECT_EQ(count, 3);
    EXPECT_STREQ(group.name, "abc");
    EXPECT_EQ(group.values[1], 0);
}

}  // namespace
}  // namespace wf
