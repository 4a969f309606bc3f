// Bounded text formatting for the few directives the program's texts use:
// %d (a 32-bit integer), %s (a zero-terminated text of the target's width)
// and %% (a percent sign). Any other directive is copied as it stands; a
// directive without a matching argument writes nothing.
//
// The result is always zero-terminated when there is any room. Returns the
// units written (without the terminator), or -1 when the text did not fit;
// the target then holds the part that fitted.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace wf {

class FormatArg {
  public:
    enum class Kind { Integer, Text, WideText };

    FormatArg(std::int32_t value) : kind_(Kind::Integer), integer_(value) {}
    FormatArg(const char* text) : kind_(Kind::Text), text_(text) {}
    FormatArg(const char16_t* text) : kind_(Kind::WideText), wideText_(text) {}

    Kind GetKind() const { return kind_; }
    std::int32_t Integer() const { return integer_; }
    const char* Text() const { return text_; }
    const char16_t* WideText() const { return wideText_; }

  private:
    Kind kind_;
    std::int32_t integer_ = 0;
    const char* text_ = nullptr;
    const char16_t* wideText_ = nullptr;
};

int FormatTextWithArgs(char* target, std::size_t room, const char* format, const FormatArg* args,
                       std::size_t argCount);
int FormatWideWithArgs(char16_t* target, std::size_t room, const char16_t* format,
                       const FormatArg* args, std::size_t argCount);

template <typename... Args>
int FormatText(char* target, std::size_t room, const char* format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatTextWithArgs(target, room, format, list.data(), list.size());
}

template <typename... Args>
int FormatWide(char16_t* target, std::size_t room, const char16_t* format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatWideWithArgs(target, room, format, list.data(), list.size());
}

}  // namespace wf
