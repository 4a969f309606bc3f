// wf-icon-export: writes the application icon (resource 8001) as PNG files
// for the desktop's icon theme, so that the menu shows the window's own
// icon. Run by the build; nothing it writes is checked in.
//
//   wf-icon-export FOLDER NAME SIZE...
// writes FOLDER/SIZExSIZE/apps/NAME.png for each SIZE.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "resources/application_icon.h"

namespace {

bool WriteRgbaPng(const wf::Surface& icon, const std::filesystem::path& path) {
    const int w = icon.Width();
    const int h = icon.Height();
    std::vector<unsigned char> rgba(static_cast<std::size_t>(w) * h * 4);
    std::size_t k = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const wf::Pixel p = icon.At(x, y);
            rgba[k++] = static_cast<unsigned char>(p >> 16);
            rgba[k++] = static_cast<unsigned char>(p >> 8);
            rgba[k++] = static_cast<unsigned char>(p);
            rgba[k++] = static_cast<unsigned char>(p >> 24);
        }
    }
    return stbi_write_png(path.c_str(), w, h, 4, rgba.data(), w * 4) != 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fputs("usage: wf-icon-export FOLDER NAME SIZE...\n", stderr);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const std::string name = argv[2];
    for (int i = 3; i < argc; ++i) {
        char* end = nullptr;
        const long size = std::strtol(argv[i], &end, 10);
        if (end == argv[i] || *end != 0 || size < 16 || size > 1024) {
            std::fprintf(stderr, "wf-icon-export: bad size '%s'\n", argv[i]);
            return 2;
        }
        const std::string side = std::to_string(size);
        const std::filesystem::path apps = folder / (side + "x" + side) / "apps";
        std::error_code error;
        std::filesystem::create_directories(apps, error);
        const std::filesystem::path file = apps / (name + ".png");
        if (error || !WriteRgbaPng(wf::DrawApplicationIcon(static_cast<int>(size)), file)) {
            std::fprintf(stderr, "wf-icon-export: cannot write %s\n", file.c_str());
            return 1;
        }
    }
    return 0;
}
