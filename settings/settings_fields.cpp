/*
 * Translates the values of a settings block into what the dialog's fields show. Names arrive
 * through the three sink methods, while ShowWorkingProfile copies the rest out of WorkingProfile.
 * Numbers pass through their field's rule on the way, so a number shown is one that the same rule
 * reads back unchanged.
 */
#include "settings/settings_fields.h"

#include "core/search_options.h"
#include "platform/text/formatting.h"
#include "platform/text/number_reading.h"
#include "settings/dictionary_profile.h"
#include "settings/settings_image.h"

namespace wf {

void SettingsFields::AppendDictionaryName(std::u16string_view entry) {
    dictionaries.emplace_back(entry);
}

void SettingsFields::SetNameField(std::u16string_view text) {
    SetFieldText(name, text);
}

void SettingsFields::SelectDictionary(int index) {
    listSelection = index;
}

std::int32_t FontSizeFieldValue(const char16_t* text) {
    std::int32_t value = 0;
    // Out of range means the default here, not the nearest limit: "20" gives 12. MaxHitsFieldValue
    // clamps instead, so "0" gives 1 and "20000" gives 9999.
    if (!ReadDecimal(text, &value) || value < kMinFontSize || value > kMaxFontSize) {
        return kBlockFontSize;
    }
    return value;
}

std::int32_t MaxHitsFieldValue(const char16_t* text) {
    std::int32_t value = 0;
    if (!ReadDecimal(text, &value)) {
        return kDefaultMaxHits;
    }
    return value < kMinMaxHits ? kMinMaxHits : value > kMaxMaxHits ? kMaxMaxHits : value;
}

// The type choice is left alone; ShowWorkingProfile sets it from the same flags word.
void SetProfileFields(SettingsFields& fields, std::uint32_t flags, std::uint32_t options) {
    fields.encoding = (flags & kIso8859Dictionary) != 0 ? 1 : 0;
    fields.direction = static_cast<int>(options & kSearchDirectionMask);
    fields.language = (flags & kGermanUi) != 0 ? 1 : 0;
    fields.reverseOutput = (flags & kReverseOutput) != 0;
    fields.openDialog = (options & kOpenDialog) != 0;
    fields.caseSensitive = (options & kCaseSensitive) != 0;
    fields.lineBegin = (options & kLineBegin) != 0;
    fields.wordBegin = (options & kWordBegin) != 0;
    fields.wordEnd = (options & kWordEnd) != 0;
    fields.toggleBackground = (options & kToggleBackground) != 0;
    fields.targetItalics = (options & kTargetItalics) != 0;
    fields.indentTarget = (options & kIndentTarget) != 0;
}

namespace {

// Writes the number, then what the field's rule makes of it.
void ShowNumberField(FieldText& field, std::int32_t value,
                     std::int32_t (*fieldRule)(const char16_t*)) {
    FormatWide(field.data(), field.size(), u"%d", value);
    // The rule reads the text just written before the field is overwritten. A reset font size of
    // -12 is first written as "-12", lies outside 8 to 16 and ends as "12".
    FormatWide(field.data(), field.size(), u"%d", fieldRule(field.data()));
}

}  // namespace

void ShowWorkingProfile(SettingsFields& fields) {
    const DictionaryProfile& profile = WorkingProfile;
    fields.type = (profile.switchLanguage & kLingoPadDictionary) != 0 ? 1 : 0;
    SetProfileFields(fields, profile.switchLanguage, profile.options);
    ShowNumberField(fields.fontSize, profile.fontSize, FontSizeFieldValue);
    ShowNumberField(fields.maxHits, profile.maxHits, MaxHitsFieldValue);
    SetFieldText(fields.file, profile.dataBase.data());
    SetFieldText(fields.title, profile.startMessage.data());
}

}  // namespace wf
