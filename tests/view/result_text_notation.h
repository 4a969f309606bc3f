// A readable notation for result text in tests:
//   @4 .. @7   a line flag of that value
//   *          mark toggle (7)
//   ~          break opportunity (8)
//   /          soft row break (13)
//   \n         line end
// Every other character stands for itself.
#pragma once

#include <string>
#include <string_view>

namespace wf::test {

inline std::u16string ResultText(std::string_view notation) {
    std::u16string units;
    for (std::size_t i = 0; i < notation.size(); ++i) {
        const char c = notation[i];
        if (c == '@' && i + 1 < notation.size()) {
            units.push_back(static_cast<char16_t>(notation[++i] - '0'));
        } else if (c == '*') {
            units.push_back(7);
        } else if (c == '~') {
            units.push_back(8);
        } else if (c == '/') {
            units.push_back(13);
        } else {
            units.push_back(static_cast<unsigned char>(c));
        }
    }
    return units;
}

}  // namespace wf::test
