/*
 * Turns the dialog's fields into a block of settings text in LineBuffer and splices that block
 * into SettingsImage in memory. A store builds the text while WorkingProfile still holds the
 * edited entry's path, then parses the image once to find the byte offsets it needs and to load
 * the entry shown next. It cuts the old block, inserts the new one, and parses again to count the
 * blocks that can still be read. If the count is wrong, a snapshot taken beforehand puts the
 * image, the list and the edit state back. LineBuffer, WorkingProfile, EditIndex and
 * ImageBlockOrigins are shared globals, so the order of these steps matters.
 */
#include "settings/profile_block_store.h"

#include <cstring>
#include <vector>

#include "core/search_options.h"
#include "core/shared_buffers.h"
#include "platform/text/formatting.h"
#include "platform/text/number_reading.h"
#include "platform/text/utf_conversion.h"
#include "settings/settings_image.h"
#include "settings/settings_merge.h"
#include "settings/settings_parser.h"

namespace wf {

namespace {

// The kind decides where the block goes: Select rewrites the entry in edit at its own place,
// Confirm puts it before block 0, Add puts it at the selected block, and Delete inserts nothing.
enum class StoreKind { Confirm, Select, Add, Delete, Other };

StoreKind KindOf(std::uint32_t command) {
    switch (command) {
        case kConfirmCommand:
        case kDoubleTapCommand:
            return StoreKind::Confirm;
        case kSelectCommand:
            return StoreKind::Select;
        case kAddCommand:
            return StoreKind::Add;
        case kDeleteCommand:
            return StoreKind::Delete;
        default:
            return StoreKind::Other;
    }
}

// The block text grows in LineBuffer piece by piece.
class BlockWriter {
  public:
    void Bytes(const char* text) {
        const std::size_t count = std::strlen(text);
        std::memcpy(&LineBuffer[length_], text, count);
        length_ += count;
    }
    // A field's text as UTF-8. A text that cannot be converted (a lone
    // surrogate pasted into a field) is written as far as it converts.
    void Text(const char16_t* text) {
        const std::size_t units = WideLength(text);
        // Converts one code point at a time, so a failure loses only the text from that point on.
        // A surrogate pair is passed as two units, because neither half converts alone.
        for (std::size_t i = 0; i < units; ++i) {
            const std::size_t pair =
                IsHighSurrogate(text[i]) && i + 1 < units && IsLowSurrogate(text[i + 1]) ? 2 : 1;
            const std::size_t written =
                Utf16ToUtf8(&text[i], pair, &LineBuffer[length_], kLineBufferSize - length_);
            if (written == 0) {
                return;
            }
            length_ += written;
            i += pair - 1;
        }
    }
    void Number(const char* format, std::int32_t value) {
        const int written = FormatText(reinterpret_cast<char*>(&LineBuffer[length_]),
                                       kLineBufferSize - length_, format, value);
        length_ += written > 0 ? static_cast<std::size_t>(written) : 0;
    }
    std::size_t Length() const { return length_; }

  private:
    std::size_t length_ = 0;
};

// The part of the working profile's path that is written, and whether it is
// relative to the program folder (compared exactly, letter case included,
// up to and including the folder's last "/").
struct WrittenPath {
    // Points into WorkingProfile.dataBase, so it must be used before that profile is reset or
    // loaded again.
    const char16_t* text;
    bool relative;
};

// With the program path "/opt/wf/wordferret" the separator index is 7, so "/opt/wf/my/a.txt" is
// written as "my/a.txt" and marked relative. A path shorter than the folder differs at its
// terminator, which ends the loop before it reads further.
WrittenPath PathToWrite() {
    PathBuffer programPath{};
    const int separator = GetProgramPath(programPath, kProgramPathOnly);
    const char16_t* path = WorkingProfile.dataBase.data();
    if (separator < 0) {
        return {path, false};
    }
    for (int i = 0; i <= separator; ++i) {
        if (path[i] != programPath[static_cast<std::size_t>(i)]) {
            return {path, false};
        }
    }
    return {path + separator + 1, true};
}

// An empty Name stands for the dictionary's file name; inside the program
// folder that is its path relative to the folder.
const char16_t* NameToWrite(const SettingsFields& fields, const WrittenPath& path) {
    if (fields.name[0] != 0) {
        return fields.name.data();
    }
    if (path.relative) {
        return path.text;
    }
    // Without a separator the index is -1, and adding 1 keeps the whole text.
    return path.text + (LastSeparatorIndex(path.text) + 1);
}

// Unreadable text and sizes outside 8 to 16 become -12, which BuildProfileBlock takes as a sign to
// write no FontSize line.
std::int32_t FontSizeToWrite(const SettingsFields& fields) {
    std::int32_t value = 0;
    if (!ReadDecimal(fields.fontSize.data(), &value) || value < kMinFontSize ||
        value > kMaxFontSize) {
        return kPlatformFontSize;
    }
    return value;
}

// The two ends differ: a number that is too small or unreadable falls back to the default, while
// one that is too large is lowered to the maximum.
std::int32_t MaxHitsToWrite(const SettingsFields& fields) {
    std::int32_t value = 0;
    if (!ReadDecimal(fields.maxHits.data(), &value) || value < kMinMaxHits) {
        return kDefaultMaxHits;
    }
    return value > kMaxMaxHits ? kMaxMaxHits : value;
}

// The bits are inverted: each one is set when its option is off. With all three on the value is 0
// and no line is written; with only targetItalics off it is 2.
std::int32_t DisplayValue(const SettingsFields& fields) {
    return (fields.toggleBackground ? 0 : 1) + (fields.targetItalics ? 0 : 2) +
           (fields.indentTarget ? 0 : 4);
}

// The list choices count as set only above 0, so a first entry or a negative value leaves the bit
// clear. Type 1 with encoding 1 and the rest off gives 0x204, written in decimal as 516.
std::int32_t FlagsValue(const SettingsFields& fields) {
    return (fields.type > 0 ? 0x200 : 0) + (fields.encoding > 0 ? 4 : 0) +
           (fields.reverseOutput ? 2 : 0) + (fields.language > 0 ? 1 : 0);
}

// Removes the carriage returns and line feeds that stand directly before
// `offset`: blocks end up separated by exactly one empty line.
void RemoveLineBreaksBefore(std::size_t offset) {
    // At offset 0 the loop does not run and the cut has length 0.
    std::size_t begin = offset;
    while (begin > 0 && (SettingsImage[begin - 1] == '\r' || SettingsImage[begin - 1] == '\n')) {
        --begin;
    }
    CutImageBytes(begin, offset - begin);
}

// Negative results of the parse are taken as offset 0.
std::size_t Offset(std::int32_t value) {
    return value > 0 ? static_cast<std::size_t>(value) : 0;
}

}  // namespace

// Values equal to their default are left out, while the name, DataBase and SwitchLanguage are
// written for every block. The text is not zero-terminated, so callers need the returned length,
// and each call overwrites the LineBuffer text of the one before.
std::size_t BuildProfileBlock(const SettingsFields& fields) {
    const WrittenPath path = PathToWrite();
    BlockWriter block;
    block.Bytes("\r\n\r\n[");
    block.Text(NameToWrite(fields, path));
    block.Bytes("]\r\nDataBase=");
    block.Text(path.text);
    if (fields.title[0] != 0) {
        block.Bytes("\r\nStartMessage=");
        block.Text(fields.title.data());
    }
    if (fields.caseSensitive) {
        block.Bytes("\r\nCaseSensitive=1");
    }
    if (fields.lineBegin) {
        block.Bytes("\r\nLineBegin=1");
    }
    if (fields.wordBegin) {
        block.Bytes("\r\nWordBegin=1");
    }
    if (fields.wordEnd) {
        block.Bytes("\r\nWordEnd=1");
    }
    if (!fields.openDialog) {
        block.Bytes("\r\nOpenDialog=0");
    }
    if (const std::int32_t maxHits = MaxHitsToWrite(fields); maxHits != kDefaultMaxHits) {
        block.Number("\r\nMaxHits=%d", maxHits);
    }
    if (const std::int32_t fontSize = FontSizeToWrite(fields); fontSize != kPlatformFontSize) {
        block.Number("\r\nFontSize=%d", fontSize);
    }
    if (fields.direction != kNoChoice && fields.direction != kDirectionBothSides) {
        block.Number("\r\nSearchDirection=%d", fields.direction);
    }
    if (const std::int32_t display = DisplayValue(fields); display != 0) {
        block.Number("\r\nOutputFormat=%d", display);
    }
    block.Number("\r\nSwitchLanguage=%d\r\n\r\n", FlagsValue(fields));
    return block.Length();
}

namespace {

// Only a store that inserts its block can make the image grow.
bool Inserts(StoreKind kind) {
    return kind != StoreKind::Delete && EditIndex != kEditNone;
}

// The old block still counts here, because the test runs before anything is cut. With an image of
// 65000 bytes a block of 535 passes and one of 536 is refused.
bool Overflows(std::size_t blockLength) {
    return blockLength + SettingsImageLength >= kBlockBufferSize;
}

// Counts the blocks a parse of the image sees.
class BlockCounter final : public DictionaryListSink {
  public:
    void AppendDictionaryName(std::u16string_view) override { ++count; }
    void SetNameField(std::u16string_view) override {}
    void SelectDictionary(int) override {}
    std::size_t count = 0;
};

// Everything a store changes, to put back when its image would not read back.
class StoreUndo {
  public:
    // Must be constructed before the first change to the list, the image or WorkingProfile. Only
    // the bytes in use are copied, and Restore sets the length back to match.
    explicit StoreUndo(const SettingsFields& fields)
        : image_(SettingsImage.begin(),
                 SettingsImage.begin() + static_cast<std::ptrdiff_t>(SettingsImageLength)),
          dictionaries_(fields.dictionaries),
          listSelection_(fields.listSelection),
          profile_(WorkingProfile),
          editIndex_(EditIndex),
          origins_(ImageBlockOrigins) {}

    void Restore(SettingsFields& fields) const {
        std::copy(image_.begin(), image_.end(), SettingsImage.begin());
        SettingsImageLength = image_.size();
        fields.dictionaries = dictionaries_;
        fields.listSelection = listSelection_;
        WorkingProfile = profile_;
        EditIndex = editIndex_;
        ImageBlockOrigins = origins_;
    }

  private:
    std::vector<std::uint8_t> image_;
    std::vector<std::u16string> dictionaries_;
    int listSelection_;
    DictionaryProfile profile_;
    std::int32_t editIndex_;
    std::vector<std::int32_t> origins_;
};

// Parses into a scratch profile, so counting leaves WorkingProfile as it is.
std::size_t VisibleBlocks() {
    BlockCounter counter;
    DictionaryProfile scratch;
    ParseSettings(SettingsImageLength, nullptr, nullptr, &counter, scratch.Fields());
    return counter.count;
}

// The line that keeps the image from reading back with `expected` blocks,
// or 0 when it reads back.
int UnreadableLineFor(std::size_t expected) {
    if (VisibleBlocks() == expected) {
        return 0;
    }
    // ParseStoppedAtLine belongs to the parse VisibleBlocks has just run. The fallback of 1 keeps
    // a wrong count from being reported as 0, which means success.
    return ParseStoppedAtLine > 0 ? ParseStoppedAtLine : 1;
}

}  // namespace

bool StoreWouldOverflow(const SettingsFields& fields, std::uint32_t command) {
    return Inserts(KindOf(command)) && Overflows(BuildProfileBlock(fields));
}

bool StoreProfileBlock(SettingsFields& fields, std::uint32_t command) {
    StoreUnreadableLine = 0;
    const StoreKind kind = KindOf(command);
    // Built first, because the path comes from WorkingProfile, which is emptied further down. The
    // text has to stay untouched in LineBuffer until the insertion.
    const std::size_t blockLength = BuildProfileBlock(fields);

    const bool inserts = Inserts(kind);
    if (inserts && Overflows(blockLength)) {
        return false;
    }
    const StoreUndo undo(fields);
    std::size_t expectedBlocks = VisibleBlocks();

    std::int32_t selected = fields.listSelection;
    if (EditIndex == kEditPendingNew && selected >= 0 && kind == StoreKind::Select) {
        // With a pending entry on top, list entry 3 is block 2 of the image. Choosing the pending
        // entry itself gives -1, which equals EditIndex and so ends the store below as no change.
        --selected;  // the pending entry is not in the image
    }
    // P is the block to rewrite or cut, and Q marks the entry to show next or the place to insert.
    // A pending entry has no block, so P is 0 and a Select inserts it before the first one.
    std::int32_t blockP = EditIndex >= 0 ? EditIndex : 0;
    if (kind == StoreKind::Select && selected == EditIndex) {
        return false;
    }
    std::int32_t blockQ = -1;
    if (kind == StoreKind::Delete && selected >= 0) {
        if (static_cast<std::size_t>(selected) < fields.dictionaries.size()) {
            fields.dictionaries.erase(fields.dictionaries.begin() + selected);
        }
        fields.listSelection = kNoChoice;
        blockP = selected;
        // The first remaining block is shown next: block 1 if block 0 is being deleted, otherwise
        // block 0.
        blockQ = selected == 0 && EditIndex != kEditPendingNew ? 1 : 0;
    } else if (kind == StoreKind::Confirm) {
        blockQ = 0;
    } else if (kind == StoreKind::Add || kind == StoreKind::Select) {
        blockQ = selected;
    }

    // The parse replaces the block numbers in blockP and blockQ with byte offsets, so the numbers
    // are saved here for the origin notes. The origin is also looked up now, before the cut
    // changes the numbering.
    const std::int32_t indexP = blockP;
    std::int32_t indexQ = blockQ;
    const std::int32_t origin = EditIndex >= 0 ? OriginOfBlock(EditIndex) : kNewBlock;

    WorkingProfile.dataBase[0] = 0;
    ResetProfile(WorkingProfile.Fields(), kPlatformFontSize);
    const std::int32_t lengthP =
        ParseSettings(SettingsImageLength, &blockP, &blockQ, nullptr, WorkingProfile.Fields());
    std::size_t offsetP = Offset(blockP);
    std::size_t offsetQ = Offset(blockQ);

    // A Delete with nothing selected deletes nothing, not the entry in edit.
    const bool cuts = EditIndex >= 0 && (kind != StoreKind::Delete || selected >= 0);
    if (cuts && offsetP < SettingsImageLength) {
        std::size_t cut = Offset(lengthP);
        cut = cut < SettingsImageLength - offsetP ? cut : SettingsImageLength - offsetP;
        CutImageBytes(offsetP, cut);
        NoteBlockCut(static_cast<std::size_t>(indexP));
        expectedBlocks -= expectedBlocks > 0 ? 1 : 0;
        // Both offsets were measured before the cut, so a later Q has to move down. With P at 100
        // and a cut of 50, Q at 300 becomes 250; a Q inside the cut range becomes 100. One block
        // fewer now precedes it, hence the lower index.
        if (offsetP < offsetQ) {
            offsetQ = offsetQ >= offsetP + cut ? offsetQ - cut : offsetP;
            --indexQ;
        }
    }
    if (kind != StoreKind::Select) {
        offsetP = offsetQ;
    }
    if (inserts && InsertImageBytes(offsetP, LineBuffer.data(), blockLength)) {
        // Runs after the insertion, while offsetP still marks the start of the new block. The
        // breaks before it go, and the block's own leading "\r\n\r\n" forms the gap.
        RemoveLineBreaksBefore(offsetP);
        ++expectedBlocks;
        const std::int32_t at = kind == StoreKind::Select ? indexP : indexQ;
        NoteBlockInserted(static_cast<std::size_t>(at > 0 ? at : 0), origin);
    }
    // Each block the store wrote must be seen by the next parse, and so
    // must every block that was seen before.
    if (const int line = UnreadableLineFor(expectedBlocks); line != 0) {
        undo.Restore(fields);
        StoreUnreadableLine = line;
        return false;
    }
    // From here on Inserts is false, so another store writes no block until EditIndex is set
    // again.
    EditIndex = kEditNone;
    return true;
}

}  // namespace wf
