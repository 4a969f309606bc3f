/*
 * Carries the edits of the settings dialog onto a settings file that may have changed since it was
 * loaded. NoteSettingsImageOpened keeps a copy of the loaded image and numbers its blocks;
 * NoteBlockCut and NoteBlockInserted keep that numbering in step with the edited image.
 * MergeWithSettingsFile splits the loaded, the edited and the present image into blocks, lets
 * ApplyChanges work out the result and joins it into SettingsImage. That buffer is also the work
 * space of each split, so the edited image is copied out first and put back on every path that
 * does not end in a merge.
 */
#include "settings/settings_merge.h"

#include <algorithm>
#include <string>

#include "core/search_options.h"
#include "settings/profile_block_store.h"
#include "settings/settings_image.h"
#include "settings/settings_parser.h"
#include "settings/settings_save.h"

namespace wf {

namespace {

using Bytes = std::vector<std::uint8_t>;

// What the dialog loaded.
Bytes& OpenedImage = ProgramSettings.openedImage;
std::uint32_t& OpenedEncoding = ProgramSettings.openedEncoding;  // kSettingsUtf8 or 0
// Becomes false when a cut or an insertion names a place the origins do not have. From then on a
// changed file cannot be merged, until the next NoteSettingsImageOpened.
bool& OriginsValid = ProgramSettings.originsValid;
// LoadSettingsImage sets the state anew for the file it reads at OK; this copy brings back the
// state that belongs to the dialog's image.
SettingsImageState& OpenedCompleteness = ProgramSettings.openedCompleteness;

// Holds copies, so it stays valid when another image is put into SettingsImage.
struct Block {
    Bytes text;  // without the line breaks at its end
    std::u16string name;
    std::u16string path;
};

struct SplitImage {
    Bytes preamble;  // everything before the first header
    std::vector<Block> blocks;
    Bytes tail;  // what the parse did not reach
};

class NameSink final : public DictionaryListSink {
  public:
    // `name` points into WideScratch, which the parser overwrites with its next line, so it must
    // be copied here.
    void AppendDictionaryName(std::u16string_view name) override { names.emplace_back(name); }
    void SetNameField(std::u16string_view) override {}
    void SelectDictionary(int) override {}
    std::vector<std::u16string> names;
};

// Removes CR and LF only. Otherwise one more empty line behind a block would count as a change of
// its text, and Join would add its separator to the breaks already there.
Bytes Trimmed(const std::uint8_t* begin, const std::uint8_t* end) {
    while (end > begin && (end[-1] == '\r' || end[-1] == '\n')) {
        --end;
    }
    return Bytes(begin, end);
}

// Has no bounds check: `image` must fit into SettingsImage. Copies made by ImageBytes do; a merged
// image is measured first.
void PutIntoImage(const Bytes& image) {
    std::copy(image.begin(), image.end(), SettingsImage.begin());
    SettingsImageLength = image.size();
}

Bytes ImageBytes() {
    return Bytes(SettingsImage.begin(),
                 SettingsImage.begin() + static_cast<std::ptrdiff_t>(SettingsImageLength));
}

// Cuts the image in BlockBuffer into its blocks.
SplitImage Split() {
    SplitImage split;
    NameSink sink;
    DictionaryProfile scratch;
    // This pass only collects the names, and with them the number of blocks; the loop then parses
    // the image once more for each block.
    ParseSettings(SettingsImageLength, nullptr, nullptr, &sink, scratch.Fields());
    const std::uint8_t* image = SettingsImage.data();
    std::size_t end = 0;
    for (std::size_t k = 0; k < sink.names.size(); ++k) {
        // ParseSettings takes block numbers in these two and returns byte offsets in them, so they
        // are set afresh for each block.
        std::int32_t blockP = static_cast<std::int32_t>(k);
        std::int32_t blockQ = blockP;
        DictionaryProfile profile;
        ResetProfile(profile.Fields(), kPlatformFontSize);
        const std::int32_t length =
            ParseSettings(SettingsImageLength, &blockP, &blockQ, nullptr, profile.Fields());
        const auto offset = static_cast<std::size_t>(blockP);
        if (k == 0) {
            split.preamble.assign(image, image + offset);
        }
        end = offset + static_cast<std::size_t>(length > 0 ? length : 0);
        split.blocks.push_back(
            {Trimmed(image + offset, image + end), sink.names[k], profile.dataBase.data()});
    }
    if (sink.names.empty()) {
        split.preamble.assign(image, image + SettingsImageLength);
    } else {
        // The bytes from the line that ended the parse, carried along unread; empty when the parse
        // reached the end.
        split.tail.assign(image + end, image + SettingsImageLength);
    }
    return split;
}

// Overwrites SettingsImage and its length; the caller puts back what it still needs.
SplitImage SplitBytes(const Bytes& image) {
    PutIntoImage(image);
    return Split();
}

// The block of `file` that loaded block `block` is now, or -1.
int FindAgain(const Block& block, const SplitImage& file, const std::vector<bool>& taken) {
    // Equal text is looked for in the whole file before name and path, so that of two entries with
    // the same name and path the unaltered one is found. `taken` keeps two equal loaded blocks
    // from claiming the same block.
    for (std::size_t i = 0; i < file.blocks.size(); ++i) {
        if (!taken[i] && file.blocks[i].text == block.text) {
            return static_cast<int>(i);
        }
    }
    for (std::size_t i = 0; i < file.blocks.size(); ++i) {
        if (!taken[i] && file.blocks[i].name == block.name && file.blocks[i].path == block.path) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void Append(Bytes& out, const char* text) {
    out.insert(out.end(), text, text + std::char_traits<char>::length(text));
}

// Blocks separated by one empty line, as the store writes them.
Bytes Join(const SplitImage& split) {
    if (split.blocks.empty()) {
        Bytes out = split.preamble;
        out.insert(out.end(), split.tail.begin(), split.tail.end());
        return out;
    }
    // The first block gets an empty line before it too, even when the preamble is empty: a lone
    // "[A]" becomes "\r\n\r\n[A]\r\n\r\n".
    Bytes out = Trimmed(split.preamble.data(), split.preamble.data() + split.preamble.size());
    for (const Block& block : split.blocks) {
        Append(out, "\r\n\r\n");
        out.insert(out.end(), block.text.begin(), block.text.end());
    }
    Append(out, "\r\n\r\n");
    out.insert(out.end(), split.tail.begin(), split.tail.end());
    return out;
}

// The changes of `edited` (with its origins) against `opened`, applied to
// `file`. 0 or kSaveEntryRemoved.
int ApplyChanges(const SplitImage& opened, const SplitImage& edited,
                 const std::vector<std::int32_t>& origins, SplitImage& file) {
    // Example: loaded A B C, file A B C D, edited C A2 with origins 2 and 0. C goes to the top and
    // its old place is cut, A2 replaces A, B has no edited block left and is cut, D is unknown
    // here and stays. The result is C A2 D.
    std::vector<bool> taken(file.blocks.size(), false);
    std::vector<int> found(opened.blocks.size(), -1);
    for (std::size_t j = 0; j < opened.blocks.size(); ++j) {
        found[j] = FindAgain(opened.blocks[j], file, taken);
        if (found[j] >= 0) {
            taken[static_cast<std::size_t>(found[j])] = true;
        }
    }
    // What becomes of each block of the file: kept, replaced, or cut.
    std::vector<const Block*> replacement(file.blocks.size(), nullptr);
    std::vector<bool> cut(file.blocks.size(), false);
    std::vector<bool> kept(opened.blocks.size(), false);
    std::vector<const Block*> top;
    for (std::size_t i = 0; i < edited.blocks.size(); ++i) {
        const std::int32_t origin = i < origins.size() ? origins[i] : kNewBlock;
        const Block& block = edited.blocks[i];
        if (origin < 0 || static_cast<std::size_t>(origin) >= opened.blocks.size()) {
            top.push_back(&block);
            continue;
        }
        const auto from = static_cast<std::size_t>(origin);
        kept[from] = true;
        // Measured against the loaded block, not the file's. An entry the user left alone keeps
        // the file's present text, and if it is gone from the file it stays gone.
        const bool changed = block.text != opened.blocks[from].text;
        const int at = found[from];
        if ((changed || i == 0) && at < 0) {
            return kSaveEntryRemoved;
        }
        if (i == 0) {
            // The confirmed entry becomes the active one.
            top.insert(top.begin(), &block);
            // Without this cut the entry would be in the list twice, at the top and at its old
            // place.
            cut[static_cast<std::size_t>(at)] = true;
        } else if (changed) {
            replacement[static_cast<std::size_t>(at)] = &block;
        }
    }
    for (std::size_t j = 0; j < opened.blocks.size(); ++j) {
        if (!kept[j] && found[j] >= 0) {
            cut[static_cast<std::size_t>(found[j])] = true;  // the user deleted it
        }
    }
    // Built apart because it copies from file.blocks. Nothing in `file` changes before this point,
    // so a refusal leaves it whole.
    std::vector<Block> merged;
    for (const Block* block : top) {
        merged.push_back(*block);
    }
    for (std::size_t i = 0; i < file.blocks.size(); ++i) {
        if (!cut[i]) {
            merged.push_back(replacement[i] != nullptr ? *replacement[i] : file.blocks[i]);
        }
    }
    file.blocks = std::move(merged);
    return 0;
}

}  // namespace

void NoteSettingsImageOpened(bool opened) {
    OpenedImage = opened ? ImageBytes() : Bytes{};
    OpenedEncoding = WorkingProfile.options & kSettingsUtf8;
    OpenedCompleteness = SettingsImageCompleteness;
    NameSink sink;
    DictionaryProfile scratch;
    ParseSettings(SettingsImageLength, nullptr, nullptr, &sink, scratch.Fields());
    ImageBlockOrigins.resize(sink.names.size());
    for (std::size_t i = 0; i < ImageBlockOrigins.size(); ++i) {
        ImageBlockOrigins[i] = static_cast<std::int32_t>(i);
    }
    OriginsValid = true;
}

void NoteBlockCut(std::size_t index) {
    // The index counts in the image as it is at this moment. Moving block 1 of {0, 1, 2} to the
    // top is a cut at 1, giving {0, 2}, then an insertion at 0 with origin 1, giving {1, 0, 2}.
    if (index < ImageBlockOrigins.size()) {
        ImageBlockOrigins.erase(ImageBlockOrigins.begin() + static_cast<std::ptrdiff_t>(index));
    } else {
        OriginsValid = false;
    }
}

void NoteBlockInserted(std::size_t index, std::int32_t origin) {
    // An index equal to the size is allowed and appends.
    if (index <= ImageBlockOrigins.size()) {
        ImageBlockOrigins.insert(ImageBlockOrigins.begin() + static_cast<std::ptrdiff_t>(index),
                                 origin);
    } else {
        OriginsValid = false;
    }
}

std::int32_t OriginOfBlock(std::int32_t index) {
    return index >= 0 && static_cast<std::size_t>(index) < ImageBlockOrigins.size()
               ? ImageBlockOrigins[static_cast<std::size_t>(index)]
               : kNewBlock;
}

int MergeWithSettingsFile(SettingsFields& fields) {
    // Both must be taken before LoadSettingsImage, which replaces the image.
    const Bytes edited = ImageBytes();
    const std::uint32_t editedOptions = WorkingProfile.options;
    std::uint32_t fileOptions = 0;
    const bool opened = LoadSettingsImage(fileOptions);
    if (!opened && SettingsImageCompleteness == SettingsImageState::Unreadable) {
        // It cannot be told whether the file changed; the save meets the
        // same trouble and says what it is.
        PutIntoImage(edited);
        // The save refuses an image whose state is not Whole, so the state of the file just read
        // must not stay with the edited image.
        SettingsImageCompleteness = OpenedCompleteness;
        return 0;
    }
    // A merge onto part of a file would drop the rest of it at the save.
    if (SettingsImageCompleteness != SettingsImageState::Whole) {
        const int error = SettingsImageCompleteness == SettingsImageState::TooLarge
                              ? kSaveImageTooLarge
                              : kSaveImageUnreadable;
        PutIntoImage(edited);
        SettingsImageCompleteness = OpenedCompleteness;
        return error;
    }
    const Bytes file = opened ? ImageBytes() : Bytes{};
    SettingsImageCompleteness = OpenedCompleteness;
    // The encoding is compared as well: the same image can come from a file in either encoding,
    // and the save picks the form it writes by this bit. A missing file counts as an empty image.
    if (file == OpenedImage && (fileOptions & kSettingsUtf8) == OpenedEncoding) {
        PutIntoImage(edited);  // nobody else changed it
        return 0;
    }
    if (!OriginsValid) {
        PutIntoImage(edited);
        return kSaveEntryRemoved;
    }
    const SplitImage before = SplitBytes(OpenedImage);
    const SplitImage after = SplitBytes(edited);
    SplitImage now = SplitBytes(file);
    if (const int error = ApplyChanges(before, after, ImageBlockOrigins, now); error != 0) {
        PutIntoImage(edited);
        return error;
    }
    const Bytes merged = Join(now);
    // Must come before PutIntoImage, which would write past the end of the buffer.
    if (merged.size() >= SettingsImage.size()) {
        PutIntoImage(edited);
        return kSaveImageTooLarge;
    }
    PutIntoImage(merged);
    // Every entry of the merged list must read back, as for any store.
    const SplitImage check = Split();
    if (check.blocks.size() != now.blocks.size()) {
        StoreUnreadableLine = ParseStoppedAtLine > 0 ? ParseStoppedAtLine : 1;
        PutIntoImage(edited);
        return kSaveWouldNotReadBack;
    }
    // The user's options stay, but the encoding is the one the file has now.
    WorkingProfile.options = (editedOptions & ~kSettingsUtf8) | (fileOptions & kSettingsUtf8);
    // Must match the merged image: FinishSave takes an empty list to mean that no entry is left
    // and sets the image length to 0.
    fields.dictionaries.clear();
    for (const Block& block : now.blocks) {
        fields.dictionaries.push_back(block.name);
    }
    return 0;
}

}  // namespace wf
