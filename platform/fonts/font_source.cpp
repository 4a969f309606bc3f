// Choosing the font source and sharing faces between equal descriptions.
#include <cstdlib>
#include <cstring>
#include <map>
#include <tuple>

#include "platform/fonts/font_face.h"
#include "platform/fonts/system_font.h"
#include "platform/fonts/test_font.h"

namespace wf {

namespace {

// Any value other than "test", or none, gives System here; SetFontSource can still change that
// later.
FontSourceKind InitialSource() {
    const char* env = std::getenv("WF_FONTS");
    if (env != nullptr && std::strcmp(env, "test") == 0) {
        return FontSourceKind::Test;
    }
    return FontSourceKind::System;
}

inline FontSourceKind CurrentSource = InitialSource();

using FaceKey = std::tuple<int, int, int, bool, std::array<char16_t, kFaceNameSize>>;

// The cache holds weak references, so a face lives only as long as somebody uses it. The
// function-local static is built on first use.
std::map<FaceKey, std::weak_ptr<FontFace>>& FaceCache() {
    static std::map<FaceKey, std::weak_ptr<FontFace>> cache;
    return cache;
}

}  // namespace

void SetFontSource(FontSourceKind kind) {
    // WF_FONTS wins over what a back end would pick.
    const char* env = std::getenv("WF_FONTS");
    if (env != nullptr && (std::strcmp(env, "test") == 0 || std::strcmp(env, "system") == 0)) {
        CurrentSource =
            std::strcmp(env, "test") == 0 ? FontSourceKind::Test : FontSourceKind::System;
        return;
    }
    CurrentSource = kind;
}

FontSourceKind GetFontSource() {
    return CurrentSource;
}

std::shared_ptr<FontFace> OpenFontFace(const FontDescription& d) {
    // Weight 0 and weight 400 must give the same key to share one face.
    const int weight = d.weight <= 0 ? FW_NORMAL : d.weight;
    // The source is part of the key, so a switch never returns a face opened under the other
    // source. Width, underline, character set and quality are left out, as they do not affect the
    // opened face.
    const FaceKey key{static_cast<int>(CurrentSource), d.height, weight, d.italic, d.face};
    auto& cache = FaceCache();
    if (auto it = cache.find(key); it != cache.end()) {
        if (auto face = it->second.lock()) {
            return face;
        }
    }
    std::shared_ptr<FontFace> face =
        CurrentSource == FontSourceKind::Test ? OpenTestFontFace(d) : OpenSystemFontFace(d);
    if (face == nullptr && CurrentSource == FontSourceKind::System) {
        face = OpenTestFontFace(d);  // no usable font file: still draw something
    }
    // This also replaces an expired entry. A null face is stored as an empty reference, so the
    // next call tries again.
    cache[key] = face;
    return face;
}

}  // namespace wf
