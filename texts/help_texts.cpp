/*
 * Holds the wording of the About box and the help as constant tables and hands out single texts by
 * number, language and layout. Nothing is formatted or copied here: callers get pointers or
 * references to constants that last as long as the program, so they must not free them. The
 * language is picked by testing kGermanUi in the value passed in, not by reading a global setting.
 * Placeholders, byte 7 toggles and split sentences stay in the texts for the caller to resolve.
 */
#include "texts/help_texts.h"

#include "core/search_options.h"

namespace wf {

namespace {

// Each line is a format given the program name, the version and the date.
// Short lines: the text field of the box is narrow.
constexpr std::array<const char*, kAboutLineCount> kAboutLines{{
    "%s v%s [%s]",
    "",
    "%s is free software under",
    "the GNU General Public License,",
    "version 3 or any later version.",
    "",
    "It comes with NO WARRANTY. See",
    "LICENSE; the full text on Debian:",
    "/usr/share/common-licenses/GPL-3",
    "",
    "Contact and Download Location:",
    "  the project's repository and",
    "  issue tracker (see ReadMe.txt)",
    "",
    "Versions and Credits:",
    "  by the %s developers",
}};

// Indexed by the value of HelpParagraph, so the rows must keep the order Introduction, SearchHelp,
// ResultListHelp. Some German words are split into two literals on purpose: a \x escape takes in
// every hex digit that follows, so "\xFC" directly before the e of "eintrags" would be read as one
// longer number. Where the next letter is no hex digit, as in "W\xF6rter", no split is needed.
// Keep the number of \a bytes in a paragraph even, or semi-bold stays on at its end.
constexpr std::array<HelpTextPair, kHelpParagraphCount> kParagraphs{{
    {"This program scans a dictionary file for a search pattern entered by the user "
     "and outputs all occurrences.",
     "Dieses Programm sucht einen eingegebenen Begriff in einer W\xF6rterbuchdatei und "
     "zeigt s\xE4mtliche Eintr\xE4ge an, die ihn beinhalten."},
    {"After tapping the \aSearch\a item on the menu bar a dialog window opens. Enter a "
     "search pattern, then press the \aSearch Button\a to start a full-text search on "
     "the word list. Even on a fast PDA this will need some seconds but as soon as "
     "matchings are found they are printed out while the search process continues. "
     "However, at any time you can tap the \aCancel\a item on the menu bar to abort the "
     "scan.",
     "Mittels des Men\xFC"
     "eintrags \aSuchen\a kann der zu suchende Begriff eingegeben "
     "werden. Nach Bet\xE4tigung der Taste \aSuchen\a wird eine Volltextsuche auf der "
     "Wortliste durchgef\xFChrt. Dies dauert einige Sekunden, daf\xFCr werden - im "
     "Gegensatz zu anderen W\xF6rterbuchprogrammen, die eine schnelle, indexbasierte "
     "Suche verwenden - aber auch s\xE4mtliche W\xF6rter, Synonyme, Sprichw\xF6rter oder "
     "sonstigen Texte gefunden, welche die eingegebene Zeichenkombination beinhalten. "
     "Erste Ergebnisse werden noch w\xE4hrend der Suche angezeigt, die sich \xFC"
     "brigens "
     "jederzeit abbrechen l\xE4sst."},
    {"In the search dialog you can check the options \aBeginning of Line\a, \aBeginning "
     "of Word\a, \aEnd of Word\a and/or \aCase Sensitive\a to avoid getting result lists "
     "which are too large. Alternatively you can decrease the value given for the "
     "maximum number of hits. Select \a>>\a if you want to search the pattern in the "
     "source language only; if \a<<\a is selected then the pattern will only be "
     "searched in the target language.",
     "Die Ergebnisliste kann u.U. sehr umfangreich werden. Um die Anzahl der Treffer "
     "zu reduzieren, l\xE4sst sich in der Suchmaske angeben, dass bei der Suche die "
     "Gro\xDF-/Kleinschreibung beachtet werden und/oder die eingegebene "
     "Zeichenkombination nur am Anfang bzw. Ende eines Wortes vorkommen sollen. Durch "
     "\a>>\a, \a<>\a oder \a<<\a wird die Suchrichtung bestimmt: Ersteres sucht den Begriff "
     "nur in der Ausgangssprache, letzteres nur in der Zielsprache."},
}};

// The desktop layout's words for the two paragraphs on searching: a field
// at the top instead of a dialog, clicks instead of taps.
constexpr std::array<HelpTextPair, 2> kDesktopSearchParagraphs{{
    {"Type a search expression into the \asearch field\a at the top of the window and press "
     "\aReturn\a (or click \aSearch\a) to start a full-text search on the word list. With "
     "\aAs you type\a checked, the search starts again with every key you type. Matches are "
     "listed while the search continues; click \aCancel\a (the Search button while a search "
     "runs) or press Escape to stop it. Up and Down in the field bring back your last "
     "expressions.",
     "Geben Sie den Suchbegriff oben im \aSuchfeld\a ein und dr\xFC"
     "cken Sie die \aEingabetaste\a (oder klicken Sie auf \aSuchen\a), um eine Volltextsuche "
     "auf der Wortliste zu starten. Ist \aBeim Tippen\a angekreuzt, beginnt die Suche mit "
     "jeder Taste von neuem. Erste Ergebnisse werden schon w\xE4hrend der Suche angezeigt; ein "
     "Klick auf \aAbbrechen\a (die Taste Suchen w\xE4hrend einer Suche) oder Escape beendet "
     "sie. Mit den Pfeiltasten nach oben und unten holen Sie im Suchfeld Ihre letzten "
     "Suchbegriffe zur\xFC"
     "ck."},
    {"Click the options \aBeginning of Line\a, \aBeginning of Word\a, \aEnd of Word\a "
     "and/or \aCase Sensitive\a in the search bar to avoid getting result lists which are "
     "too large, or decrease the maximum number of hits. Select \a>>\a to search the source "
     "language only, \a<<\a to search the target language only. \aErrors\a sets how many "
     "letters a hit may differ from the expression by.",
     "Um die Anzahl der Treffer zu reduzieren, klicken Sie in der Suchleiste "
     "\aZeilenanfang\a, \aWortanfang\a, \aWortende\a und/oder "
     "\aGro\xDF-/Kleinschreibung\a an oder verringern die maximale Anzahl von Treffern. "
     "\a>>\a sucht den Begriff nur in der Ausgangssprache, \a<<\a nur in der Zielsprache. "
     "\aFehler\a legt fest, um wie viele Buchstaben ein Treffer vom Suchbegriff abweichen "
     "darf."},
}};

// Slot 0 is English, slot 1 German, and the pieces follow the field order of DownloadNoteTexts.
// The \a toggles have to balance over the pieces that are joined: the first three hold 3, 4 and 1,
// which makes 8, so semi-bold is off after the folder. The two pieces around an offered list hold
// 1 and 5, so that pair can be left out without disturbing the rest. The missing-file pair holds 3
// and 5. Trailing blanks separate a piece from what follows it.
constexpr DownloadNoteTexts kDownloadNote[2] = {
    {"\aPLEASE NOTE:\a This program needs a word list. The Debian package trans-de-en "
     "(sudo apt install trans-de-en) provides one at \a",
     "\a; any other list in the same text format will do as well. The file must be "
     "named \ade-en.txt\a and must lie in the folder \a",
     "\a. ", "A word list is already installed on this computer: \a",
     "\a. Choose it with \aAdd Dictionary\a in the \aSettings\a, or copy it into the folder "
     "above as de-en.txt. ",
     "Detailed information can be found in \aReadMe.txt\a.",
     "\aPLEASE NOTE:\a The dictionary file \a",
     "\a cannot be read. Put it back, or choose another one with \aAdd Dictionary\a in the "
     "\aSettings\a. "},
    {"\aACHTUNG!\a Dieses Programm ben\xF6tigt eine Wortliste. Das Debian-Paket "
     "trans-de-en (sudo apt install trans-de-en) liefert eine unter \a",
     "\a; jede andere Liste im selben Textformat eignet sich ebenso. Die Datei muss "
     "\ade-en.txt\a hei\xDF"
     "en und im Ordner \a",
     "\a liegen. ", "Auf diesem Rechner ist bereits eine Wortliste installiert: \a",
     "\a. Sie l\xE4sst sich in den \aEinstellungen\a mit \aW\xF6rterbuch hinzuf\xFCgen\a w\xE4hlen "
     "oder als de-en.txt in den obigen Ordner kopieren. ",
     "Ausf\xFChrliche Informationen enth\xE4lt die Datei \aLiesMich.txt\a.",
     "\aACHTUNG!\a Die W\xF6rterbuchdatei \a",
     "\a kann nicht gelesen werden. Legen Sie sie zur\xFC"
     "ck oder w\xE4hlen Sie in den "
     "\aEinstellungen\a mit \aW\xF6rterbuch hinzuf\xFCgen\a eine andere. "},
};

}  // namespace

const char* AboutLine(std::size_t line) {
    return kAboutLines[line];
}

// `paragraph` must be a real paragraph: Count would index one past the end of kParagraphs.
// `languageBit` may carry other flags as well, since the test masks them out.
const char* SelectHelpText(HelpParagraph paragraph, std::uint32_t languageBit, bool desktop) {
    const bool searching =
        paragraph == HelpParagraph::SearchHelp || paragraph == HelpParagraph::ResultListHelp;
    // The desktop table has rows for the two search paragraphs alone, so its index is not the enum
    // value. SearchHelp (1) reads desktop row 0 but handheld row 1; ResultListHelp (2) reads
    // desktop row 1 but handheld row 2. Introduction takes row 0 of kParagraphs in both layouts.
    const HelpTextPair& pair =
        desktop && searching
            ? kDesktopSearchParagraphs[paragraph == HelpParagraph::SearchHelp ? 0 : 1]
            : kParagraphs[static_cast<std::size_t>(paragraph)];
    return (languageBit & kGermanUi) != 0 ? pair.german : pair.english;
}

// Gives the whole set of pieces in one language, so a note built from one result cannot mix
// English and German.
const DownloadNoteTexts& SelectDownloadNote(std::uint32_t languageBit) {
    return kDownloadNote[(languageBit & kGermanUi) != 0 ? 1 : 0];
}

}  // namespace wf
