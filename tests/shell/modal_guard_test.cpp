/*
 * Checks that a guard sets its bit in AppFlags for as long as it lives and then restores what it
 * found, on an early return and when guards are nested.
 */
#include "shell/modal_guard.h"

#include <gtest/gtest.h>

#include "core/search_options.h"
#include "platform/system/state_reset.h"

namespace wf {
namespace {

class ModalGuardTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetProgramStateForTests(); }
    void TearDown() override { ResetProgramStateForTests(); }
};

bool GuardedStepThatReturnsEarly(bool early) {
    const ModalGuard guard;
    if (early) {
        // The result is worked out before the guard is destroyed, so true proves the bit was set
        // inside, while the caller sees the flags after its removal.
        return (AppFlags & kModalGuard) != 0;
    }
    return false;
}

TEST_F(ModalGuardTest, AnEarlyReturnClearsTheBitAndLeavesTheOtherFlags) {
    AppFlags = kCaseSensitive;
    EXPECT_TRUE(GuardedStepThatReturnsEarly(true));
    EXPECT_EQ(AppFlags, kCaseSensitive);
}

TEST_F(ModalGuardTest, AnInnerGuardKeepsTheOuterOnesBit) {
    const ModalGuard outer;
    { const ModalGuard inner; }
    // The inner guard is already gone here and the outer one still lives.
    EXPECT_NE(AppFlags & kModalGuard, 0u);
}

}  // namespace
}  // namespace wf
