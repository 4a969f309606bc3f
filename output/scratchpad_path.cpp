#include "output/scratchpad_path.h"

#include "settings/program_paths.h"

namespace wf {

namespace {

constexpr char16_t kScratchpadSuffix[] = u"_pad.txt";
constexpr std::size_t kSuffixUnits = sizeof(kScratchpadSuffix) / sizeof(char16_t);  // with the 0

}  // namespace

bool BuildScratchpadPath(const char16_t* dictionaryPath, char16_t* buffer) {
    buffer[0] = 0;
    // Walk backwards to the first dot or separator: a dot found first starts
    // the extension, a separator found first means the name has none.
    std::size_t length = 0;
    while (dictionaryPath[length] != 0) {
        ++length;
    }
    std::size_t keep = length;
    bool found = false;
    for (std::size_t i = length; i > 0; --i) {
        const char16_t unit = dictionaryPath[i - 1];
        if (unit == u'.') {
            keep = i - 1;
            found = true;
            break;
        }
        if (unit == u'/' || unit == u'\\') {
            found = true;
            break;
        }
    }
    if (!found || keep + kSuffixUnits > kScratchpadPathUnits) {
        return false;
    }
    for (std::size_t i = 0; i < keep; ++i) {
        buffer[i] = dictionaryPath[i];
    }
    for (std::size_t i = 0; i < kSuffixUnits; ++i) {
        buffer[keep + i] = kScratchpadSuffix[i];
    }
    return true;
}

int ScratchpadPath(char16_t* buffer) {
    if (!BuildScratchpadPath(DictionaryPath.data(), buffer)) {
        return kNoScratchpadName;
    }
    return FileExists(buffer, false) ? kScratchpadExists : kScratchpadMissing;
}

}  // namespace wf
