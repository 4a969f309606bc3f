// The settings dialog's fields as a plain record.
//
// Editing and saving work on this record, never on controls: the dialog
// fills it from its controls and shows it in them, and wordferret-search's
// dictionary commands fill it as the dialog would show it. The parser fills
// the dictionary list and the Name field through DictionaryListSink.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "settings/dictionary_list_sink.h"
#include "settings/program_paths.h"

namespace wf {

inline constexpr std::size_t kFieldTextUnits =
    1024;  // what a field is read as, terminator included
using FieldText = std::array<char16_t, kFieldTextUnits>;

inline constexpr int kNoChoice = -1;  // a selector or list with nothing selected

struct SettingsFields : DictionaryListSink {
    // Dictionary details
    FieldText name{};
    FieldText title{};         // the start message
    PathBuffer file{};         // shown only: the dictionary path is the working profile's
    int type = kNoChoice;      // 0 Vark, 1 LingoPad
    int encoding = kNoChoice;  // 0 UTF-8, 1 ISO-8859-1
    // Search dialog
    int direction = kNoChoice;  // a SearchDirection
    bool caseSensitive = false;
    bool lineBegin = false;
    bool wordBegin = false;
    bool wordEnd = false;
    FieldText maxHits{};
    // Search result
    bool toggleBackground = false;
    bool targetItalics = false;
    bool indentTarget = false;
    FieldText fontSize{};
    // Others
    int language = kNoChoice;  // 0 English, 1 Deutsch
    bool openDialog = false;
    bool reverseOutput = false;
    // The dictionary list; the dictionary selector holds the same entries.
    std::vector<std::u16string> dictionaries;
    int listSelection = kNoChoice;

    void AppendDictionaryName(std::u16string_view entry) override;
    void SetNameField(std::u16string_view text) override;
    void SelectDictionary(int index) override;
};

// Copies a zero-terminated text into a field, cut to the field's size.
template <std::size_t N>
void SetFieldText(std::array<char16_t, N>& field, std::u16string_view text) {
    const std::size_t length = text.size() < N ? text.size() : N - 1;
    text.copy(field.data(), length);
    field[length] = 0;
}

// The value a font-size field stands for: its number when it lies in 8 to
// 16, else 12. The dialog puts it back into the field as the user types.
std::int32_t FontSizeFieldValue(const char16_t* text);
// The value a maximum-hits field stands for: no number 99, clamped to 1-9999.
std::int32_t MaxHitsFieldValue(const char16_t* text);

// Sets the encoding, direction and language choices and the check boxes
// from a ProfileFlags value and an options word.
void SetProfileFields(SettingsFields& fields, std::uint32_t flags, std::uint32_t options);

// Shows WorkingProfile in the fields (all but Name), as the dialog's field
// rules leave them: a font size outside 8-16 shows as 12.
void ShowWorkingProfile(SettingsFields& fields);

}  // namespace wf
