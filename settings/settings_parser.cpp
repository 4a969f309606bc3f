/*
 * Reads the settings image in BlockBuffer line by line, and in one pass locates blocks, fills a
 * profile and lists the names. ParseSettings decodes a line into WideScratch and either takes it
 * as a block header or hands it to ApplyKeys, which writes the keys it knows into the caller's
 * profile. Two counters, for block P and block Q, go down at every header and tell whether the
 * pass is before, in or behind the wanted block. The view of a line holds only until the next line
 * is decoded, so whatever is to last must be copied. Unknown keys and integers out of range leave
 * the profile as it was.
 */
#include "settings/settings_parser.h"
#include "settings/program_paths.h"

#include <array>
#include <string_view>

#include "core/search_options.h"
#include "core/shared_buffers.h"
#include "platform/system/device_language.h"
#include "platform/text/case_mapping.h"
#include "platform/text/latin1.h"
#include "platform/text/number_reading.h"
#include "platform/text/utf_conversion.h"

namespace wf {

namespace {

static_assert(kSettingsLineUnits <= kWideScratchUnits, "a line is decoded into WideScratch");

constexpr bool IsBlankOrTab(char16_t c) {
    return c == u' ' || c == u'\t';
}
constexpr bool IsWhiteSpace(char16_t c) {
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

// --- The integer keys ---------------------------------------------------------

enum class KeyEffect { OptionBit, MaxHits, FontSize, SearchDirection, OutputFormat, Flags };

struct IntegerKey {
    std::u16string_view name;  // lower case
    KeyEffect effect;
    std::uint32_t bit;  // for KeyEffect::OptionBit
};

// KeyIs lowers only the letters of the file, so a name with a capital letter in this table would
// not match.
constexpr std::array<IntegerKey, 10> kIntegerKeys{{
    {u"casesensitive", KeyEffect::OptionBit, kCaseSensitive},
    {u"linebegin", KeyEffect::OptionBit, kLineBegin},
    {u"wordbegin", KeyEffect::OptionBit, kWordBegin},
    {u"wordend", KeyEffect::OptionBit, kWordEnd},
    {u"opendialog", KeyEffect::OptionBit, kOpenDialog},
    {u"maxhits", KeyEffect::MaxHits, 0},
    {u"fontsize", KeyEffect::FontSize, 0},
    {u"searchdirection", KeyEffect::SearchDirection, 0},
    {u"outputformat", KeyEffect::OutputFormat, 0},
    {u"switchlanguage", KeyEffect::Flags, 0},
}};

constexpr int kDisplayOptionsShift = 10;
constexpr std::int32_t kMaxOutputFormat = 7;
constexpr std::uint32_t kProfileFlagBits = kGermanUi | kReverseOutput | kIso8859Dictionary;

// A single bit outside the accepted ones refuses the whole number, so the flags keep their earlier
// value instead of taking the known part.
bool IsAcceptedFlags(std::int32_t value) {
    const std::uint32_t bits = static_cast<std::uint32_t>(value);
    return value >= 0 && (bits & ~(kProfileFlagBits | kLingoPadDictionary)) == 0;
}

// A number outside its range is dropped and the value already there stays, after a header the
// default. An option bit has no range: 0 clears it, any other number sets it.
void ApplyIntegerKey(const IntegerKey& key, std::int32_t value, const ProfileFields& profile) {
    std::uint32_t& options = *profile.options;
    switch (key.effect) {
        case KeyEffect::OptionBit:
            options = value != 0 ? (options | key.bit) : (options & ~key.bit);
            break;
        case KeyEffect::MaxHits:
            if (value >= kMinMaxHits && value <= kMaxMaxHits) {
                *profile.maxHits = value;
            }
            break;
        case KeyEffect::FontSize:
            if (value >= kMinFontSize && value <= kMaxFontSize) {
                *profile.fontSize = value;
            }
            break;
        case KeyEffect::SearchDirection:
            if (value >= 0 && static_cast<std::uint32_t>(value) < kDirectionCount) {
                options = (options & ~kSearchDirectionMask) | static_cast<std::uint32_t>(value);
            }
            break;
        case KeyEffect::OutputFormat:
            if (value >= 0 && value <= kMaxOutputFormat) {
                // The file counts the other way round: outputformat=2 gives 7 - 2 = 5, stored as 5
                // << 10 = 0x1400, and outputformat=7 leaves the three bits clear.
                const auto shown = static_cast<std::uint32_t>(kMaxOutputFormat - value);
                options = (options & ~kDisplayOptionsMask) | (shown << kDisplayOptionsShift);
            }
            break;
        case KeyEffect::Flags:
            if (IsAcceptedFlags(value)) {
                *profile.flags = static_cast<std::uint32_t>(value);
            }
            break;
    }
}

// --- One decoded line -----------------------------------------------------------

// The line's text in WideScratch, without its line end.
struct Line {
    std::size_t length;
    std::u16string_view Text() const { return {WideScratch.data(), length}; }
};

// Decodes the line's bytes into WideScratch. False when the parse must end.
bool DecodeLine(std::size_t offset, std::size_t bytes, Line* line) {
    const std::uint8_t* source = &BlockBuffer[offset];
    std::size_t units = 0;
    ConversionError error = ConversionError::None;
    if (bytes > 0) {
        units = Utf8ToUtf16(source, bytes, WideScratch.data(), kSettingsLineUnits, &error);
    }
    if (error != ConversionError::None) {
        // WidenLatin1 makes one unit of each byte, so only a line below 1024 bytes is sure to fit.
        // A longer line is fine as long as it decodes: 1500 bytes of two-byte characters are 750
        // units.
        if (bytes >= kSettingsLineUnits) {
            return false;
        }
        WidenLatin1(source, bytes, WideScratch.data());  // not UTF-8: take it as ISO-8859-1
        units = bytes;
    }
    // LF is taken off before CR, the order in which "\r\n" is met from the end. The last line of
    // the image may have neither.
    if (units > 0 && WideScratch[units - 1] == u'\n') {
        --units;
    }
    if (units > 0 && WideScratch[units - 1] == u'\r') {
        --units;
    }
    line->length = units;
    return true;
}

bool IsHeader(std::u16string_view text) {
    // Blanks and tabs may stand before "[", and "]" is not required. A line such as "a=[x]" is no
    // header, because another character comes first.
    for (const char16_t c : text) {
        if (!IsBlankOrTab(c)) {
            return c == u'[';
        }
    }
    return false;
}

// The text after the first "[" up to the last "]"; without "]" up to the
// end of the line.
std::u16string_view SectionName(std::u16string_view text) {
    // Relies on IsHeader having found a "[". "[a]b]" gives "a]b", "[ab" gives "ab", and "[]" gives
    // an empty name.
    const std::size_t open = text.find(u'[');
    const std::size_t close = text.rfind(u']');
    const std::size_t begin = open + 1;
    const std::size_t end =
        close != std::u16string_view::npos && close >= begin ? close : text.size();
    return text.substr(begin, end - begin);
}

std::size_t SkipBlanksAndTabs(std::u16string_view text, std::size_t i) {
    while (i < text.size() && IsBlankOrTab(text[i])) {
        ++i;
    }
    return i;
}

// The key before "=", blanks and tabs around it removed, matched against a
// lower-case name.
bool KeyIs(std::u16string_view text, std::size_t equals, std::u16string_view name) {
    // The skip stops at "=" at the latest, so `begin` never passes `equals` and the length below
    // cannot wrap. "  MaxHits =" is compared as "MaxHits".
    std::size_t begin = SkipBlanksAndTabs(text, 0);
    std::size_t end = equals;
    while (end > begin && IsBlankOrTab(text[end - 1])) {
        --end;
    }
    if (end - begin != name.size()) {
        return false;
    }
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (ToLowerUnit(text[begin + i]) != name[i]) {
            return false;
        }
    }
    return true;
}

bool HasNonWhiteSpace(std::u16string_view value) {
    for (const char16_t c : value) {
        if (!IsWhiteSpace(c)) {
            return true;
        }
    }
    return false;
}

// Needs text that ends in a zero within the array; both callers write it just before.
template <std::size_t N>
void TrimBlanksAndTabsAtEnd(std::array<char16_t, N>& text) {
    std::size_t length = WideLength(text.data());
    while (length > 0 && IsBlankOrTab(text[length - 1])) {
        text[--length] = 0;
    }
}

void ApplyDataBase(std::u16string_view value, PathBuffer& path) {
    // A path written on the handheld uses "\"; here the separator is "/".
    const bool full = value[0] == u'\\' || value[0] == u'/';
    // For a relative value GetProgramPath writes the folder into `path`, and the value is appended
    // where it ends: "sub\a.txt" becomes the folder followed by "sub/a.txt".
    const std::size_t folderLength =
        full ? 0 : static_cast<std::size_t>(GetProgramPath(path, kDefaultDictionaryOnly));
    // An equal length is refused too, because the closing zero needs a unit. A path that is too
    // long is emptied, not shortened, as a shortened one would name another file.
    if (folderLength + value.size() >= kMaxPathUnits) {
        path[0] = 0;
        return;
    }
    for (std::size_t i = 0; i < value.size(); ++i) {
        path[folderLength + i] = value[i] == u'\\' ? kPathSeparator : value[i];
    }
    path[folderLength + value.size()] = 0;
    TrimBlanksAndTabsAtEnd(path);
}

void ApplyStartMessage(std::u16string_view value, StartMessageBuffer& message) {
    // Unlike a path, a message that is too long is cut, to one unit less than the buffer so that
    // the zero fits.
    const std::size_t length = value.size() < message.size() ? value.size() : message.size() - 1;
    for (std::size_t i = 0; i < length; ++i) {
        message[i] = value[i];
    }
    message[length] = 0;
    TrimBlanksAndTabsAtEnd(message);
}

void ApplyKeys(std::u16string_view text, const ProfileFields& profile) {
    const std::size_t equals = text.find(u'=');
    // Empty lines and other text without "=" are passed over.
    if (equals == std::u16string_view::npos) {
        return;
    }
    const std::u16string_view value = text.substr(SkipBlanksAndTabs(text, equals + 1));
    if (KeyIs(text, equals, u"database")) {
        // A blank value leaves the path as it was. The test also makes sure that ApplyDataBase may
        // read value[0].
        if (HasNonWhiteSpace(value)) {
            ApplyDataBase(value, *profile.path);
        }
        return;
    }
    if (KeyIs(text, equals, u"startmessage")) {
        if (HasNonWhiteSpace(value)) {
            ApplyStartMessage(value, *profile.startMessage);
        }
        return;
    }
    for (const IntegerKey& key : kIntegerKeys) {
        if (KeyIs(text, equals, key.name)) {
            std::int32_t number = 0;
            if (ReadDecimal(value, &number)) {
                ApplyIntegerKey(key, number, profile);
            }
            return;
        }
    }
}

}  // namespace

std::uint32_t DefaultProfileFlags() {
    return (DeviceLanguageId() & kPrimaryLanguageMask) == kPrimaryLanguageGerman ? kGermanUi : 0;
}

void ResetProfile(StartMessageBuffer& startMessage, std::uint32_t& options, std::uint32_t& flags,
                  std::int32_t& fontSize, std::int32_t& maxHits, std::int32_t fontSizeDefault) {
    startMessage[0] = 0;
    // The encoding belongs to the file, not to a block. ParseSettings resets the profile at header
    // after header, and the save later reads this bit from WorkingProfile.options to choose the
    // form it writes.
    options = (options & kSettingsUtf8) | kDefaultOptions;
    flags = DefaultProfileFlags();
    fontSize = fontSizeDefault;
    maxHits = kDefaultMaxHits;
}

void ResetProfile(const ProfileFields& profile, std::int32_t fontSizeDefault) {
    ResetProfile(*profile.startMessage, *profile.options, *profile.flags, *profile.fontSize,
                 *profile.maxHits, fontSizeDefault);
}

std::int32_t ParseSettings(std::size_t length, std::int32_t* blockP, std::int32_t* blockQ,
                           DictionaryListSink* dialog, const ProfileFields& profile) {
    // The loop below tests only against `length`, so this limit keeps it inside BlockBuffer.
    length = length < kBlockBufferSize ? length : kBlockBufferSize;
    std::int32_t pCounter = blockP != nullptr ? *blockP : 0;
    std::int32_t qCounter = blockQ != nullptr ? *blockQ : 0;
    // A length only when `blockP` is given and that block exists. For
    // "x=1\r\n[A]\r\nk=2\r\n[B]\r\n" and block 0, the first line makes it 4, the header at offset
    // 5 sets it to 5, "k=2" makes it 10, and at "[B]" the counting ends.
    std::int32_t result = -1;
    int headers = 0;
    int lineNumber = 0;
    ParseStoppedAtLine = 0;

    for (std::size_t offset = 0; offset < length;) {
        ++lineNumber;
        std::size_t end = offset;
        while (end < length && BlockBuffer[end] != '\n') {
            ++end;
        }
        // The line feed counts as part of its line, so block lengths add up to offsets without
        // gaps.
        const std::size_t lineBytes = (end < length ? end + 1 : end) - offset;
        Line line{};
        if (!DecodeLine(offset, lineBytes, &line)) {
            ParseStoppedAtLine = lineNumber;
            break;
        }
        const std::u16string_view text = line.Text();
        if (IsHeader(text)) {
            if (dialog != nullptr) {
                const std::u16string_view name = SectionName(text);
                dialog->AppendDictionaryName(name);
                // The counter is 0 just at the header of block Q, and `headers`, raised only
                // further down, is still that block's number.
                if (qCounter == 0) {
                    dialog->SetNameField(name);
                    dialog->SelectDictionary(headers);
                }
            }
            ++headers;
            if (qCounter == 0 && blockQ != nullptr) {
                *blockQ = static_cast<std::int32_t>(offset);
            }
            if (pCounter == 0 && blockP != nullptr) {
                *blockP = static_cast<std::int32_t>(offset);
                result = static_cast<std::int32_t>(lineBytes);
            }
            --pCounter;
            --qCounter;
            // Holds for every header up to that of block Q, so what earlier blocks or lines before
            // the first header set is wiped. Behind block Q the counter is -2 or less and the
            // profile stays. If there is no block Q, the profile ends up with the last block read.
            if (qCounter >= -1) {
                ResetProfile(profile, kBlockFontSize);
                (*profile.path)[0] = 0;
            }
        } else {
            // Also true before block P, but its header then sets the result anew; from the next
            // header on it is false.
            if (pCounter >= -1) {
                result += static_cast<std::int32_t>(lineBytes);
            }
            if (qCounter >= -1) {
                ApplyKeys(text, profile);
            }
        }
        offset += lineBytes;
    }

    // Still 0 or more means that fewer headers were seen than asked for. The offset is then the
    // end of the image, even if the parse stopped early.
    if (pCounter >= 0 && blockP != nullptr) {
        *blockP = static_cast<std::int32_t>(length);
    }
    if (qCounter >= 0 && blockQ != nullptr) {
        *blockQ = static_cast<std::int32_t>(length);
    }
    return result;
}

}  // namespace wf
