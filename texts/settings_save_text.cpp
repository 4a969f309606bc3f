#include "texts/settings_save_text.h"

#include "settings/settings_save.h"
#include "texts/interface_texts.h"

namespace wf {

const char16_t* SettingsSaveErrorText(int error) {
    return SelectText(error == kSaveImageTooLarge ? TextId::SettingsFileTooLarge
                                                  : TextId::SettingsSaveError);
}

}  // namespace wf
