/*
 * Lets the user pick a dictionary file and turns the choice into a new entry of the open settings
 * dialog. The chooser runs first; then the controls are read into the shared SettingsDialogFields
 * record, FinishAddDictionary changes that record, and the result is shown from it.
 */
#include "shell/settings_dialog_add.h"

#include <array>
#include <string>
#include <string_view>

#include "platform/dialogs/dialog_items.h"
#include "platform/dialogs/file_dialog.h"
#include "resources/dialog_ids.h"
#include "settings/program_paths.h"
#include "settings/settings_edit.h"
#include "shell/settings_dialog_fields.h"
#include "shell/settings_dialog_tabs.h"
#include "texts/interface_texts.h"

namespace wf {

namespace {

// The 1-based index of the "*.*" entry of a filter list, else 1.
std::uint32_t AllFilesFilterIndex(const char16_t* filter) {
    // The filter is a run of name and pattern pairs, each string ending in a zero, with an empty
    // name closing the list. For "Lists", "*.tdb", "All", "*.*" the second pair matches and the
    // answer is 2.
    std::uint32_t index = 1;
    for (const char16_t* entry = filter; entry[0] != 0; ++index) {
        const char16_t* pattern = entry + std::char_traits<char16_t>::length(entry) + 1;
        if (std::u16string_view(pattern) == u"*.*") {
            return index;
        }
        entry = pattern + std::char_traits<char16_t>::length(pattern) + 1;
    }
    return 1;
}

}  // namespace

void AddDictionaryFile(HWND dialog, std::int32_t entryBeforeAdd) {
    std::array<char16_t, kMaxFileDialogPath> path{};
    OPENFILENAME chooser;
    chooser.hwndOwner = dialog;
    chooser.lpstrFilter = SelectFilter(FilterId::Dictionary);
    chooser.lpstrFile = path.data();
    chooser.nMaxFile = static_cast<std::uint32_t>(path.size());
    chooser.lpstrInitialDir = DictionaryBrowseFolder();
    if (const char16_t* offered = OfferedSystemWordList()) {
        // The system's list has no extension: show every file, the list
        // named already, so that OK alone takes it.
        for (std::size_t i = 0; offered[i] != 0 && i + 1 < path.size(); ++i) {
            // Copying stops one unit short of the buffer, so the zero it was filled with still
            // ends a list name that is too long.
            path[i] = offered[i];
        }
        chooser.nFilterIndex = AllFilesFilterIndex(chooser.lpstrFilter);
    }
    chooser.lpstrTitle = SelectText(TextId::AddDictionary);
    chooser.flags = OFN_FILEMUSTEXIST;
    const bool chosen = GetOpenFileName(&chooser);

    SettingsFields& fields = SettingsDialogFields;
    ReadSettingsFields(dialog, fields);
    // A cancelled chooser comes through here too, with a null path, so that entryBeforeAdd goes
    // back into edit.
    FinishAddDictionary(fields, chosen ? path.data() : nullptr, entryBeforeAdd);
    if (!chosen) {
        return;
    }
    ShowSettingsList(dialog, fields);
    SetDlgItemText(dialog, kSettingsNameFieldId, fields.name.data());
    ShowSettingsDetails(dialog, fields);
    // Comes after the list is filled, because the layout depends on the list box's count.
    ShowListLayout(dialog);
}

}  // namespace wf
