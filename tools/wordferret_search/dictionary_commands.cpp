#include "tools/wordferret_search/dictionary_commands.h"

#include <array>
#include <filesystem>
#include <string>
#include <system_error>

#include "core/search_options.h"
#include "settings/active_profile.h"
#include "settings/profile_block_store.h"
#include "settings/settings_edit.h"
#include "settings/settings_fields.h"
#include "settings/settings_image.h"
#include "settings/settings_lock.h"
#include "settings/settings_parser.h"
#include "settings/settings_save.h"
#include "texts/settings_save_text.h"
#include "tools/wordferret_search/settings_startup.h"
#include "tools/wordferret_search/wide_output.h"

namespace wf::cli {

namespace {

constexpr int kExitNothingListed = 1;
constexpr int kExitNotChanged = 2;
constexpr char kUnreadableSettings[] = "cannot read the settings file";
constexpr char kNoRoom[] = "the settings file has no room for the change";

// Hands back the exit code so that a caller can print and leave in one statement.
int Refuse(std::FILE* err, const std::string& message) {
    std::fprintf(err, "wordferret-search: %s\n", message.c_str());
    return kExitNotChanged;
}

// A FIFO or a device is never read as settings: say that, not just "cannot".
int RefuseUnreadable(std::FILE* err) {
    return Refuse(err, SettingsReadState == RegularFileState::NotRegular
                           ? std::string(kUnreadableSettings) + ": it is not a regular file"
                           : std::string(kUnreadableSettings));
}

// The language the command runs in: the active profile's when it started,
// not the one a change makes active.
std::uint32_t CommandLanguage = 0;

// With the save's own error text: which file, and why.
int RefuseSave(std::FILE* err, int error) {
    std::array<char16_t, 2048> message{};
    FormatSettingsSaveError(error, CommandLanguage, message.data(), message.size());
    std::fputs("wordferret-search: ", err);
    PrintWide(err, message.data());
    std::fputc('\n', err);
    return kExitNotChanged;
}

// A store that the image would not read back after: nothing is saved.
bool ReadsBack(std::FILE* err, int* status) {
    if (StoreUnreadableLine != 0) {
        *status = RefuseSave(err, kSaveWouldNotReadBack);
        return false;
    }
    return true;
}

// The dialog drops a store that its image has no room for without a word
// and goes on with the entry it had; a command says so instead, before it
// changes anything.
bool HasRoom(const SettingsFields& fields, std::uint32_t command, std::FILE* err, int* status) {
    if (StoreWouldOverflow(fields, command)) {
        *status = Refuse(err, kNoRoom);
        // *status is written only on refusal; on success the caller's value stays.
        return false;
    }
    return true;
}

// Selects entry `number` (1 is the first) in the list, as a tap on it does.
bool SelectEntry(SettingsFields& fields, int number, std::FILE* err, int* status) {
    const int count = static_cast<int>(fields.dictionaries.size());
    if (number > count) {
        *status = Refuse(err, "there is no dictionary " + std::to_string(number) +
                                  " in the settings file; it lists " + std::to_string(count));
        return false;
    }
    if (number - 1 != fields.listSelection) {
        if (!HasRoom(fields, kSelectCommand, err, status)) {
            return false;
        }
        fields.listSelection = number - 1;
        ChangeDictionaryEntry(fields, kSelectCommand);
        return ReadsBack(err, status);
    }
    return true;
}

// FILE as the file chooser returns it: a full path to an existing file.
bool ChosenFile(const std::string& file, std::u16string* path, std::FILE* err, int* status) {
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(file, error).lexically_normal();
    std::u16string wide;
    if (error || !WidenArgument(full.string(), &wide)) {
        *status = Refuse(err, "cannot use the dictionary file name '" + file + "'");
        return false;
    }
    // The settings file takes "\\" for a folder separator, as the handheld
    // wrote its paths: such a name would come back as another file.
    if (wide.find(u'\\') != std::u16string::npos) {
        *status =
            Refuse(err, "the settings file cannot hold a dictionary file name with '\\' in it: '" +
                            file + "'");
        return false;
    }
    if (wide.size() >= kMaxPathUnits) {
        *status = Refuse(err, "the dictionary file name is too long: '" + file + "'");
        return false;
    }
    if (!FileExists(wide.c_str(), false)) {
        *status = Refuse(err, "cannot open the dictionary file '" + file + "'");
        return false;
    }
    *path = wide;
    return true;
}

}  // namespace

int ListDictionaries(const Options& options, std::FILE* out, std::FILE* err) {
    if (const int status = ReadStartupSettings(options, err); status != 0) {
        return status;
    }
    SettingsFields fields;
    OpenSettingsFields(fields);
    if (SettingsImageCompleteness == SettingsImageState::Unreadable) {
        return RefuseUnreadable(err);
    }
    for (std::size_t k = 0; k < fields.dictionaries.size(); ++k) {
        DictionaryProfile profile;
        std::int32_t block = static_cast<std::int32_t>(k);
        ResetProfile(profile.Fields(), kPlatformFontSize);
        ParseSettings(SettingsImageLength, nullptr, &block, nullptr, profile.Fields());
        std::fprintf(out, "%zu\t", k + 1);
        PrintWide(out, fields.dictionaries[k].c_str());
        std::fputc('\t', out);
        PrintWide(out, profile.dataBase.data());
        std::fputc('\n', out);
    }
    return fields.dictionaries.empty() ? kExitNothingListed : 0;
}

int ChangeDictionaries(const Options& options, std::FILE* err) {
    if (const int status = ReadStartupSettings(options, err); status != 0) {
        return status;
    }
    CommandLanguage = ProfileFlags;
    if (SettingsPath[0] == 0) {
        return RefuseSave(err, kSaveNoSettingsFolder);
    }
    // One read, change and save: nobody else changes the file in between.
    SettingsLock lock;
    if (!lock.Take()) {
        return RefuseSave(err, kSaveLocked);
    }
    std::u16string chosen;
    int status = 0;
    if (options.command == Command::AddDictionary &&
        !ChosenFile(options.dictionaryFile, &chosen, err, &status)) {
        return status;
    }
    SettingsFields fields;
    OpenSettingsFields(fields);
    if (SettingsImageCompleteness == SettingsImageState::Unreadable) {
        return RefuseUnreadable(err);
    }
    if (SettingsImageCompleteness == SettingsImageState::TooLarge) {
        return RefuseSave(err, kSaveImageTooLarge);  // what the save would say
    }
    switch (options.command) {
        case Command::UseDictionary:
            if (!SelectEntry(fields, options.dictionaryNumber, err, &status)) {
                return status;
            }
            break;
        case Command::AddDictionary:
            if (!HasRoom(fields, kAddCommand, err, &status)) {
                return status;
            }
            FinishAddDictionary(fields, chosen.c_str(), StoreBeforeAdd(fields));
            if (!ReadsBack(err, &status)) {
                return status;
            }
            break;
        case Command::RemoveDictionary:
            if (!SelectEntry(fields, options.dictionaryNumber, err, &status)) {
                return status;
            }
            ChangeDictionaryEntry(fields, kDeleteCommand);
            if (!ReadsBack(err, &status)) {
                return status;
            }
            break;
        default:
            return kExitNotChanged;
    }
    // A removal only shrinks the file: when the entry in edit cannot be
    // written back as block 0 for want of room, the dialog's OK drops that
    // store and saves the removal all the same, and so does the command.
    if (options.command != Command::RemoveDictionary &&
        !HasRoom(fields, kConfirmCommand, err, &status)) {
        return status;
    }
    if (const int error = ConfirmSettings(fields, kConfirmCommand); error != 0) {
        return RefuseSave(err, error);
    }
    return 0;
}

}  // namespace wf::cli
