// Bringing the settings dialog's changes onto the settings file as it is at
// OK, when another program (wordferret-search, a second window) changed the
// file while the dialog was open.
//
// The dialog remembers the image it loaded and, for every block of its
// edited image, the loaded block it came from. At OK, under the settings
// lock, the file is read again. When it is what the dialog loaded, the
// edited image is saved as it is. Otherwise the user's changes are applied
// to the file's blocks: entries the user deleted are cut, entries the user
// changed replace theirs at their place, new entries and the confirmed
// one go to the top; everything else stays as the other program left it.
// An entry is found again by its text, or else by its name and dictionary
// file. Only when an entry the user changed or confirmed is gone from the
// file does the merge refuse, and nothing is written.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "settings/settings_fields.h"
#include "settings/settings_state.h"

namespace wf {

// The loaded block a block of the image came from; kNewBlock for an entry
// the user added.
inline constexpr std::int32_t kNewBlock = -1;

// One entry per block of the image.
inline std::vector<std::int32_t>& ImageBlockOrigins = ProgramSettings.imageBlockOrigins;

// OpenSettingsImage calls this once the image is loaded (`opened` false:
// there was no file): remembers the image and numbers its blocks.
void NoteSettingsImageOpened(bool opened);

// The store cut block `index` of the image / inserted the block of
// `origin` as block `index`.
void NoteBlockCut(std::size_t index);
void NoteBlockInserted(std::size_t index, std::int32_t origin);

// The origin of block `index`, kNewBlock when unknown.
std::int32_t OriginOfBlock(std::int32_t index);

// Under the settings lock, after the confirming store: when the file has
// changed since the dialog opened, replaces the image by the file with the
// user's changes applied (and `fields.dictionaries` by its entries). Returns
// 0, or a save error code: kSaveEntryRemoved, kSaveWouldNotReadBack (with
// StoreUnreadableLine), or the codes of an image that does not hold the file.
int MergeWithSettingsFile(SettingsFields& fields);

}  // namespace wf
