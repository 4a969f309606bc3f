/*
 * Finds programs on PATH, runs one to its end, and measures pictures held as packed RGB bytes.
 * LoadScreenshot fills a Screenshot, and the pixel functions then walk it by coordinates or in
 * steps of three bytes. They rely on rgb holding width * height * 3 bytes and check no
 * coordinates, so a rectangle passed in must lie inside the picture.
 */
#include "tests/support/desktop_screenshot.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include <algorithm>
#include <cstdlib>

extern char** environ;

namespace wf::test {

namespace {

// Tries each folder of PATH in turn. Empty entries are skipped, and an unset PATH finds nothing.
bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string rest = path != nullptr ? path : "";
    while (!rest.empty()) {
        const auto colon = rest.find(':');
        const std::string dir = rest.substr(0, colon);
        if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0) {
            return true;
        }
        // The last entry has no colon and must empty the rest: npos + 1 wraps to 0, which would
        // return the same text again and never end the loop.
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

// The argument vector points into the strings of `args`, which is taken by value so that they are
// writable and live until the program has started.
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
    // A program ended by a signal gives -1, the same as one that could not be started.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool LoadScreenshot(const std::filesystem::path& png, Screenshot* shot) {
    int channels = 0;
    // The final 3 makes stb_image deliver RGB whatever the file stores; `channels` only receives
    // the file's own count.
    unsigned char* data = stbi_load(png.c_str(), &shot->width, &shot->height, &channels, 3);
    if (data == nullptr) {
        return false;
    }
    shot->rgb.assign(data, data + static_cast<std::size_t>(shot->width) * shot->height * 3);
    stbi_image_free(data);
    return true;
}

long PixelsOfColour(const Screenshot& shot, const int (&rgb)[3]) {
    long count = 0;
    for (int y = 0; y < shot.height; ++y) {
        for (int x = 0; x < shot.width; ++x) {
            count += shot.Is(x, y, rgb[0], rgb[1], rgb[2]) ? 1 : 0;
        }
    }
    return count;
}

// Right and bottom are excluded: left 10 and right 12 cover columns 10 and 11.
long DarkPixels(const Screenshot& shot, int left, int top, int right, int bottom) {
    long dark = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            dark += shot.Dark(x, y) ? 1 : 0;
        }
    }
    return dark;
}

long DifferingPixels(const Screenshot& a, const Screenshot& b) {
    if (a.width != b.width || a.height != b.height) {
        return -1;
    }
    long count = 0;
    for (std::size_t i = 0; i < a.rgb.size(); i += 3) {
        // A pixel counts once, however many of its three channels differ.
        count += std::equal(&a.rgb[i], &a.rgb[i] + 3, &b.rgb[i]) ? 0 : 1;
    }
    return count;
}

PixelBox DifferenceBox(const Screenshot& a, const Screenshot& b) {
    PixelBox box;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            const unsigned char* p = a.At(x, y);
            if (!b.Is(x, y, p[0], p[1], p[2])) {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                // One past the pixel, so that right - left is the width. A single difference at
                // (5, 9) gives the box 5, 9, 6, 10; with no difference the starting values stay
                // and Empty() is true.
                box.right = std::max(box.right, x + 1);
                box.bottom = std::max(box.bottom, y + 1);
            }
        }
    }
    return box;
}

}  // namespace wf::test
