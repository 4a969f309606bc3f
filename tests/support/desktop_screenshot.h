// Running a program in a real desktop window under Xvfb and reading the
// screenshot it leaves.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

namespace wf::test {

// The first of `programs` that is not on PATH, or empty when all are.
std::string FirstMissingProgram(std::initializer_list<const char*> programs);

// Runs `args` (the program first, found on PATH) with this process's
// output and environment; its exit status, or -1.
int RunInForeground(std::vector<std::string> args);

// Runs the shell script with `args` under xvfb-run on an 800x800 24-bit
// screen; its exit status, or -1.
int RunScriptUnderXvfb(const std::string& script, const std::vector<std::string>& args);

// An RGB picture of the screen.
struct Screenshot {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;

    const unsigned char* At(int x, int y) const {
        return &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
    }
    bool Is(int x, int y, int r, int g, int b) const {
        const unsigned char* p = At(x, y);
        return p[0] == r && p[1] == g && p[2] == b;
    }
    int Luma(int x, int y) const {
        const unsigned char* p = At(x, y);
        return (p[0] * 3 + p[1] * 6 + p[2]) / 10;
    }
    bool Dark(int x, int y) const { return Luma(x, y) < 80; }
};

// Reads a PNG file; false when it cannot be read.
bool LoadScreenshot(const std::filesystem::path& png, Screenshot* shot);

}  // namespace wf::test
