// Running a program in the foreground, and reading and measuring the
// screenshots a desktop test leaves.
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

// The blue of a dialog's caption strip, a pressed menu button and a
// selected entry.
inline constexpr int kCaptionBlue[] = {0, 70, 160};

// How many pixels of the screenshot have the colour.
long PixelsOfColour(const Screenshot& shot, const int (&rgb)[3]);

// Dark pixels in the rectangle from (left, top) to before (right, bottom).
long DarkPixels(const Screenshot& shot, int left, int top, int right, int bottom);

// How many pixels differ between two screenshots; -1 when their sizes do.
long DifferingPixels(const Screenshot& a, const Screenshot& b);

// The bounding box of the pixels in which two screenshots of one size differ.
struct PixelBox {
    int left = 1 << 30;
    int top = 1 << 30;
    int right = -1;
    int bottom = -1;
    bool Empty() const { return right < left; }
};
PixelBox DifferenceBox(const Screenshot& a, const Screenshot& b);

}  // namespace wf::test
