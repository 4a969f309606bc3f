// wordferret: the windowed dictionary look-up program.
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/text/utf_conversion.h"
#include "platform/windows/window.h"
#include "shell/startup.h"

namespace {

// The program reads one optional argument, the settings file, from a
// command line where it stands quoted or up to the first blank.
std::u16string CommandLineFrom(int argc, char** argv) {
    if (argc < 2) {
        return {};
    }
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(argv[1]);
    const std::size_t length = std::strlen(argv[1]);
    std::u16string argument(length, u'\0');
    argument.resize(wf::Utf8ToUtf16(bytes, length, argument.data(), argument.size()));
    if (argument.find(u' ') != std::u16string::npos) {
        return u"\"" + argument + u"\"";
    }
    return argument;
}

}  // namespace

int main(int argc, char** argv) {
    const std::u16string commandLine = CommandLineFrom(argc, argv);
    // There is no instance handle on this system; any non-zero value does.
    constexpr std::uintptr_t kInstance = 1;
    return wf::RunWordferret(kInstance, commandLine.c_str(), wf::SW_SHOWNORMAL);
}
