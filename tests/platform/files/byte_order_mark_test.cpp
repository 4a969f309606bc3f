// The byte-order-mark probe gives a pipe the same bytes as a file.
#include "platform/files/byte_order_mark.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <string>

#include "tests/support/temp_dir.h"

namespace wf {
namespace {

// Everything the stream still gives after the probe.
std::string RestOf(ByteStream& stream) {
    std::string rest;
    std::array<char, 7> piece{};  // small reads cross the put-back bytes
    for (;;) {
        // A short read does not end the loop, only a read of nothing does. By then the stream must
        // report its end, and no error.
        const std::size_t got = stream.Read(piece.data(), piece.size());
        rest.append(piece.data(), got);
        if (got == 0) {
            break;
        }
    }
    EXPECT_TRUE(stream.AtEnd());
    EXPECT_FALSE(stream.HasError());
    return rest;
}

// One content and what the probe should make of it: mark is the expected return value, 1 when a
// full mark was skipped and 0 otherwise, and rest is what can still be read afterwards.
struct ProbeCase {
    const char* name;
    std::string content;
    int mark;
    std::string rest;
};

class ByteOrderMarkTest : public testing::TestWithParam<ProbeCase> {
  protected:
    test::TempDir dir_;
};

// The same content goes through a regular file and then a pipe, with the same expectations for
// both, so any difference caused by the lack of seeking shows up.
TEST_P(ByteOrderMarkTest, APipeReadsAsAFileOfTheSameContent) {
    const ProbeCase& c = GetParam();
    std::array<std::uint8_t, 3> probe{};

    test::WriteFileBytes(dir_ / "file", c.content);
    ByteStream file;
    ASSERT_TRUE(file.Open(test::WidePath(dir_ / "file").c_str(), OpenMode::Read));
    EXPECT_EQ(SkipByteOrderMark(file, probe.data()), c.mark);
    EXPECT_EQ(RestOf(file), c.rest);

    // The whole content fits the pipe's buffer, so it is written at once.
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    ASSERT_EQ(write(ends[1], c.content.data(), c.content.size()),
              static_cast<ssize_t>(c.content.size()));
    // Without this the reader would wait for more data instead of reaching the end, and RestOf
    // would never return.
    close(ends[1]);
    // Opening the descriptor's path under /proc gives the stream a descriptor of its own. The
    // original read end can then be closed, but only after the open, as the pipe needs a reader
    // until then.
    const std::string name = "/proc/self/fd/" + std::to_string(ends[0]);
    ByteStream piped;
    ASSERT_TRUE(piped.Open(test::ToWide(name).c_str(), OpenMode::Read));
    close(ends[0]);
    EXPECT_FALSE(piped.SeekFromStart(0)) << "a pipe is expected not to seek";
    EXPECT_EQ(SkipByteOrderMark(piped, probe.data()), c.mark);
    EXPECT_EQ(RestOf(piped), c.rest);
}

// HalfAMark matches two of the three mark bytes, so all its bytes must come back. Text placed
// straight after an escape must not begin with a hexadecimal digit, which would be taken into the
// escape.
INSTANTIATE_TEST_SUITE_P(
    Contents, ByteOrderMarkTest,
    testing::Values(ProbeCase{"Empty", "", 0, ""},
                    // Shorter than a mark: read as empty.
                    ProbeCase{"OneByte", "a", 0, ""}, ProbeCase{"TwoBytes", "ab", 0, ""},
                    ProbeCase{"ThreeBytes", "abc", 0, "abc"},
                    ProbeCase{"Text", "Haus :: house\n", 0, "Haus :: house\n"},
                    ProbeCase{"MarkOnly", "\xEF\xBB\xBF", 1, ""},
                    ProbeCase{"MarkAndText", "\xEF\xBB\xBFq :: r\n", 1, "q :: r\n"},
                    ProbeCase{"HalfAMark", "\xEF\xBBx!", 0, "\xEF\xBBx!"},
                    ProbeCase{"Long", std::string(20000, 'z') + "\n", 0,
                              std::string(20000, 'z') + "\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ByteStreamPutBackTest, ReadsPutBackBytesFirstAndForgetsThemOnSeek) {
    test::TempDir dir;
    test::WriteFileBytes(dir / "f", "345");
    ByteStream stream;
    ASSERT_TRUE(stream.Open(test::WidePath(dir / "f").c_str(), OpenMode::Read));
    EXPECT_TRUE(stream.PutBack("12", 2));
    // Two bytes are already waiting. The refusal is of all three, and the reads below still find
    // "12" unchanged.
    EXPECT_FALSE(stream.PutBack("abc", 3)) << "more than the room";
    std::array<char, 2> one{};
    EXPECT_EQ(stream.Read(one.data(), 1), 1u);
    EXPECT_EQ(one[0], '1');
    std::array<char, 8> rest{};
    // One read delivers the remaining put-back '2' and goes on into the file's "345".
    EXPECT_EQ(stream.Read(rest.data(), rest.size()), 4u);
    EXPECT_EQ(std::string(rest.data(), 4), "2345");
    EXPECT_TRUE(stream.PutBack("x", 1));
    EXPECT_FALSE(stream.AtEnd()) << "a put-back byte is still to come";
    // The seek drops the waiting 'x' and goes to offset 1 of the file itself, so "45" follows.
    EXPECT_TRUE(stream.SeekFromStart(1));
    EXPECT_EQ(stream.Read(rest.data(), rest.size()), 2u);
    EXPECT_EQ(std::string(rest.data(), 2), "45");
}

}  // namespace
}  // namespace wf
