#include "shell/settings_dialog_add.h"

#include <array>

#include "platform/dialogs/dialog_items.h"
#include "platform/dialogs/file_dialog.h"
#include "resources/dialog_ids.h"
#include "settings/program_paths.h"
#include "settings/settings_edit.h"
#include "shell/settings_dialog_fields.h"
#include "shell/settings_dialog_tabs.h"
#include "shell/texts/interface_texts.h"

namespace wf {

void AddDictionaryFile(HWND dialog, std::int32_t entryBeforeAdd) {
    std::array<char16_t, kMaxFileDialogPath> path{};
    OPENFILENAME chooser;
    chooser.hwndOwner = dialog;
    chooser.lpstrFilter = SelectFilter(FilterId::Dictionary);
    chooser.lpstrFile = path.data();
    chooser.nMaxFile = static_cast<std::uint32_t>(path.size());
    chooser.lpstrInitialDir = DictionaryBrowseFolder();
    chooser.lpstrTitle = SelectText(TextId::AddDictionary);
    chooser.flags = OFN_FILEMUSTEXIST;
    const bool chosen = GetOpenFileName(&chooser);

    SettingsFields& fields = SettingsDialogFields;
    ReadSettingsFields(dialog, fields);
    FinishAddDictionary(fields, chosen ? path.data() : nullptr, entryBeforeAdd);
    if (!chosen) {
        return;
    }
    ShowSettingsList(dialog, fields);
    SetDlgItemText(dialog, kSettingsNameFieldId, fields.name.data());
    ShowSettingsDetails(dialog, fields);
    ShowListLayout(dialog);
}

}  // namespace wf
