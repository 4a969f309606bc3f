#include "output/scratchpad_append.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>

#include "core/result_buffer.h"
#include "core/search_options.h"
#include "core/shared_buffers.h"
#include "output/scratchpad_path.h"
#include "output/text_encoding.h"
#include "platform/files/byte_stream.h"
#include "platform/files/file_system.h"

namespace wf {

namespace {

// A piece ends once it holds this many units; the rest of a longer line is
// carried on into the same sub-entry.
constexpr std::size_t kPieceUnits = 1023;

constexpr char kJoiner[] = " | ";
constexpr std::size_t kJoinerBytes = 3;
constexpr char kSideSeparator[] = " :: ";
constexpr char kLineEnding[] = "\r\n";

bool IsTargetFlag(char16_t flag) {
    return (flag & kLineFlagSecondSide) != 0;
}

// The greatest offset in offset .. length - 1 whose unit is neither a blank,
// a line end nor a mark toggle, line flags not counted; -1 when there is
// none. A 0 ends the text early. A drag to the end of a line selects up to
// the next line's first character, so a match opening that line puts its
// mark toggle into the selection; it shows nothing and must not start an
// empty source piece.
std::int32_t LastContentOffset(const char16_t* selection, std::int32_t offset,
                               std::int32_t length) {
    std::int32_t last = -1;
    for (std::int32_t i = offset; i < length && selection[i] != 0; ++i) {
        if (selection[i] == kLineEnd) {
            ++i;  // the next line's flag
        } else if (selection[i] != u' ' && selection[i] != kMarkToggle) {
            last = i;
        }
    }
    return last;
}

// The flag of the line that holds ResultBuffer[index].
char16_t FlagOfLineAt(std::int32_t index) {
    for (std::int32_t i = index; i > 0; --i) {
        if (ResultBuffer[i - 1] == kLineEnd) {
            return ResultBuffer[i];
        }
    }
    return ResultBuffer[0];
}

enum class Pass { Source, Target };

// One walk over the selection that writes the pieces of one side. Both
// passes count the target text the same way, so they stop at the same
// place.
class SelectionWalk {
  public:
    SelectionWalk(Pass pass, ByteStream& file, TextEncoding encoding)
        : pass_(pass), file_(file), encoding_(encoding) {}

    void Run(std::int32_t start, std::int32_t offset, std::int32_t last) {
        const char16_t* selection = ResultBuffer.data() + start;
        bool target = IsTargetFlag(FlagOfLineAt(start + offset));
        if (target) {
            // No source text selected: the search expression stands in.
            LoadExpression();
            Emit(false, true);
        }
        n_ = 0;
        continued_ = false;
        for (std::int32_t i = offset;; ++i) {
            char16_t unit = selection[i];
            if (unit == kSoftBreak) {
                unit = u' ';
            }
            const bool more = i < last;
            if (unit == kLineEnd || !more) {
                if (collected_ > kMaxAppendTargetBytes) {
                    return;
                }
                if (unit != kLineEnd && unit != kMarkToggle) {
                    piece_[n_++] = unit;
                }
                if (n_ > 0 && piece_[n_ - 1] == u' ') {
                    --n_;
                }
                Emit(target, true);
                if (!target && !more) {
                    // The selection ends on the source side: the search
                    // expression stands in for the target text.
                    LoadExpression();
                    Emit(true, true);
                }
                if (!more) {
                    return;
                }
                target = IsTargetFlag(selection[++i]);
                continue;
            }
            if (n_ == kPieceUnits) {
                if (collected_ > kMaxAppendTargetBytes) {
                    return;
                }
                CarryOn(target);
            }
            if (unit != kMarkToggle) {
                piece_[n_++] = unit;
            }
        }
    }

    bool WriteFailed() const { return failed_; }

  private:
    void LoadExpression() {
        n_ = 0;
        continued_ = false;
        for (const char16_t unit : SearchHistory[0]) {
            if (unit == 0) {
                break;
            }
            piece_[n_++] = unit;
        }
    }

    // Writes out the piece so far but keeps a final blank (the piece's end
    // may still take it back) or a high surrogate (its partner follows).
    void CarryOn(bool target) {
        const char16_t tail = piece_[n_ - 1];
        const bool keep = tail == u' ' || IsHighSurrogate(tail);
        n_ -= keep ? 1 : 0;
        Emit(target, false);
        if (keep) {
            piece_[0] = tail;
            n_ = 1;
        }
    }

    // Emits piece_[0 .. n_ - 1] on one side, with the joiner before it when
    // it starts a sub-entry and the side already holds text. A whole piece
    // ends its sub-entry; the staging is empty afterwards.
    void Emit(bool target, bool endsPiece) {
        const std::size_t bytes = EncodeText(piece_, n_, encoding_, LineBuffer.data());
        std::size_t& written = target ? collected_ : sourceBytes_;
        const bool join = !continued_ && written > 0;
        if (join) {
            written += kJoinerBytes;
        }
        written += bytes;
        if ((pass_ == Pass::Target) == target) {
            if (join) {
                Write(kJoiner, kJoinerBytes);
            }
            Write(LineBuffer.data(), bytes);
        }
        n_ = 0;
        continued_ = !endsPiece;
    }

    void Write(const void* data, std::size_t count) {
        if (count > 0 && file_.Write(data, count) != count) {
            failed_ = true;
        }
    }

    const Pass pass_;
    ByteStream& file_;
    const TextEncoding encoding_;
    char16_t* const piece_ = WideScratch.data();
    std::size_t n_ = 0;
    bool continued_ = false;  // part of the current piece is out already
    std::size_t collected_ = 0;
    std::size_t sourceBytes_ = 0;
    bool failed_ = false;
};

}  // namespace

AppendOutcome AppendToScratchpad(std::int32_t start, std::int32_t length, std::int32_t offset) {
    if (offset >= length || ScratchpadPath(WideScratch.data()) != kScratchpadExists) {
        return {0, false};
    }
    ByteStream file;
    RegularFileState state = RegularFileState::Opened;
    errno = 0;
    if (!file.OpenRegular(WideScratch.data(), OpenMode::Append, &state)) {
        AppendOutcome refused{1, false, true};
        refused.notRegular = state == RegularFileState::NotRegular;
        refused.cause = errno;
        return refused;
    }
    // A line that cannot be written whole is taken back whole: a piece of
    // it would glue the next append onto it and pair sides wrongly.
    const long lengthBefore = file.Size();
    std::array<char16_t, kScratchpadPathUnits> path{};
    std::copy(WideScratch.begin(), WideScratch.begin() + kScratchpadPathUnits, path.begin());
    // WideScratch is free again: it stages the pieces from here on.
    std::int32_t last = LastContentOffset(ResultBuffer.data() + start, offset, length);
    if (last < offset) {
        last = offset;
    }
    const TextEncoding encoding = DictionaryEncoding();
    errno = 0;
    SelectionWalk sources(Pass::Source, file, encoding);
    sources.Run(start, offset, last);
    bool failed = sources.WriteFailed();
    failed |= file.Write(kSideSeparator, 4) != 4;
    SelectionWalk targets(Pass::Target, file, encoding);
    targets.Run(start, offset, last);
    failed |= targets.WriteFailed();
    failed |= file.Write(kLineEnding, 2) != 2;
    const int cause = errno;
    failed |= !file.Close();
    AppendOutcome outcome{1, failed};
    if (failed) {
        outcome.cause = cause != 0 ? cause : errno;
        outcome.undone = lengthBefore >= 0 && TruncateFile(path.data(), lengthBefore);
    }
    return outcome;
}

}  // namespace wf
