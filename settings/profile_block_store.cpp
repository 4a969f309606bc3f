/*
 * Writes the edited dictionary's details back into the settings image as a text block, and moves,
 * replaces or removes blocks according to the command. BuildProfileBlock turns the fields and the
 * working profile's path into text in LineBuffer; StoreProfileBlock then locates the affected
 * blocks with ParseSettings, cuts the old one and inserts the new one. The order is strict: the
 * text must be built before WorkingProfile is cleared, and LineBuffer must stay untouched until
 * the insertion. EditIndex tells which block is in edit and goes to kEditNone after a completed
 * store.
 */
#include "settings/profile_block_store.h"

#include <cstring>

#include "core/search_options.h"
#include "core/shared_buffers.h"
#include "platform/text/formatting.h"
#include "platform/text/number_reading.h"
#include "platform/text/utf_conversion.h"
#include "settings/settings_image.h"
#include "settings/settings_parser.h"

namespace wf {

namespace {

// Of these only Delete never inserts a block; Other still writes back an entry in edit.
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
        for (std::size_t i = 0; i < units; ++i) {
            // The halves of a surrogate pair go to the converter together, since neither is a
            // character alone; the loop then skips the second half.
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
    const char16_t* text;
    bool relative;
};

// The returned text points into WorkingProfile.dataBase and is valid only while the path there is
// unchanged. With the program in "/opt/wf/" the separator is at index 7, and "/opt/wf/dicts/a.tdb"
// is written as "dicts/a.tdb".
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
    return path.text + (LastSeparatorIndex(path.text) + 1);
}

// Text that is no number or lies outside 8 to 16 gives -12, and BuildProfileBlock then leaves the
// FontSize line out.
std::int32_t FontSizeToWrite(const SettingsFields& fields) {
    std::int32_t value = 0;
    if (!ReadDecimal(fields.fontSize.data(), &value) || value < kMinFontSize ||
        value > kMaxFontSize) {
        return kPlatformFontSize;
    }
    return value;
}

// Unreadable or too small input falls back to the default, while too large a number is only
// lowered to the maximum.
std::int32_t MaxHitsToWrite(const SettingsFields& fields) {
    std::int32_t value = 0;
    if (!ReadDecimal(fields.maxHits.data(), &value) || value < kMinMaxHits) {
        return kDefaultMaxHits;
    }
    return value > kMaxMaxHits ? kMaxMaxHits : value;
}

// Each bit stands for a setting that is off, so with all three on the value is 0 and no line is
// written. With toggleBackground and indentTarget off it is 1 + 4 = 5.
std::int32_t DisplayValue(const SettingsFields& fields) {
    return (fields.toggleBackground ? 0 : 1) + (fields.targetItalics ? 0 : 2) +
           (fields.indentTarget ? 0 : 4);
}

// Adds up separate bits, later printed in decimal: a type above 0 with reverse output, the other
// two at 0, gives 512 + 2 = 514.
std::int32_t FlagsValue(const SettingsFields& fields) {
    return (fields.type > 0 ? 0x200 : 0) + (fields.encoding > 0 ? 4 : 0) +
           (fields.reverseOutput ? 2 : 0) + (fields.language > 0 ? 1 : 0);
}

// Removes the carriage returns and line feeds that stand directly before
// `offset`: blocks end up separated by exactly one empty line.
void RemoveLineBreaksBefore(std::size_t offset) {
    std::size_t begin = offset;
    while (begin > 0 && (SettingsImage[begin - 1] == '\r' || SettingsImage[begin - 1] == '\n')) {
        --begin;
    }
    CutImageBytes(begin, offset - begin);
}

std::size_t Offset(std::int32_t value) {
    return value > 0 ? static_cast<std::size_t>(value) : 0;
}

}  // namespace

// The name, DataBase and SwitchLanguage lines are written in every block, the others only when
// their field calls for it. Each call overwrites the block built before it in LineBuffer.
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

bool Overflows(std::size_t blockLength) {
    // The old block is still counted here, although a replacement cuts it first, so the test leans
    // towards refusing.
    return blockLength + SettingsImageLength >= kBlockBufferSize;
}

}  // namespace

bool StoreWouldOverflow(const SettingsFields& fields, std::uint32_t command) {
    return Inserts(KindOf(command)) && Overflows(BuildProfileBlock(fields));
}

// Both false returns come before the image, the list or EditIndex changes, so a refused store
// leaves the edit as it was.
bool StoreProfileBlock(SettingsFields& fields, std::uint32_t command) {
    const StoreKind kind = KindOf(command);
    const std::size_t blockLength = BuildProfileBlock(fields);

    const bool inserts = Inserts(kind);
    if (inserts && Overflows(blockLength)) {
        return false;
    }

    std::int32_t selected = fields.listSelection;
    if (EditIndex == kEditPendingNew && selected >= 0 && kind == StoreKind::Select) {
        --selected;  // the pending entry is not in the image
    }
    std::int32_t blockP = EditIndex >= 0 ? EditIndex : 0;
    // For a pending entry, list selection 0 has become -1 above and equals EditIndex, so choosing
    // the entry already in edit ends here as well.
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
        // When block 0 itself is deleted, block 1 is the one that becomes first.
        blockQ = selected == 0 && EditIndex != kEditPendingNew ? 1 : 0;
    } else if (kind == StoreKind::Confirm) {
        blockQ = 0;
    } else if (kind == StoreKind::Add || kind == StoreKind::Select) {
        blockQ = selected;
    }

    WorkingProfile.dataBase[0] = 0;
    ResetProfile(WorkingProfile.Fields(), kPlatformFontSize);
    // Both variables go in as block indexes and are read afterwards as byte offsets in the image,
    // with lengthP as the number of bytes to cut.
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
        // Bytes behind the cut move forward. With offsetP 100 and a cut of 50, an offsetQ of 300
        // becomes 250, and one of 120, inside the cut, becomes 100.
        if (offsetP < offsetQ) {
            offsetQ = offsetQ >= offsetP + cut ? offsetQ - cut : offsetP;
        }
    }
    // Select puts the block back where the old one was cut. For the other commands blockQ gives
    // the place, so Confirm moves the block to the front, where the start-up read finds the active
    // profile.
    if (kind != StoreKind::Select) {
        offsetP = offsetQ;
    }
    if (inserts && InsertImageBytes(offsetP, LineBuffer.data(), blockLength)) {
        // This must follow the insertion, because removing the breaks earlier would shift the
        // place that offsetP names. The new block brings its own leading line breaks.
        RemoveLineBreaksBefore(offsetP);
    }
    EditIndex = kEditNone;
    return true;
}

}  // namespace wf
