/*
 * Runs the byte stream against real files in a temporary folder and compares what its calls report
 * with the bytes that are on disk. Part of the tests cover plain use: opening, reading, seeking,
 * appending and flushing. The others switch on faults, either as a set of failing services or as a
 * countdown to the nth call. These faults are global state shared by all streams, and some tests
 * end with one still set, so they depend on the reset the fixture does after each test.
 */
#include "platform/files/byte_stream.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/files/file_faults.h"
#include "platform/system/state_reset.h"
#include "tests/support/temp_dir.h"

namespace wf {
namespace {

class ByteStreamTest : public testing::Test {
  protected:
    // Runs before dir_ is destroyed, so a fault left set by a test is reset by then.
    void TearDown() override { ResetProgramStateForTests(); }
    test::TempDir dir_;
};

TEST_F(ByteStreamTest, WritesAndReadsBytesUntranslatedOnANonAsciiPath) {
    const std::u16string path = test::WidePath(dir_ / "W\xC3\xB6rter \xE2\x82\xAC.txt");
    // The length is given because the text contains a zero byte; without it the string would end
    // after the "b", with 4 bytes instead of 7.
    const std::string bytes("a\r\nb\0\xFF\n", 7);
    {
        ByteStream out;
        ASSERT_TRUE(out.Open(path.c_str(), OpenMode::Write));
        EXPECT_EQ(out.Write(bytes.data(), bytes.size()), bytes.size());
        EXPECT_TRUE(out.PutChar('!'));
        EXPECT_TRUE(out.Close());
    }
    EXPECT_EQ(test::ReadFileBytes(dir_ / "W\xC3\xB6rter \xE2\x82\xAC.txt"), bytes + "!");

    ByteStream in;
    ASSERT_TRUE(in.Open(path.c_str(), OpenMode::Read));
    std::array<char, 16> buffer{};
    // The file holds 8 bytes, the 7 and the "!". The first read takes 3 and the second asks for 16
    // but gets the remaining 5. That short read sets the end mark and is not an error.
    EXPECT_EQ(in.Read(buffer.data(), 3), 3u);
    EXPECT_FALSE(in.AtEnd());
    EXPECT_EQ(in.Read(buffer.data(), buffer.size()), 5u);
    EXPECT_TRUE(in.AtEnd());
    EXPECT_FALSE(in.HasError());
    // Seeking back must clear the end mark. Byte 1 is the carriage return, which a stream
    // translating line ends would have dropped.
    EXPECT_TRUE(in.SeekFromStart(1));
    EXPECT_FALSE(in.AtEnd());
    EXPECT_EQ(in.Tell(), 1);
    EXPECT_EQ(in.Read(buffer.data(), 1), 1u);
    EXPECT_EQ(buffer[0], '\r');
}

TEST_F(ByteStreamTest, AppendKeepsWhatWasThere) {
    test::WriteFileBytes(dir_ / "pad.txt", "one\n");
    ByteStream out;
    ASSERT_TRUE(out.Open(test::WidePath(dir_ / "pad.txt").c_str(), OpenMode::Append));
    out.Write("two\n", 4);
    // Written bytes may still sit in the stream's buffer, so the file is compared only after
    // closing.
    out.Close();
    EXPECT_EQ(test::ReadFileBytes(dir_ / "pad.txt"), "one\ntwo\n");
}

TEST_F(ByteStreamTest, RefusesMissingFilesDirectoriesAndEmptyPaths) {
    ByteStream stream;
    EXPECT_FALSE(stream.Open(test::WidePath(dir_ / "missing").c_str(), OpenMode::Read));
    // A folder has to be refused on opening, not only at the first read.
    EXPECT_FALSE(stream.Open(test::WidePath(dir_.Path()).c_str(), OpenMode::Read));
    EXPECT_FALSE(stream.Open(u"", OpenMode::Read));
    EXPECT_FALSE(stream.IsOpen());
    std::array<char, 4> buffer{};
    // Reading with nothing open returns 0 and sets the error mark, so a caller that checks only
    // HasError still notices.
    EXPECT_EQ(stream.Read(buffer.data(), buffer.size()), 0u);
    EXPECT_TRUE(stream.HasError());
}

TEST_F(ByteStreamTest, FaultHooksMakeServicesFail) {
    test::WriteFileBytes(dir_ / "f", "abc");
    const std::u16string path = test::WidePath(dir_ / "f");
    ByteStream stream;

    // Each assignment replaces the whole set, so from step to step only the service named last
    // fails.
    FailingFileServices = kFailOpen;
    EXPECT_FALSE(stream.Open(path.c_str(), OpenMode::Read));

    FailingFileServices = kFailRead;
    ASSERT_TRUE(stream.Open(path.c_str(), OpenMode::Read));
    std::array<char, 4> buffer{};
    EXPECT_EQ(stream.Read(buffer.data(), buffer.size()), 0u);
    EXPECT_TRUE(stream.HasError());
    // A failed read also returns 0 bytes, so the two marks must tell it apart from the end of the
    // file.
    EXPECT_FALSE(stream.AtEnd());

    FailingFileServices = kFailWrite;
    ASSERT_TRUE(stream.Open(path.c_str(), OpenMode::Write));
    EXPECT_EQ(stream.Write("xyz", 3), 0u);
    EXPECT_FALSE(stream.PutChar('x'));
    EXPECT_TRUE(stream.HasError());

    FailingFileServices = kFailFlush;
    ASSERT_TRUE(stream.Open(path.c_str(), OpenMode::Write));
    // The write succeeds because it only fills the buffer; the failure shows when Flush passes the
    // bytes on.
    EXPECT_EQ(stream.Write("xyz", 3), 3u);
    EXPECT_FALSE(stream.Flush());
    EXPECT_TRUE(stream.HasError());
}

TEST_F(ByteStreamTest, ACountdownFailsTheNthCallAndOptionallyEveryLaterOne) {
    test::WriteFileBytes(dir_ / "f", "abc");
    const std::u16string path = test::WidePath(dir_ / "f");
    struct Case {
        std::uint32_t services;
        int nth;
        bool everyLater;
        std::string opened;  // one letter per open of the sequence below: y opened, n failed
    };
    // Five opens: read, write, read, append, read.
    const OpenMode modes[] = {OpenMode::Read, OpenMode::Write, OpenMode::Read, OpenMode::Append,
                              OpenMode::Read};
    const Case cases[] = {
        {kFailOpen, 1, false, "nyyyy"},
        {kFailOpen, 3, false, "yynyy"},
        {kFailOpen, 3, true, "yynnn"},
        // Only opens for writing count, and each of them once.
        {kFailOpenForWriting, 2, false, "yyyny"},
        {kFailOpenForWriting, 1, true, "ynyny"},
        // Reads and writes do not count towards opens.
        {kFailRead | kFailWrite, 1, true, "yyyyy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opened);
        // The count starts anew for each case. With nth 3, the first two opens succeed and the
        // third fails; with everyLater, the fourth and fifth fail too.
        FailNthFileCall(c.services, c.nth, c.everyLater);
        std::string opened;
        for (const OpenMode mode : modes) {
            // A new stream for each open, closed at the end of the pass, so no open depends on the
            // one before.
            ByteStream stream;
            opened += stream.Open(path.c_str(), mode) ? 'y' : 'n';
        }
        EXPECT_EQ(opened, c.opened);
        // A case with everyLater would otherwise keep its fault active beyond its own five opens.
        ClearFileFaults();
    }
}

TEST_F(ByteStreamTest, ACountdownOverWritesFailsTheNthWrite) {
    const std::u16string path = test::WidePath(dir_ / "f");
    ByteStream stream;
    ASSERT_TRUE(stream.Open(path.c_str(), OpenMode::Write));
    // Set after the open, so the count covers just the writes below: "ab" is the first and "cd"
    // the second.
    FailNthFileCall(kFailWrite, 2);
    EXPECT_EQ(stream.Write("ab", 2), 2u);
    EXPECT_EQ(stream.Write("cd", 2), 0u);
    EXPECT_TRUE(stream.HasError());
    EXPECT_EQ(stream.Write("ef", 2), 2u);  // without everyLater one call fails
    FailNthFileCall(kFailFlush, 1);
    EXPECT_FALSE(stream.Flush());
}

TEST_F(ByteStreamTest, FlushPutsBufferedBytesIntoTheFile) {
    const std::u16string path = test::WidePath(dir_ / "f");
    ByteStream stream;
    ASSERT_TRUE(stream.Open(path.c_str(), OpenMode::Write));
    EXPECT_EQ(stream.Write("xyz", 3), 3u);
    // Holds because three bytes are too few to fill the buffer and force a write.
    EXPECT_EQ(test::ReadFileBytes(dir_ / "f"), "");  // still in the stream's buffer
    EXPECT_TRUE(stream.Flush());
    EXPECT_EQ(test::ReadFileBytes(dir_ / "f"), "xyz");
    EXPECT_TRUE(stream.Close());
    EXPECT_FALSE(stream.Flush());  // nothing open
}

}  // namespace
}  // namespace wf
