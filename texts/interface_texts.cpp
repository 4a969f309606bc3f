/*
 * Keeps the interface texts and file filters in two constant tables and picks the English or
 * German slot on request. A handle is turned into a pair by plain indexing, then the pair into a
 * pointer by the language bit; the overloads without a language argument take that bit from
 * ProfileFlags. The returned pointers refer to literals, so they stay valid for the whole run and
 * belong to nobody. Because the handle is the index, the text table's order is checked while
 * compiling.
 */
#include "texts/interface_texts.h"

#include "core/search_options.h"

namespace wf {

namespace {

// One row of the text table. The handle is stored beside its texts purely for
// EntriesInHandleOrder; lookups go by position and never compare it.
struct TextEntry {
    TextId id;
    // Both slots need a text, because SelectText returns the chosen pointer as it is. Where a text
    // is a format, the two languages must have the same conversions in the same order: the
    // counting status texts receive the hits first and the lines second. Prefix texts need their
    // closing blank in both languages, since a number or name is put directly behind them.
    TextPair pair;
};

// Listed with their handles so that the order is checked at compile time.
constexpr std::array<TextEntry, kTextCount> kTextEntries{{
    {TextId::File, {u"File", u"Datei"}},
    {TextId::Search, {u"Search", u"Suchen"}},
    {TextId::Cancel, {u"Cancel", u"Abbrechen"}},
    {TextId::SearchOrCancel, {u"Search/Cancel", u"Suchen/Abbrechen"}},
    {TextId::Help, {u"Help", u"Hilfe"}},
    {TextId::AboutPrefix, {u"About ", u"\u00DCber "}},
    {TextId::GettingStarted, {u"Getting Started", u"Kurzanleitung"}},
    {TextId::Settings, {u"Settings", u"Einstellungen"}},
    {TextId::Scratchpad, {u"Scratchpad", u"Notizzettel"}},
    {TextId::Create, {u"Create", u"Anlegen"}},
    {TextId::Show, {u"Show", u"Anzeigen"}},
    {TextId::ClearScratchpadMenu, {u"Clear", u"Leeren"}},
    {TextId::DeleteScratchpadMenu, {u"Delete", u"L\u00F6schen"}},
    {TextId::Export, {u"Export", u"Export"}},
    {TextId::Html, {u"HTML", u"HTML"}},
    {TextId::Csv, {u"CSV", u"CSV"}},
    {TextId::Exit, {u"Exit", u"Beenden"}},

    {TextId::EnterSearchExpression, {u"Enter Search Expression", u"Suchbegriff eingeben"}},
    {TextId::CaseSensitive, {u"Case Sensitive", u"Gro\u00DF-/Kleinschreibung"}},
    {TextId::BeginningOfWord, {u"Beginning of Word", u"Wortanfang"}},
    {TextId::EndOfWord, {u"End of Word", u"Wortende"}},
    {TextId::BeginningOfLine, {u"Beginning of Line", u"Zeilenanfang"}},
    {TextId::MaximumNumberOfHits, {u"Maximum Number of Hits:", u"Max. Anzahl von Treffern:"}},
    {TextId::Cut, {u"Cut", u"Ausschneiden"}},
    {TextId::Copy, {u"Copy", u"Kopieren"}},
    {TextId::Paste, {u"Paste", u"Einf\u00FCgen"}},
    {TextId::ClearEditMenu, {u"Clear", u"L\u00F6schen"}},
    {TextId::InvalidSearchExpression,
     {u"Error: Invalid search expression", u"Fehler: Kein Suchbegriff eingegeben"}},
    {TextId::SearchingStatus,
     {u"Searching: %d hits of %d", u"Suche l\u00E4uft: %d Treffer von %d"}},
    {TextId::SearchEndedStatus,
     {u"Search ended: %d hits of %d", u"Suche beendet: %d Treffer von %d"}},
    {TextId::SearchCancelledStatus,
     {u"Search cancelled: %d hits of %d", u"Suche abgebrochen: %d Treffer von %d"}},
    {TextId::SearchStoppedListFullStatus,
     {u"Search stopped, the list is full: %d hits of %d",
      u"Suche beendet, die Liste ist voll: %d Treffer von %d"}},
    {TextId::TolerantSearchOffer,
     {u"No hits. Press F3 to search with 1 error", u"Keine Treffer. F3 sucht mit 1 Fehler"}},
    {TextId::DictionaryNotFound,
     {u"Error: Cannot find dictionary file", u"Fehler: W\u00F6rterbuchdatei nicht gefunden"}},

    {TextId::Dictionaries, {u"Dictionaries", u"W\u00F6rterb\u00FCcher"}},
    {TextId::DictionaryDetails, {u"Dictionary Details", u"W\u00F6rterbuch Details"}},
    {TextId::SearchDialog, {u"Search Dialog", u"Suchdialog"}},
    {TextId::SearchResult, {u"Search Result", u"Suchergebnis"}},
    {TextId::Others, {u"Others", u"Sonstiges"}},
    {TextId::Add, {u"Add", u"Hinzuf\u00FCgen"}},
    {TextId::AddDictionary, {u"Add Dictionary", u"W\u00F6rterbuch hinzuf\u00FCgen"}},
    {TextId::DeleteDictionary, {u"Delete", u"Entfernen"}},
    {TextId::NameLabel, {u"Name:", u"Name:"}},
    {TextId::FileLabel, {u"File:", u"Datei:"}},
    {TextId::TitleLabel, {u"Title:", u"Titel:"}},
    {TextId::TypeLabel, {u"Type:", u"Typ:"}},
    {TextId::DirectionLabel, {u"Direction:", u"Richtung:"}},
    {TextId::IndentTargetLanguage, {u"Indent Target Language", u"Zielsprache einr\u00FCcken"}},
    {TextId::TargetLanguageInItalics,
     {u"Target Language in Italics", u"Zielsprache in Kursivschrift"}},
    {TextId::ToggleBackgroundColor, {u"Toggle Background Color", u"Hintergrund alternierend"}},
    {TextId::ReverseOutput, {u"Reverse Output in Result List", u"Suchergebnis umgekehrt anzeigen"}},
    {TextId::OpenSearchDialogAtStartup,
     {u"Open Search Dialog at Startup", u"Suchdialog automatisch \u00F6ffnen"}},
    {TextId::FontSizeLabel, {u"Font Size:", u"Schriftgr\u00F6\u00DFe:"}},
    {TextId::ProgramLanguageLabel, {u"Program Language:", u"Programmsprache:"}},
    {TextId::SettingsSaveError,
     {u"Error while saving the settings", u"Fehler beim Speichern der Einstellungen"}},

    {TextId::AppendToScratchpad, {u"Append to Scratchpad", u"Auf Notizzettel schreiben"}},
    {TextId::ClearScratchpad, {u"Clear Scratchpad", u"Notizzettel leeren"}},
    {TextId::DeleteScratchpad, {u"Delete Scratchpad", u"Notizzettel l\u00F6schen"}},
    {TextId::ConfirmClearScratchpad,
     {u"The scratchpad content will be cleared. Continue?",
      u"M\u00F6chten Sie den Inhalt des Notizzettels wirklich l\u00F6schen?"}},
    {TextId::ConfirmDeleteScratchpad,
     {u"The scratchpad file will be deleted. Continue?",
      u"M\u00F6chten Sie die Notizzetteldatei wirklich l\u00F6schen?"}},

    {TextId::Ok, {u"OK", u"OK"}},
    {TextId::VersionPrefix, {u"Version ", u"Version "}},
    {TextId::HelpForPrefix, {u"Help for ", u"Hilfe zu "}},
    {TextId::ReferToReadMe,
     {u"Refer to ReadMe File for Help!", u"Bitte Datei LiesMich.txt lesen!"}},
    {TextId::ReadMeFileName, {u"ReadMe.txt", u"LiesMich.txt"}},

    {TextId::ExportAsHtml, {u"Export as HTML", u"Export als HTML"}},
    {TextId::ExportAsCsv, {u"Export as CSV", u"Export als CSV"}},

    {TextId::FileWriteError, {u"Error while writing the file", u"Fehler beim Schreiben der Datei"}},
    {TextId::SettingsFileTooLarge,
     {u"The settings file is too large to be edited here",
      u"Die Einstellungsdatei ist zu gro\u00DF, um sie hier zu bearbeiten"}},
    {TextId::SettingsFileReadOnly,
     {u"the file is read-only", u"die Datei ist schreibgesch\u00FCtzt"}},
    {TextId::SettingsFileLocked,
     {u"another program keeps the settings file locked",
      u"ein anderes Programm h\u00E4lt die Einstellungsdatei gesperrt"}},
    {TextId::SettingsLineUnreadable,
     {u"the change would not be read back past the unreadable line ",
      u"die \u00C4nderung w\u00E4re hinter der unlesbaren Zeile nicht lesbar: Zeile "}},
    {TextId::SettingsEntryRemoved,
     {u"another program removed the dictionary entry that was changed",
      u"ein anderes Programm hat den ge\u00E4nderten W\u00F6rterbucheintrag entfernt"}},
    {TextId::NoSettingsFolder,
     {u"there is no folder for the settings file (HOME is not set)",
      u"es gibt keinen Ordner f\u00FCr die Einstellungsdatei (HOME ist nicht gesetzt)"}},
    {TextId::NotRegularFile, {u"not a regular file", u"keine gew\u00F6hnliche Datei"}},
    {TextId::ExportOpenError,
     {u"The export file cannot be written", u"Die Exportdatei kann nicht geschrieben werden"}},
    {TextId::ExportOntoOwnFile,
     {u"The export would overwrite the dictionary, the settings or the scratchpad",
      u"Der Export w\u00FCrde das W\u00F6rterbuch, die Einstellungen oder den Notizzettel "
      u"\u00FCberschreiben"}},
    {TextId::ReadMeOpenError,
     {u"The help file could not be opened", u"Die Hilfedatei konnte nicht ge\u00F6ffnet werden"}},
    {TextId::ScratchpadCreateError,
     {u"The scratchpad could not be created", u"Der Notizzettel konnte nicht angelegt werden"}},
    {TextId::ScratchpadAppendUndone,
     {u"Error while writing the file; the scratchpad is unchanged",
      u"Fehler beim Schreiben der Datei; der Notizzettel ist unver\u00E4ndert"}},

    {TextId::SearchAsYouType, {u"As you type", u"Beim Tippen"}},
    {TextId::AllowedErrorsLabel, {u"Errors", u"Fehler"}},
}};

// Compares each row's handle with its position. If the rows for Search (1) and Cancel (2) changed
// places, the loop would find handle 2 at position 1 and return false. A forgotten row is caught
// too: the array would be filled up at its end with zeroed rows, whose handle 0 does not match
// their position. The wording is not examined, so texts put beside the wrong handle pass.
constexpr bool EntriesInHandleOrder() {
    for (std::size_t i = 0; i < kTextEntries.size(); ++i) {
        if (static_cast<std::size_t>(kTextEntries[i].id) != i) {
            return false;
        }
    }
    return true;
}
// Stops the build when enum and table disagree, which is what lets TextPairOf index without a
// search. A new text therefore needs its TextId and its row at the same place in both lists.
static_assert(EntriesInHandleOrder(), "the text table must list every handle in order");

// The literals end in an implicit NUL, which makes the closing double NUL.
constexpr std::array<TextPair, kFilterCount> kFilterPairs{{
    {u"HTML Documents (*.htm)\0*.htm\0All Files (*.*)\0*.*\0",
     u"HTML-Dokumente (*.htm)\0*.htm\0Alle Dateien (*.*)\0*.*\0"},
    {u"Text CSV (*.csv)\0*.csv\0All Files (*.*)\0*.*\0",
     u"Text CSV (*.csv)\0*.csv\0Alle Dateien (*.*)\0*.*\0"},
    {u"Text Files (*.txt)\0*.txt\0VARK Files (*.vark)\0*.vark\0LingoPad Files (*.tdb)\0*.tdb\0"
     u"All Files (*.*)\0*.*\0",
     u"Textdateien (*.txt)\0*.txt\0VARK-Dateien (*.vark)\0*.vark\0LingoPad-Dateien (*.tdb)\0"
     u"*.tdb\0Alle Dateien (*.*)\0*.*\0"},
}};

}  // namespace

// `id` must be a real handle. TextId::Count equals the table size and would index one past the
// last row.
const TextPair& TextPairOf(TextId id) {
    return kTextEntries[static_cast<std::size_t>(id)].pair;
}

// The filter rows carry no handle, so their order has to be kept equal to FilterId by hand: Html,
// Csv, Dictionary. FilterId::Count is not a valid argument.
const TextPair& FilterPairOf(FilterId id) {
    return kFilterPairs[static_cast<std::size_t>(id)];
}

// The bit is tested with a mask, so a caller may pass the whole flags word, as the overload below
// does. Any value without kGermanUi gives English.
const char16_t* SelectText(const TextPair& pair, std::uint32_t languageBit) {
    return (languageBit & kGermanUi) != 0 ? pair.german : pair.english;
}

// Reads ProfileFlags on each call. A pointer kept from before a language switch still shows the
// old language, so texts on display have to be fetched again.
const char16_t* SelectText(const TextPair& pair) {
    return SelectText(pair, ProfileFlags);
}

const char16_t* SelectText(TextId id) {
    return SelectText(TextPairOf(id));
}

// The result contains NULs, so an ordinary string length ends after the first description. For Csv
// in English the units run "Text CSV (*.csv)", NUL, "*.csv", NUL, "All Files (*.*)", NUL, "*.*",
// NUL, and then the literal's own NUL ends the list. Code that copies a filter must go on to that
// double NUL.
const char16_t* SelectFilter(FilterId id) {
    return SelectText(FilterPairOf(id));
}

}  // namespace wf
