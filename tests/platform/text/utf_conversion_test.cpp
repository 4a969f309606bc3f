/*
 * Checks conversion between UTF-8 and UTF-16 with short named texts, malformed input, tight
 * buffers and finally each code point except zero and the surrogates. The converters return the
 * number of units written. Because 0 is also the right answer for empty input, a separate error
 * value tells success from failure. A single bad sequence or too little room makes the whole call
 * return 0.
 */
#include "platform/text/utf_conversion.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace wf {
namespace {

// The pointer refers to the string's own storage, so the string must outlive its use and stay
// unchanged meanwhile.
const std::uint8_t* Bytes(const std::string& text) {
    return reinterpret_cast<const std::uint8_t*>(text.data());
}

struct ValidCase {
    const char* name;
    std::string utf8;
    std::u16string utf16;
};

// GoogleTest finds this function through the argument's namespace and prints the short name in
// place of the raw strings.
void PrintTo(const ValidCase& c, std::ostream* os) {
    *os << c.name;
}

class ValidConversion : public testing::TestWithParam<ValidCase> {};

TEST_P(ValidConversion, ConvertsBothWays) {
    const ValidCase& c = GetParam();
    std::array<char16_t, 16> wide{};
    // Starting with an error proves that success sets None and does not merely leave the value
    // alone.
    ConversionError error = ConversionError::InvalidInput;
    const std::size_t units =
        Utf8ToUtf16(Bytes(c.utf8), c.utf8.size(), wide.data(), wide.size(), &error);
    EXPECT_EQ(error, ConversionError::None);
    EXPECT_EQ(std::u16string(wide.data(), units), c.utf16);

    std::array<std::uint8_t, 32> narrow{};
    error = ConversionError::InvalidInput;
    const std::size_t bytes =
        Utf16ToUtf8(c.utf16.data(), c.utf16.size(), narrow.data(), narrow.size(), &error);
    EXPECT_EQ(error, ConversionError::None);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(narrow.data()), bytes), c.utf8);
}

// The case names become part of the test names, so they must be unique and use only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Texts, ValidConversion,
    testing::Values(ValidCase{"ascii", "Haus", u"Haus"}, ValidCase{"umlaut", "\xC3\xA4", u"\u00E4"},
                    ValidCase{"euro", "\xE2\x82\xAC", u"\u20AC"},
                    ValidCase{"supplementary", "\xF0\x9D\x84\x9E", u"\U0001D11E"},
                    ValidCase{"mixed", "a\xC3\x9F\xF0\x9F\x98\x80z", u"a\u00DF\U0001F600z"}),
    [](const testing::TestParamInfo<ValidCase>& info) { return std::string(info.param.name); });

TEST(Utf8ToUtf16, RejectsMalformedInput) {
    const std::vector<std::string> malformed = {
        "\x80",              // lone continuation byte
        "\xC3",              // truncated two-byte sequence
        "\xC3\x28",          // lead byte without continuation
        "\xC0\x80",          // overlong NUL
        "\xE0\x80\x80",      // overlong three-byte form
        "\xED\xA0\x80",      // encoded surrogate
        "\xF4\x90\x80\x80",  // above U+10FFFF
        "\xF5\x80\x80\x80",  // invalid lead byte
        "ok\xFF",            // invalid byte after valid text
    };
    for (const std::string& text : malformed) {
        std::array<char16_t, 8> wide{};
        ConversionError error = ConversionError::None;
        // The last entry shows that valid text before the bad byte does not count: "ok" is not
        // reported as two units.
        EXPECT_EQ(Utf8ToUtf16(Bytes(text), text.size(), wide.data(), wide.size(), &error), 0u)
            << testing::PrintToString(text);
        EXPECT_EQ(error, ConversionError::InvalidInput) << testing::PrintToString(text);
    }
}

TEST(Utf8ToUtf16, ReportsTooLittleRoom) {
    const std::string text = "ab\xF0\x9D\x84\x9E";  // needs four units
    std::array<char16_t, 4> wide{};
    ConversionError error = ConversionError::None;
    // The array has four units but only three are offered. The letters take two, and U+1D11E needs
    // a surrogate pair.
    EXPECT_EQ(Utf8ToUtf16(Bytes(text), text.size(), wide.data(), 3, &error), 0u);
    EXPECT_EQ(error, ConversionError::NoRoom);
    EXPECT_EQ(Utf8ToUtf16(Bytes(text), text.size(), wide.data(), 4, &error), 4u);
    EXPECT_EQ(error, ConversionError::None);
}

TEST(Utf8ToUtf16, EmptyInputIsNotAnError) {
    ConversionError error = ConversionError::InvalidInput;
    char16_t unit = 0;
    // A null source is accepted as long as its size is zero.
    EXPECT_EQ(Utf8ToUtf16(nullptr, 0, &unit, 1, &error), 0u);
    EXPECT_EQ(error, ConversionError::None);
}

TEST(Utf16ToUtf8, RejectsLoneSurrogates) {
    // A high surrogate at the end, a low one with no high one before it, and a high one followed
    // by an ordinary unit.
    const std::vector<std::u16string> malformed = {u"\xD800", u"a\xDC00", u"\xD800x"};
    for (const std::u16string& text : malformed) {
        std::array<std::uint8_t, 16> bytes{};
        ConversionError error = ConversionError::None;
        EXPECT_EQ(Utf16ToUtf8(text.data(), text.size(), bytes.data(), bytes.size(), &error), 0u);
        EXPECT_EQ(error, ConversionError::InvalidInput);
    }
}

TEST(Utf16ToUtf8, ReportsTooLittleRoom) {
    const std::u16string text = u"a\u20AC";  // four bytes
    std::array<std::uint8_t, 4> bytes{};
    ConversionError error = ConversionError::None;
    // The letter takes one byte and the euro sign three, so 3 is one byte short.
    EXPECT_EQ(Utf16ToUtf8(text.data(), text.size(), bytes.data(), 3, &error), 0u);
    EXPECT_EQ(error, ConversionError::NoRoom);
    EXPECT_EQ(Utf16ToUtf8(text.data(), text.size(), bytes.data(), 4, &error), 4u);
}

TEST(Utf8Conversion, RoundTripsEveryCodePoint) {
    std::array<std::uint8_t, 4> bytes{};
    std::array<char16_t, 2> units{};
    for (char32_t c = 1; c <= 0x10FFFF; ++c) {
        // Surrogates have no valid UTF-8 form, so a round trip cannot exist for them.
        if (IsSurrogate(c)) {
            continue;
        }
        const std::size_t length = EncodeUtf8(c, bytes.data(), bytes.size());
        ASSERT_EQ(length, Utf8Length(c));
        char32_t decoded = 0;
        ASSERT_EQ(DecodeUtf8Sequence(bytes.data(), length, &decoded), length);
        ASSERT_EQ(decoded, c);
        const std::size_t wide = Utf8ToUtf16(bytes.data(), length, units.data(), units.size());
        ASSERT_EQ(wide, c >= 0x10000 ? 2u : 1u);
        std::array<std::uint8_t, 4> back{};
        ASSERT_EQ(Utf16ToUtf8(units.data(), wide, back.data(), back.size()), length);
        // This compares all four bytes, also those behind the length. It works because the lengths
        // only grow as c rises, so no longer sequence has left bytes behind, and back starts as
        // zeros each time.
        ASSERT_EQ(back, bytes);
    }
}

TEST(DecodeUtf8Sequence, LooksNoFurtherThanAllowed) {
    const std::uint8_t euro[] = {0xE2, 0x82, 0xAC};
    char32_t c = 0;
    // The third byte is there in memory, but with a limit of 2 the sequence counts as cut off.
    EXPECT_EQ(DecodeUtf8Sequence(euro, 2, &c), 0u);
    EXPECT_EQ(DecodeUtf8Sequence(euro, 3, &c), 3u);
    EXPECT_EQ(c, 0x20ACu);
}

}  // namespace
}  // namespace wf
