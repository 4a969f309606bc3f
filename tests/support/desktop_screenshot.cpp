#include "tests/support/desktop_screenshot.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include <cstdlib>

extern char** environ;

namespace wf::test {

namespace {

bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string rest = path != nullptr ? path : "";
    while (!rest.empty()) {
        const auto colon = rest.find(':');
        const std::string dir = rest.substr(0, colon);
        if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0) {
            return true;
        }
        rest = colon == std::string::npos ? "" : rest.substr(colon + 1);
    }
    return false;
}

}  // namespace

std::string FirstMissingProgram(std::initializer_list<const char*> programs) {
    for (const char* program : programs) {
        if (!OnPath(program)) {
            return program;
        }
    }
    return {};
}

int RunInForeground(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        return -1;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int RunScriptUnderXvfb(const std::string& script, const std::vector<std::string>& args) {
    std::vector<std::string> command{"xvfb-run", "-a", "-s", "-screen 0 800x800x24", "sh", script};
    command.insert(command.end(), args.begin(), args.end());
    return RunInForeground(std::move(command));
}

bool LoadScreenshot(const std::filesystem::path& png, Screenshot* shot) {
    int channels = 0;
    unsigned char* data = stbi_load(png.c_str(), &shot->width, &shot->height, &channels, 3);
    if (data == nullptr) {
        return false;
    }
    shot->rgb.assign(data, data + static_cast<std::size_t>(shot->width) * shot->height * 3);
    stbi_image_free(data);
    return true;
}

}  // namespace wf::test
