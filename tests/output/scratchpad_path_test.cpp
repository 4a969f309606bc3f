// The scratchpad's name beside its dictionary, and whether it exists.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "output/scratchpad_path.h"
#include "platform/system/state_reset.h"
#include "settings/active_profile.h"
#include "settings/program_paths.h"
#include "tests/support/temp_dir.h"

namespace wf {
namespace {

using test::ToUtf8;
using test::ToWide;

void SetDictionaryPath(const std::u16string& path) {
    // u16string::copy writes no terminator, so the zero fill supplies it; the path must be shorter
    // than the array.
    DictionaryPath.fill(0);
    path.copy(DictionaryPath.data(), path.size());
}

struct NameCase {
    const char* dictionary;
    const char* expected;  // nullptr: no scratchpad name
};

class ScratchpadNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(ScratchpadNameTest, DerivesTheNameFromTheDictionaryPath) {
    const NameCase& c = GetParam();
    std::array<char16_t, kScratchpadPathUnits> buffer{};
    // Filled with a non-zero unit, so the check for an empty name passes only if the function
    // itself wrote the zero.
    buffer.fill(u'x');
    const bool named = BuildScratchpadPath(ToWide(c.dictionary).c_str(), buffer.data());
    if (c.expected == nullptr) {
        EXPECT_FALSE(named);
        EXPECT_EQ(buffer[0], 0);
    } else {
        ASSERT_TRUE(named);
        EXPECT_EQ(ToUtf8(buffer.data()), c.expected);
    }
}

// The name is cut at the last dot only if that dot follows the last separator; otherwise the
// suffix goes after the whole path. In "/d/.hidden" the dot comes right after the separator, so
// "/d/" remains and gives "/d/_pad.txt".
INSTANTIATE_TEST_SUITE_P(
    Paths, ScratchpadNameTest,
    testing::Values(NameCase{"/media/card/de-en.txt", "/media/card/de-en_pad.txt"},
                    NameCase{"\\Storage Card\\de-en.txt", "\\Storage Card\\de-en_pad.txt"},
                    // No extension, in a folder whose name holds a dot: the whole path.
                    NameCase{"/home/u/dict.d/de-en", "/home/u/dict.d/de-en_pad.txt"},
                    NameCase{"\\My.Documents\\words", "\\My.Documents\\words_pad.txt"},
                    // Only the last extension goes.
                    NameCase{"/d/de-en.utf8.txt", "/d/de-en.utf8_pad.txt"},
                    // A mixed path: the last separator of either kind counts.
                    NameCase{"/d/sub.x\\words", "/d/sub.x\\words_pad.txt"},
                    NameCase{"de-en.txt", "de-en_pad.txt"},
                    NameCase{"/d/words.", "/d/words_pad.txt"},
                    NameCase{"/d/.hidden", "/d/_pad.txt"}, NameCase{"/d/", "/d/_pad.txt"},
                    // Neither a dot nor a separator: no scratchpad.
                    NameCase{"words", nullptr}, NameCase{"", nullptr}));

// Resetting afterwards as well keeps the DictionaryPath of one test from reaching the next.
class ScratchpadPathTest : public testing::Test {
  protected:
    void SetUp() override { ResetProgramStateForTests(); }
    void TearDown() override { ResetProgramStateForTests(); }
    test::TempDir dir_;
};

TEST_F(ScratchpadPathTest, SaysWhetherTheFileExists) {
    SetDictionaryPath(test::WidePath(dir_ / "de-en.txt"));
    std::array<char16_t, kScratchpadPathUnits> buffer{};

    // A missing file still yields the full name in the buffer, so a caller can use it to create
    // the scratchpad.
    EXPECT_EQ(ScratchpadPath(buffer.data()), kScratchpadMissing);
    EXPECT_EQ(ToUtf8(buffer.data()), (dir_ / "de-en_pad.txt").string());

    // An empty file is enough: existence counts, not content.
    test::WriteFileBytes(dir_ / "de-en_pad.txt", "");
    EXPECT_EQ(ScratchpadPath(buffer.data()), kScratchpadExists);
    EXPECT_EQ(ToUtf8(buffer.data()), (dir_ / "de-en_pad.txt").string());
}

// The name is taken here, but by a directory, so a bare test for existence would give the wrong
// answer.
TEST_F(ScratchpadPathTest, AFolderOfThatNameIsNoScratchpad) {
    SetDictionaryPath(test::WidePath(dir_ / "de-en.txt"));
    std::filesystem::create_directory(dir_ / "de-en_pad.txt");
    std::array<char16_t, kScratchpadPathUnits> buffer{};
    EXPECT_EQ(ScratchpadPath(buffer.data()), kScratchpadMissing);
}

// This result differs from a missing file: there is no name under which a scratchpad could be
// created.
TEST_F(ScratchpadPathTest, APathWithoutDotOrSeparatorHasNoScratchpad) {
    SetDictionaryPath(u"words");
    std::array<char16_t, kScratchpadPathUnits> buffer{};
    EXPECT_EQ(ScratchpadPath(buffer.data()), kNoScratchpadName);
}

TEST_F(ScratchpadPathTest, TheLongestDictionaryPathFits) {
    // 259 units without a dot: the suffix still fits the 1024-unit buffer.
    std::u16string longPath = u"/" + std::u16string(kMaxPathUnits - 2, u'a');
    // The leading separator matters, since a path with neither dot nor separator gets no name. Its
    // kMaxPathUnits - 1 units leave one for the terminator in a buffer of kMaxPathUnits; with the
    // 8 units of "_pad.txt" the result is 259 + 8 = 267 units.
    SetDictionaryPath(longPath);
    std::array<char16_t, kScratchpadPathUnits> buffer{};
    EXPECT_EQ(ScratchpadPath(buffer.data()), kScratchpadMissing);
    EXPECT_EQ(std::u16string(buffer.data()), longPath + u"_pad.txt");
}

}  // namespace
}  // namespace wf
