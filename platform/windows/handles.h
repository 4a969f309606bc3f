// Window handles and message parameter types.
//
// A handle is a small value: slot index and generation. A handle that
// outlives its window no longer matches the slot's generation, so every call
// on it is a harmless no-op (messages to it are dropped). Bit 0 of the value
// is never used by a real handle: the foreground call reads it as "bring the
// owned windows along", and the value 1 stands for "bottom of the z-order".
#pragma once

#include <cstddef>
#include <cstdint>

namespace wf {

using UINT = std::uint32_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

struct HWND {
    std::uint32_t value = 0;

    constexpr HWND() = default;
    constexpr HWND(std::nullptr_t) {}
    constexpr explicit HWND(std::uint32_t v) : value(v) {}

    constexpr explicit operator bool() const { return value != 0; }
    friend constexpr bool operator==(HWND, HWND) = default;

    // Handles travel in lParam (WM_COMMAND, WM_VSCROLL) and wParam.
    constexpr LPARAM ToParam() const { return static_cast<LPARAM>(value); }
    static constexpr HWND FromParam(std::intptr_t p) { return HWND{static_cast<std::uint32_t>(p)}; }
};

inline constexpr HWND HWND_TOP{};
inline constexpr HWND HWND_BOTTOM{1u};

using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);

constexpr std::uint16_t LOWORD(std::uintptr_t v) {
    return static_cast<std::uint16_t>(v & 0xFFFF);
}
constexpr std::uint16_t HIWORD(std::uintptr_t v) {
    return static_cast<std::uint16_t>((v >> 16) & 0xFFFF);
}
constexpr WPARAM MAKEWPARAM(unsigned low, unsigned high) {
    return static_cast<WPARAM>((low & 0xFFFF) | ((high & 0xFFFF) << 16));
}
constexpr LPARAM MAKELPARAM(unsigned low, unsigned high) {
    return static_cast<LPARAM>(
        static_cast<std::uint32_t>((low & 0xFFFF) | ((high & 0xFFFF) << 16)));
}
// Pen coordinates: signed 16-bit halves of lParam.
constexpr int GET_X_LPARAM(LPARAM lp) {
    return static_cast<std::int16_t>(lp & 0xFFFF);
}
constexpr int GET_Y_LPARAM(LPARAM lp) {
    return static_cast<std::int16_t>((lp >> 16) & 0xFFFF);
}

}  // namespace wf
