// What the desktop end-to-end tests share around their shell scripts: the
// programs they need, a private runtime folder, running a script on an X
// server of its own and reading the files it leaves.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "tests/support/scoped_environment.h"
#include "tests/support/temp_dir.h"

namespace wf::test {

// The first program the desktop scripts need (the X server, xdotool,
// ImageMagick's import, and `more`) that is not on PATH; empty when all are.
std::string FirstMissingDesktopProgram(std::initializer_list<const char*> more = {});

// Runs the shell script with `args` on an 800x800 24-bit X server of its
// own (WF_DISPLAY_SIZE=WxH in the environment gives another size) (on a display number it holds the
// lock of, so parallel tests never share one); the script's exit status, or -1.
int RunDesktopScript(const std::string& script, const std::vector<std::string>& args);

// A temporary folder that is XDG_RUNTIME_DIR while it lives, so that the
// program's single-instance socket is this test's alone.
class DesktopFolder : public TempDir {
  public:
    DesktopFolder() { environment_.Set("XDG_RUNTIME_DIR", Path().string()); }

  private:
    ScopedEnvironment environment_;
};

// Writes FOLDER/wordferret.ini: one profile on the sample dictionary, with
// `moreKeys` ("Key=value" lines) after its data base and start message.
std::filesystem::path WriteSampleSettings(const std::filesystem::path& folder,
                                          const std::string& moreKeys);

// The file a script left beside its output prefix: OUT.NAME.
std::filesystem::path Beside(const std::filesystem::path& out, const std::string& name);

// The step a script named in OUT.failed when it never showed its effect,
// as a message; empty when none failed.
std::string FailedStep(const std::filesystem::path& out);

// A record of "key value" lines.
std::map<std::string, std::string> ReadRecord(const std::filesystem::path& path);

// The program's window on the X screen, as xdotool's --shell output gives it.
struct WindowArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};
WindowArea ReadWindowArea(const std::filesystem::path& geometry);

}  // namespace wf::test
