/*
 * Prepares the settings dialog's fields for a newly chosen file, with the type taken from its
 * extension. The entry then lives in the fields and the working profile until StoreProfileBlock
 * writes it into the image.
 */
#include "settings/new_dictionary.h"

#include <array>

#include "core/search_options.h"
#include "platform/text/case_mapping.h"
#include "platform/text/utf_conversion.h"
#include "settings/settings_image.h"

namespace wf {

namespace {

constexpr char16_t kLingoPadExtension[] = u".TDB";
constexpr std::size_t kExtensionUnits = 4;

}  // namespace

bool IsLingoPadFileName(const char16_t* path) {
    const std::size_t length = WideLength(path);
    // With a shorter path the subtraction below would wrap round. For "a.tdb" the length is 5, and
    // the copy starts at index 1.
    if (length < kExtensionUnits) {
        return false;
    }
    std::array<char16_t, kExtensionUnits> ending{};
    for (std::size_t i = 0; i < kExtensionUnits; ++i) {
        ending[i] = path[length - kExtensionUnits + i];
    }
    UpperCaseText(ending.data(), ending.size());
    return std::u16string_view(ending.data(), ending.size()) == kLingoPadExtension;
}

void FillNewDictionaryFields(SettingsFields& fields, const char16_t* path) {
    const char16_t* fileName = path + (LastSeparatorIndex(path) + 1);
    SetFieldText(fields.file, path);
    SetFieldText(fields.name, fileName);
    fields.title[0] = 0;
    // Inserting at the front shifts the stored entries by one, so list entry 1 is now block 0 of
    // the image. StoreProfileBlock takes that one off again on a Select while EditIndex is
    // kEditPendingNew.
    fields.dictionaries.insert(fields.dictionaries.begin(), std::u16string(fileName));
    fields.listSelection = 0;
    fields.type = IsLingoPadFileName(path) ? 1 : 0;
    SetProfileFields(fields, ProfileFlags & ~(kReverseOutput | kIso8859Dictionary),
                     kDefaultOptions);
    SetFieldText(fields.fontSize, u"12");
    SetFieldText(fields.maxHits, u"99");
    // The store writes the path from the working profile, not from the File field.
    SetFieldText(WorkingProfile.dataBase, path);
    EditIndex = kEditPendingNew;
}

}  // namespace wf
