#include "shell/program_file.h"

#include "core/shared_buffers.h"
#include "platform/shell/shell_open.h"
#include "settings/program_paths.h"

namespace wf {

int OpenProgramFile(HWND /*window*/, const char16_t* name) {
    // FileExists leaves the full path in WideScratch.
    if (name == nullptr || !FileExists(name, true)) {
        return kProgramFileMissing;
    }
    return ShellOpenFile(WideScratch.data());
}

}  // namespace wf
