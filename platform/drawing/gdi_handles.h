// Handles of drawing objects and drawing contexts.
//
// Like window handles they are slot index plus generation: a handle used
// after its object was deleted is ignored, never a crash.
#pragma once

#include <cstddef>
#include <cstdint>

namespace wf {

struct HGDIOBJ {
    std::uint32_t value = 0;

    constexpr HGDIOBJ() = default;
    constexpr HGDIOBJ(std::nullptr_t) {}
    constexpr explicit HGDIOBJ(std::uint32_t v) : value(v) {}
    constexpr explicit operator bool() const { return value != 0; }
    friend constexpr bool operator==(HGDIOBJ, HGDIOBJ) = default;
};

// One handle type for every object kind; the object knows its kind.
using HFONT = HGDIOBJ;
using HBRUSH = HGDIOBJ;
using HPEN = HGDIOBJ;
using HBITMAP = HGDIOBJ;

struct HDC {
    std::uint32_t value = 0;

    constexpr HDC() = default;
    constexpr HDC(std::nullptr_t) {}
    constexpr explicit HDC(std::uint32_t v) : value(v) {}
    constexpr explicit operator bool() const { return value != 0; }
    friend constexpr bool operator==(HDC, HDC) = default;
};

}  // namespace wf
