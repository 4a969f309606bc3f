// The texts of the About box and of the Getting Started help.
//
// They are 8-bit ISO-8859-1 constants, widened one byte per unit when
// shown. In the help paragraphs byte 7 toggles semi-bold and byte 8 is a
// break opportunity without a glyph, as in the result list.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace wf {

// WF_VERSION comes from the build: "1.2.2 beta".
inline constexpr char kProgramVersion[] = WF_VERSION;
inline constexpr char kProgramDate[] = "2008-08-04";

// The about text: English in both languages. Each line is a format given
// the program name, the version and the date as its three texts.
inline constexpr std::size_t kAboutLineCount = 16;
const char* AboutLine(std::size_t line);

struct HelpTextPair {
    const char* english;
    const char* german;
};

// The paragraphs shown always; the download note is shown only while the
// dictionary is missing and is built from the pieces below.
enum class HelpParagraph : std::uint8_t { Introduction, SearchHelp, ResultListHelp, Count };
inline constexpr std::size_t kHelpParagraphCount = static_cast<std::size_t>(HelpParagraph::Count);

// `desktop`: the desktop layout's words for the paragraphs on searching
// (the search field at the top, Return, "As you type", clicks); the
// handheld layout's are the original ones.
const char* SelectHelpText(HelpParagraph paragraph, std::uint32_t languageBit,
                           bool desktop = false);

// Where a word list can be had: the file the Debian package trans-de-en
// installs, with break opportunities so that it wraps in a narrow window.
inline constexpr char kWordListAddress[] = "file://\b/usr/\bshare/\btrans/\bde-\ben";

// The download note: its heading and the address, the folder where this
// copy looks for de-en.txt, optionally the word list already on the
// system, and the ReadMe file. Each piece closes the semi-bold span the
// one before it opened.
struct DownloadNoteTexts {
    const char* beforeAddress;
    const char* beforeFolder;
    const char* afterFolder;
    const char* beforeOfferedList;
    const char* afterOfferedList;
    const char* readMe;
    // For a dictionary the settings name that is gone: the note names it.
    const char* beforeMissingFile;
    const char* afterMissingFile;
};

const DownloadNoteTexts& SelectDownloadNote(std::uint32_t languageBit);

}  // namespace wf
