#include "output/csv_export.h"

#include <cstddef>

#include "core/result_buffer.h"
#include "core/shared_buffers.h"
#include "output/export_format.h"
#include "output/staged_output.h"

namespace wf {

namespace {

// The blank that ends every list line is not part of its field.
void CloseField(StagedOutput& out) {
    out.TakeBackBlank();
    out.PutByte('"');
}

void WriteFields(StagedOutput& out) {
    const char16_t* text = ResultBuffer.data();
    const std::size_t end = ResultBuffer.size();
    out.PutByte('"');
    for (std::size_t i = 1; i < end; ++i) {
        i = out.PutAsciiRun<false, u'"'>(text, i, end, nullptr);
        if (i == end) {
            break;
        }
        const char16_t unit = text[i];
        switch (unit) {
            case kMarkToggle:
            case kBreakOpportunity:
                break;
            case kSoftBreak:
                out.PutByte(' ');
                break;
            case u'"':
                out.PutByte('"');
                out.PutByte('"');
                break;
            case kLineEnd: {
                CloseField(out);
                if (i + 1 >= end || text[i + 1] == 0) {
                    return;
                }
                // A target line adds a field, a source line starts a record.
                const char16_t flag = text[++i];
                out.PutText((flag & kLineFlagSecondSide) != 0 ? std::string_view(",\"")
                                                              : std::string_view("\r\n\""));
                break;
            }
            case 0:
                // A text cut off inside a line still closes its field.
                CloseField(out);
                return;
            default:
                out.PutCharacter(text, i, end);
                break;
        }
    }
    CloseField(out);
}

}  // namespace

bool WriteCsvExport(ByteStream& file, std::span<std::uint8_t> staging) {
    StagedOutput out(file, staging, ChooseExportEncoding(nullptr));
    if (ResultBuffer[0] != 0) {
        WriteFields(out);
    }
    return out.Finish();
}

bool WriteCsvExport(ByteStream& file) {
    return WriteCsvExport(file, BlockBuffer);
}

}  // namespace wf
