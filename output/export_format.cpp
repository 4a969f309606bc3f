/*
 * Composes an export's page title and picks its encoding, both from the fill position that tells
 * what the result list holds. The title grows piece by piece in the caller's buffer, through two
 * bounded appenders that share one running length. The encoding follows the dictionary's flag, and
 * a choice of ISO-8859-1 is given up as soon as the title or the help text shows a unit too wide
 * for it.
 */
#include "output/export_format.h"

#include "core/result_buffer.h"
#include "core/search_options.h"
#include "texts/interface_texts.h"

namespace wf {

namespace {

// Needs room of at least 1, as one unit is kept for the terminator: with room 4, three units fit
// and the rest is dropped silently.
void Append(char16_t* title, std::size_t room, std::size_t& length, const char16_t* text) {
    for (; *text != 0 && length + 1 < room; ++text) {
        title[length++] = *text;
    }
    title[length] = 0;
}

// The program name is ASCII: each byte is one unit.
void AppendProgramName(char16_t* title, std::size_t room, std::size_t& length) {
    for (const char* name = kProgramName; *name != 0 && length + 1 < room; ++name) {
        title[length++] = static_cast<unsigned char>(*name);
    }
    title[length] = 0;
}

// ISO-8859-1 ends at 0xFF, so 0xE9 does not count as wide, while the euro sign, 0x20AC, does.
bool HoldsWideCharacter(const char16_t* text) {
    for (; *text != 0; ++text) {
        if (*text >= 0x100) {
            return true;
        }
    }
    return false;
}

}  // namespace

void BuildExportTitle(char16_t* title, std::size_t room) {
    std::size_t length = 0;
    title[0] = 0;
    if (ResultFillPos == kFillGettingStarted) {
        Append(title, room, length, SelectText(TextId::HelpForPrefix));
        AppendProgramName(title, room, length);
    } else if (ResultFillPos == kFillScratchpad) {
        AppendProgramName(title, room, length);
        Append(title, room, length, u" ");
        Append(title, room, length, SelectText(TextId::Scratchpad));
    } else {
        AppendProgramName(title, room, length);
        Append(title, room, length, u": ");
        Append(title, room, length, SearchHistory[0].data());
    }
}

TextEncoding ChooseExportEncoding(const char16_t* title) {
    const bool gettingStarted = ResultFillPos == kFillGettingStarted;
    if ((ProfileFlags & kIso8859Dictionary) == 0 && !gettingStarted) {
        return TextEncoding::Utf8;
    }
    if (title != nullptr && HoldsWideCharacter(title)) {
        return TextEncoding::Utf8;
    }
    // Hits and the scratchpad of an ISO-8859-1 dictionary were decoded from
    // single bytes and hold no wider character; only the help text may.
    if (gettingStarted && HoldsWideCharacter(ResultBuffer.data())) {
        return TextEncoding::Utf8;
    }
    return TextEncoding::Iso8859;
}

}  // namespace wf
