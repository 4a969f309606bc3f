// Every text the user sees, in English and German.
//
// A text is a pair: the English text in slot 0, the German one in slot 1.
// The slot is GermanUi, bit 0 of ProfileFlags, read at the moment the text
// is fetched, so switching the language affects every text built afterwards.
// Texts ending in a blank ("About ", "Version ", "Help for ") are prefixes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/search_options.h"

namespace wf {

// The program name: the window class, the window title, the key by which a
// second start finds the first, and the name in page titles and help texts.
// ASCII, so that each byte is one unit of the wide text.
inline constexpr char kProgramName[] = "Wordferret";
inline constexpr int kProgramNameLength = static_cast<int>(sizeof(kProgramName)) - 1;

struct TextPair {
    const char16_t* english;
    const char16_t* german;
};

enum class TextId : std::uint16_t {
    // Menu and menu bar
    File,
    Search,
    Cancel,
    SearchOrCancel,
    Help,
    AboutPrefix,
    GettingStarted,
    Settings,
    Scratchpad,
    Create,
    Show,
    ClearScratchpadMenu,
    DeleteScratchpadMenu,
    Export,
    Html,
    Csv,
    Exit,
    // Search dialog, edit-control menu and search status
    EnterSearchExpression,
    CaseSensitive,
    BeginningOfWord,
    EndOfWord,
    BeginningOfLine,
    MaximumNumberOfHits,
    Cut,
    Copy,
    Paste,
    ClearEditMenu,
    InvalidSearchExpression,
    SearchingStatus,
    SearchEndedStatus,
    SearchCancelledStatus,
    SearchStoppedListFullStatus,
    TolerantSearchOffer,
    DictionaryNotFound,
    // Settings dialog
    Dictionaries,
    DictionaryDetails,
    SearchDialog,
    SearchResult,
    Others,
    Add,
    AddDictionary,
    DeleteDictionary,
    NameLabel,
    FileLabel,
    TitleLabel,
    TypeLabel,
    DirectionLabel,
    IndentTargetLanguage,
    TargetLanguageInItalics,
    ToggleBackgroundColor,
    ReverseOutput,
    OpenSearchDialogAtStartup,
    FontSizeLabel,
    ProgramLanguageLabel,
    SettingsSaveError,
    // Scratchpad
    AppendToScratchpad,
    ClearScratchpad,
    DeleteScratchpad,
    ConfirmClearScratchpad,
    ConfirmDeleteScratchpad,
    // About and help
    Ok,
    VersionPrefix,
    HelpForPrefix,
    ReferToReadMe,
    ReadMeFileName,
    // Titles of the export dialogs
    ExportAsHtml,
    ExportAsCsv,
    // Export and scratchpad: a write that failed
    FileWriteError,
    // Settings dialog, when the file cannot be written back whole
    SettingsFileTooLarge,
    // Why a settings save wrote nothing, after the save error text
    SettingsFileReadOnly,
    SettingsFileLocked,
    SettingsLineUnreadable,  // a prefix: the line number follows
    SettingsEntryRemoved,
    NoSettingsFolder,
    NotRegularFile,
    // Failures the window reports on the status line
    ExportOpenError,
    ExportOntoOwnFile,
    ReadMeOpenError,
    ScratchpadCreateError,
    ScratchpadAppendUndone,
    // The desktop layout's search bar
    SearchAsYouType,
    AllowedErrorsLabel,

    Count
};

inline constexpr std::size_t kTextCount = static_cast<std::size_t>(TextId::Count);

// File-type filters for the open and save dialogs: each slot is a list of
// description, NUL, pattern, NUL, ..., ended by a double NUL.
enum class FilterId : std::uint8_t { Html, Csv, Dictionary, Count };

inline constexpr std::size_t kFilterCount = static_cast<std::size_t>(FilterId::Count);

const TextPair& TextPairOf(TextId id);
const TextPair& FilterPairOf(FilterId id);

// The slot of `pair` for the language bit (0 English, 1 German).
const char16_t* SelectText(const TextPair& pair, std::uint32_t languageBit);
// The slot of `pair` for the current interface language.
const char16_t* SelectText(const TextPair& pair);
const char16_t* SelectText(TextId id);
const char16_t* SelectFilter(FilterId id);

// Lists that do not depend on the language, indexed by a selector's choice.
inline constexpr std::array<const char16_t*, 2> kDictionaryTypeNames = {u"Vark", u"LingoPad"};
// Indexed by kDirectionBothSides, kDirectionSourceSide, kDirectionTargetSide.
inline constexpr std::array<const char16_t*, kDirectionCount> kSearchDirectionNames = {u"<>", u">>",
                                                                                       u"<<"};
inline constexpr std::array<const char16_t*, 2> kDictionaryEncodingNames = {u"UTF-8",
                                                                            u"ISO-8859-1"};
inline constexpr std::array<const char16_t*, 2> kInterfaceLanguageNames = {u"English", u"Deutsch"};

}  // namespace wf
