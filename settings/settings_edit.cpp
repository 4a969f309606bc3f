/*
 * Carries out the settings dialog's actions on its fields, on the shared image and on
 * WorkingProfile and EditIndex. Selecting, deleting, adding and confirming start with
 * StoreProfileBlock, so that the entry in edit is dealt with before another takes its place.
 * Adding takes two calls with the file chooser between them, and the result of StoreBeforeAdd must
 * be passed on to FinishAddDictionary. Confirming stores, takes the lock, merges with the file and
 * saves, in that order.
 */
#include "settings/settings_edit.h"

#include "core/search_options.h"
#include "settings/active_profile.h"
#include "settings/new_dictionary.h"
#include "settings/profile_block_store.h"
#include "settings/settings_image.h"
#include "settings/settings_lock.h"
#include "settings/settings_merge.h"
#include "settings/settings_parser.h"
#include "settings/settings_save.h"

namespace wf {

namespace {

// The list position of the entry in edit, or -1.
int PositionInEdit() {
    return EditIndex >= 0 ? EditIndex : EditIndex == kEditPendingNew ? 0 : kNoChoice;
}

// Puts block `block` into edit, with its values in the working profile.
void ReloadEntry(std::int32_t block) {
    WorkingProfile.dataBase[0] = 0;
    ResetProfile(WorkingProfile.Fields(), kPlatformFontSize);
    // ParseSettings takes the block number by pointer, so it gets a copy and EditIndex is set from
    // the untouched argument.
    std::int32_t blockQ = block;
    ParseSettings(SettingsImageLength, nullptr, &blockQ, nullptr, WorkingProfile.Fields());
    EditIndex = block;
}

}  // namespace

bool OpenSettingsFields(SettingsFields& fields) {
    fields = SettingsFields{};
    if (!OpenSettingsImage(&fields)) {
        return false;
    }
    ShowWorkingProfile(fields);
    EditIndex = fields.listSelection >= 0 ? fields.listSelection : kEditNone;
    return true;
}

bool ChangeDictionaryEntry(SettingsFields& fields, std::uint32_t command) {
    const bool select = command == kSelectCommand;
    if (!StoreProfileBlock(fields, command)) {
        if (select) {
            fields.listSelection = PositionInEdit();
        }
        return false;
    }
    if (fields.listSelection < 0) {
        fields.listSelection = fields.dictionaries.empty() ? kNoChoice : 0;
    }
    EditIndex = fields.listSelection >= 0 ? fields.listSelection : kEditNone;
    if (EditIndex < 0) {
        return false;
    }
    ShowWorkingProfile(fields);
    // ShowWorkingProfile leaves Name out, so it is taken from the list. The index is known not to
    // be negative here.
    SetFieldText(fields.name, fields.dictionaries[static_cast<std::size_t>(EditIndex)]);
    return true;
}

std::int32_t StoreBeforeAdd(SettingsFields& fields) {
    // Entry and position are noted before the store, so the answer rests on what was in edit at
    // the call. A pending entry at list position 2 gives 2.
    const std::int32_t before = EditIndex;
    const int position = fields.listSelection;
    if (!StoreProfileBlock(fields, kAddCommand) || before == kEditNone) {
        return kEditNone;
    }
    // A pending entry was inserted where the selected block stood.
    return before >= 0 ? before : position >= 0 ? position : kEditNone;
}

void FinishAddDictionary(SettingsFields& fields, const char16_t* chosenPath,
                         std::int32_t entryBeforeAdd) {
    if (chosenPath != nullptr) {
        FillNewDictionaryFields(fields, chosenPath);
        return;
    }
    // Reloads only while nothing is in edit, so an entry that is already there is not overwritten.
    if (entryBeforeAdd >= 0 && EditIndex == kEditNone) {
        ReloadEntry(entryBeforeAdd);
    }
}

int ConfirmSettings(SettingsFields& fields, std::uint32_t command) {
    StoreProfileBlock(fields, command);
    // Refusals write nothing and otherwise end as a failed save does.
    const auto refuse = [&fields](int error) {
        RefuseSettingsSave(fields, error);
        return error;
    };
    // Cleared before the first possible refusal, so that no cause from an earlier save remains.
    SettingsSaveCause = 0;
    if (StoreUnreadableLine != 0) {
        return refuse(kSaveWouldNotReadBack);
    }
    SettingsLock lock;
    if (!lock.Take()) {
        return refuse(kSaveLocked);
    }
    if (const int error = MergeWithSettingsFile(fields); error != 0) {
        return refuse(error);
    }
    // Until the save has renamed its file, nobody else may read and change it.
    if (SaveSettingsFile(fields) != 0) {
        return SettingsSaveError;
    }
    if ((AppFlags & kNoDictionary) != 0 || command == kDoubleTapCommand) {
        EditIndex = kEditStartAction;
    }
    return 0;
}

}  // namespace wf
