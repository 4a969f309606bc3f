// Screenshots as PNG, written with stb's single-file writer.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO_FAILURES
#include <stb/stb_image_write.h>

#include <vector>

#include "platform/backends/backend_factory.h"

namespace wf::detail {

// Repacks the surface into three bytes a pixel in the order red, green, blue and drops the top
// byte: 0xFF102030 becomes 10 20 30 in hex. An empty surface is refused before any file is
// written.
bool WritePng(const Surface& surface, const std::string& path) {
    const int w = surface.Width();
    const int h = surface.Height();
    if (w <= 0 || h <= 0) {
        return false;
    }
    // The cast comes first so that the whole product is computed in size_t and not in int.
    std::vector<unsigned char> rgb(static_cast<std::size_t>(w) * h * 3);
    std::size_t k = 0;
    for (int y = 0; y < h; ++y) {
        const Pixel* row = surface.Row(y);
        for (int x = 0; x < w; ++x) {
            rgb[k++] = static_cast<unsigned char>((row[x] >> 16) & 0xFF);
            rgb[k++] = static_cast<unsigned char>((row[x] >> 8) & 0xFF);
            rgb[k++] = static_cast<unsigned char>(row[x] & 0xFF);
        }
    }
    return stbi_write_png(path.c_str(), w, h, 3, rgb.data(), w * 3) != 0;
}

}  // namespace wf::detail
