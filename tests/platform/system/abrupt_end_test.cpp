#include "platform/system/abrupt_end.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/temp_dir.h"

namespace wf {
namespace {

namespace fs = std::filesystem;

class AbruptEndTest : public testing::Test {
  protected:
    // The children are forked ("fast" death tests): they share the
    // fixture's folder with the parent, which checks what they left.
    void SetUp() override { test::WriteFileBytes(file_, "socket stand-in"); }
    void TearDown() override { ForgetRemoveOnAbruptEnd(); }

    test::TempDir folder_;
    const fs::path file_ = folder_ / "Wordferret.instance";
};

// Reached only when the end ran code it must not: a static destructor or
// an atexit handler.
struct Tripwire {
    ~Tripwire() { std::fputs("a destructor ran\n", stderr); }
};

TEST_F(AbruptEndTest, EndsWithTheStatusAndTheMessageRemovingTheRegisteredFile) {
    EXPECT_EXIT(
        {
            static Tripwire tripwire;
            std::atexit([] { std::fputs("an atexit handler ran\n", stderr); });
            RemoveOnAbruptEnd(file_.c_str());
            EndProcessAbruptly("wordferret: lost the display\n", 3);
        },
        testing::ExitedWithCode(3), "^wordferret: lost the display\n$");
    EXPECT_FALSE(fs::exists(file_));
}

TEST_F(AbruptEndTest, AForgottenFileStays) {
    EXPECT_EXIT(
        {
            RemoveOnAbruptEnd(file_.c_str());
            ForgetRemoveOnAbruptEnd();
            EndProcessAbruptly(nullptr, 129);
        },
        testing::ExitedWithCode(129), "^$");
    EXPECT_TRUE(fs::exists(file_));
}

TEST_F(AbruptEndTest, APathTooLongToKeepIsRefusedAndNothingIsRemoved) {
    const std::string tooLong = folder_.Path().string() + "/" + std::string(300, 'x');
    EXPECT_TRUE(RemoveOnAbruptEnd(file_.c_str()));
    EXPECT_FALSE(RemoveOnAbruptEnd(tooLong.c_str()));
    EXPECT_FALSE(RemoveOnAbruptEnd(nullptr));
    // The refused registration also dropped the earlier one: a half-kept
    // path must never name some other file.
    EXPECT_EXIT(EndProcessAbruptly(nullptr, 1), testing::ExitedWithCode(1), "");
    EXPECT_TRUE(fs::exists(file_));
}

}  // namespace
}  // namespace wf
