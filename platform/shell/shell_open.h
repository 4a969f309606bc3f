// The shell's "open" verb: hands a file to the desktop's opener.
//
// The opener (xdg-open) is started with an argument vector, never through a
// shell, so nothing in a file name is ever read as a command. A name that
// starts with "-" is passed as "./-..." so that it cannot pass for an
// option. The call waits for the opener for up to a second: one that ends
// with a failure status in that time did not open the file.
#pragma once

namespace wf {

// 1 when the opener was started and did not fail at once, 0 otherwise (also
// when it is missing).
int ShellOpenFile(const char16_t* path);

// Tests point this at a stand-in program; null restores "xdg-open".
void SetShellOpenProgramForTests(const char* program);

}  // namespace wf
