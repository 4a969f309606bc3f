// libFuzzer target: the settings loader and parser on arbitrary file bytes.
// The first two bytes choose block P and block Q; the rest is the settings
// file. The loaded image must stay within BlockBuffer, block offsets within
// the image, and every text the parser fills must stay terminated.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/shared_buffers.h"
#include "platform/files/byte_stream.h"
#include "settings/dictionary_profile.h"
#include "settings/settings_parser.h"
#include "settings/text_loading.h"

namespace {

class CountingSink final : public wf::DictionaryListSink {
  public:
    void AppendDictionaryName(std::u16string_view name) override {
        if (name.size() > wf::kSettingsLineUnits) {
            std::abort();
        }
        ++names;
    }
    void SetNameField(std::u16string_view) override {}
    void SelectDictionary(int index) override {
        if (index < 0 || index >= names) {
            std::abort();
        }
    }
    int names = 0;
};

template <typename Buffer>
void RequireTerminated(const Buffer& text) {
    for (auto unit : text) {
        if (unit == 0) {
            return;
        }
    }
    std::abort();
}

// The loader reads a file: an anonymous one in memory, which no run can
// leave behind in any folder.
const std::u16string& ScratchFile() {
    static const std::u16string path = [] {
        const int descriptor = memfd_create("wf_settings_fuzz", MFD_CLOEXEC);
        if (descriptor < 0) {
            std::abort();
        }
        const std::string narrow = "/proc/self/fd/" + std::to_string(descriptor);
        return std::u16string(narrow.begin(), narrow.end());
    }();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    // Block P 0..7; block Q -1..6 (-1: only the preamble's keys apply).
    const std::int32_t requestedP = data[0] % 8;
    const std::int32_t requestedQ = data[1] % 8 - 1;

    wf::ByteStream out;
    if (!out.Open(ScratchFile().c_str(), wf::OpenMode::Write)) {
        return 0;
    }
    out.Write(data + 2, size - 2);
    out.Close();

    wf::ByteStream in;
    if (!in.Open(ScratchFile().c_str(), wf::OpenMode::Read)) {
        return 0;
    }
    std::uint32_t flags = 0;
    const std::size_t length = wf::LoadTextFile(in, flags);
    in.Close();
    if (length > wf::kBlockBufferSize || (flags & ~0x200u) != 0) {
        std::abort();
    }

    wf::DictionaryProfile profile;
    CountingSink sink;
    std::int32_t blockP = requestedP;
    std::int32_t blockQ = requestedQ;
    const std::int32_t result =
        wf::ParseSettings(length, &blockP, &blockQ, &sink, profile.Fields());
    const auto image = static_cast<std::int32_t>(length);
    const bool qInRange = requestedQ < 0 ? blockQ == requestedQ : blockQ >= 0 && blockQ <= image;
    if (blockP < 0 || blockP > image || !qInRange ||
        (blockP < image && (result <= 0 || blockP + result > image))) {
        std::abort();
    }
    RequireTerminated(profile.dataBase);
    RequireTerminated(profile.startMessage);
    return 0;
}
