// What the settings dialog's buttons and list do to the settings, on the
// record of its fields: opening, selecting, deleting, adding, confirming.
// The dialog shows the record in its controls afterwards;
// wordferret-search's dictionary commands run the same steps.
#pragma once

#include <cstdint>

#include "settings/settings_fields.h"

namespace wf {

// Loads the settings file into the image and the fields as the dialog does
// when it opens: every block's name in the list, block 0 selected and in
// edit. False when the file did not open (the fields stay empty).
bool OpenSettingsFields(SettingsFields& fields);

// Select (kSelectCommand) or Delete (kDeleteCommand): stores the entry in
// edit and puts the selected entry into edit (the first one when nothing is
// selected). Returns true when the fields now show another entry. A Select
// that cannot be stored because the image is full selects the entry in
// edit again and changes nothing.
bool ChangeDictionaryEntry(SettingsFields& fields, std::uint32_t command);

// "Add": stores the entry in edit before the file chooser opens. Returns
// the block that entry now is, to be put back into edit when the chooser
// is cancelled (kEditNone when there is none).
std::int32_t StoreBeforeAdd(SettingsFields& fields);

// After the file chooser: with a chosen file (a full path) the new entry
// is filled in and pending; without one the entry that was in edit is put
// back into edit, so that its later edits are stored.
void FinishAddDictionary(SettingsFields& fields, const char16_t* chosenPath,
                         std::int32_t entryBeforeAdd);

// OK (kConfirmCommand) or a double tap on a list entry (kDoubleTapCommand):
// stores the entry in edit as block 0 and, under the settings lock, saves
// it onto the file as it is now (see settings_merge.h). A store that would
// not read back, a lock that stays taken or a merge that cannot be done
// writes nothing and ends like a failed save (RefuseSettingsSave). Returns 0, or the save's
// error code (SettingsSaveError). After a save, EditIndex is -3 when the
// start action should run: the new dictionary is missing or it was a
// double tap.
int ConfirmSettings(SettingsFields& fields, std::uint32_t command);

}  // namespace wf
