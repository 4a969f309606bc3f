// libFuzzer target: the settings dialog's stores and splices on an
// arbitrary settings image, driven by an arbitrary run of Select, Delete,
// Add (chosen or cancelled) and Confirm, with arbitrary field values.
//
// Input: one byte with the number of commands (at most 15), two bytes per
// command, then the image. After every command the image must stay below
// 65536 bytes, EditIndex must name an entry of the list (or a pending new
// one), the list must have as many entries as the parser sees blocks in the
// image (whatever lines it cannot read), and a confirmed entry must read
// back as block 0 with the name and path it was written with.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/shared_buffers.h"
#include "platform/system/state_reset.h"
#include "settings/active_profile.h"
#include "settings/profile_block_store.h"
#include "settings/settings_edit.h"
#include "settings/settings_fields.h"
#include "settings/settings_image.h"
#include "settings/settings_parser.h"

namespace {

class CountingSink final : public wf::DictionaryListSink {
  public:
    void AppendDictionaryName(std::u16string_view name) override {
        ++count;
        first = count == 1 ? std::u16string(name) : first;
    }
    void SetNameField(std::u16string_view) override {}
    void SelectDictionary(int) override {}
    int count = 0;
    std::u16string first;
};

// A printable text for a field, as a single-line edit control holds it.
std::u16string FieldValue(std::uint8_t seed) {
    static const char16_t kPieces[][8] = {u"",    u"a",  u"\u00E4", u"\u03A9x", u"]b[",
                                          u" c ", u"12", u"99",     u"0",       u"x9"};
    std::u16string text;
    for (int i = 0; i < seed % 4; ++i) {
        text += kPieces[(seed / 4 + i) % 10];
    }
    return text;
}

int BlockCount(CountingSink* sink) {
    wf::DictionaryProfile profile;
    wf::ParseSettings(wf::SettingsImageLength, nullptr, nullptr, sink, profile.Fields());
    return sink->count;
}

// Names the broken invariant before the crash.
void Require(bool condition, int line) {
    if (!condition) {
        std::fprintf(stderr, "profile_store_fuzz: invariant of line %d broken\n", line);
        std::abort();
    }
}
#define Check(condition) Require((condition), __LINE__)

bool OnlyFolderLeft(const std::u16string& path) {
    const std::size_t name = path.rfind(u'/') + 1;  // 0 without a "/"
    for (std::size_t i = name; i < path.size(); ++i) {
        if (path[i] != u' ' && (path[i] < u'\t' || path[i] > u'\r')) {
            return false;
        }
    }
    return true;
}

void Tweak(wf::SettingsFields& fields, std::uint8_t seed) {
    switch (seed % 8) {
        case 0:
            wf::SetFieldText(fields.name, FieldValue(seed));
            break;
        case 1:
            wf::SetFieldText(fields.title, FieldValue(seed));
            break;
        case 2:
            wf::SetFieldText(fields.fontSize, FieldValue(seed));
            break;
        case 3:
            wf::SetFieldText(fields.maxHits, FieldValue(seed));
            break;
        case 4:
            fields.direction = seed % 4 - 1;
            fields.type = seed / 8 % 3 - 1;
            break;
        case 5:
            fields.caseSensitive = !fields.caseSensitive;
            fields.toggleBackground = (seed & 0x10) != 0;
            break;
        case 6:
            fields.language = seed / 8 % 2;
            fields.reverseOutput = (seed & 0x20) != 0;
            break;
        default:
            break;
    }
}

// What opening the dialog does, on the image as it stands.
void OpenOnImage(wf::SettingsFields& fields) {
    fields = wf::SettingsFields{};
    wf::WorkingProfile.dataBase[0] = 0;
    wf::ResetProfile(wf::WorkingProfile.Fields(), wf::kPlatformFontSize);
    wf::LoadProfile(wf::SettingsImageLength, &fields, wf::WorkingProfile.Fields());
    wf::ShowWorkingProfile(fields);
    wf::EditIndex = fields.listSelection >= 0 ? fields.listSelection : wf::kEditNone;
}

void RunCommand(wf::SettingsFields& fields, std::uint8_t what, std::uint8_t seed) {
    const int count = static_cast<int>(fields.dictionaries.size());
    Tweak(fields, seed);
    switch (what % 5) {
        case 0:  // a tap on another list entry
            fields.listSelection = count > 0 ? seed % count : -1;
            wf::ChangeDictionaryEntry(fields, wf::kSelectCommand);
            break;
        case 1:
            wf::ChangeDictionaryEntry(fields, wf::kDeleteCommand);
            break;
        case 2: {
            const std::int32_t before = wf::StoreBeforeAdd(fields);
            const std::u16string path = u"/d/" + FieldValue(seed) + u".tdb";
            wf::FinishAddDictionary(fields, (what & 0x80) != 0 ? path.c_str() : nullptr, before);
            break;
        }
        default: {  // OK: the entry in edit becomes block 0
            const std::int32_t editIndex = wf::EditIndex;
            const std::u16string name = fields.name.data();
            const std::u16string path = wf::WorkingProfile.dataBase.data();
            const std::size_t before = wf::SettingsImageLength;
            const bool stored = wf::StoreProfileBlock(fields, wf::kConfirmCommand);
            if (stored && editIndex != wf::kEditNone && !name.empty() &&
                name.find(u']') == std::u16string::npos &&
                name.find_first_of(u" \t") == std::u16string::npos) {
                CountingSink sink;
                wf::DictionaryProfile first;
                wf::ResetProfile(first.Fields(), wf::kPlatformFontSize);
                wf::ParseSettings(wf::SettingsImageLength, nullptr, nullptr, &sink, first.Fields());
                Check(sink.first == name);
                // A value cut by a NUL to nothing but white space (or to
                // nothing) leaves only the program folder and that space,
                // which reads back as no DataBase at all.
                Check(OnlyFolderLeft(path) || path == first.dataBase.data());
            }
            Check(stored || wf::SettingsImageLength == before);
            // The dialog would close here; open it again on the image.
            OpenOnImage(fields);
            break;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    const std::size_t commands = data[0] % 16;
    if (size < 1 + 2 * commands) {
        return 0;
    }
    const std::uint8_t* script = data + 1;
    const std::uint8_t* image = script + 2 * commands;
    std::size_t length = size - 1 - 2 * commands;
    length = length < wf::kBlockBufferSize ? length : wf::kBlockBufferSize - 1;

    wf::ResetProgramStateForTests();
    std::memcpy(wf::BlockBuffer.data(), image, length);
    wf::SettingsImageLength = length;
    wf::SettingsFields fields;
    OpenOnImage(fields);

    for (std::size_t k = 0; k < commands; ++k) {
        RunCommand(fields, script[2 * k], script[2 * k + 1]);
        const int count = static_cast<int>(fields.dictionaries.size());
        Check(wf::SettingsImageLength < wf::kBlockBufferSize);
        Check(wf::EditIndex == wf::kEditNone || (wf::EditIndex >= -1 && wf::EditIndex < count));
        Check(wf::EditIndex != wf::kEditPendingNew || count >= 1);
        // Also with lines the parser cannot read: a store that would hide
        // an entry behind one is refused.
        CountingSink sink;
        const int blocks = BlockCount(&sink);
        Check(blocks == count - (wf::EditIndex == wf::kEditPendingNew ? 1 : 0));
    }
    return 0;
}
