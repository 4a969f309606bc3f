#include "settings/settings_state.h"

#include "platform/system/state_reset.h"
#include "settings/program_paths.h"

namespace wf {

SettingsState ProgramSettings{};

namespace {

void ResetSettingsState() {
    RestoreDefaults(ProgramSettings);
    SetSystemWordListForTests(nullptr, nullptr);
}

[[maybe_unused]] const bool kSettingsStateRegistered =
    RegisterStateReset(StateLayer::Settings, ResetSettingsState);

}  // namespace

}  // namespace wf
