/*
 * Turns the marked-up text of ResultBuffer into an HTML page, written through one StagedOutput.
 * WriteHtmlExport builds the title first, because the encoding is chosen from it and the header
 * has to name that encoding. RowWriter then walks the buffer once: a line starts with a flag unit,
 * which StartRow turns into colour, indent and italics, and goes on with text and marks until
 * kLineEnd closes the row. The title lies in WideScratch until PutTitle has run, so nothing may
 * reuse that buffer before then.
 */
#include "output/html_export.h"

#include <cstddef>

#include "core/result_buffer.h"
#include "core/search_options.h"
#include "core/shared_buffers.h"
#include "output/export_format.h"
#include "output/staged_output.h"

namespace wf {

namespace {

constexpr char kDocumentStart[] =
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\">"
    "\n<html>\n<head>\n<meta http-equiv=\"content-type\" content=\"text/html; charset=";
constexpr char kTitleStart[] = "\">\n<title>";
constexpr char kBodyStart[] = "</title>\n</head>\n<body>\n";
constexpr char kTableStart[] = "<table border=\"0\" cellpadding=\"0\" cellspacing=\"0\">\n";
constexpr char kTableEnd[] = "</table>\n";
constexpr char kDocumentEnd[] = "</body>\n</html>\n";

constexpr char kWhiteRow[] = "<tr bgcolor=\"#ffffff\">";
constexpr char kGreyRow[] = "<tr bgcolor=\"#dedede\">";
constexpr char kIndentedCell[] = "<td>&nbsp;&nbsp;</td><td>";
constexpr char kFullWidthCell[] = "<td colspan=\"2\">";
constexpr char kRowEnd[] = "</td></tr>\n";

// Writes "&", "<" and ">" as entities; false for any other unit.
bool PutEscaped(StagedOutput& out, char16_t unit) {
    switch (unit) {
        case u'&':
            out.PutText("&amp;");
            return true;
        case u'<':
            out.PutText("&lt;");
            return true;
        case u'>':
            out.PutText("&gt;");
            return true;
        default:
            return false;
    }
}

void PutTitle(StagedOutput& out, const char16_t* title) {
    std::size_t end = 0;
    while (title[end] != 0) {
        ++end;
    }
    for (std::size_t i = 0; i < end; ++i) {
        if (!PutEscaped(out, title[i])) {
            // i goes in by reference, so a character of two units can move it on; the loop's ++i
            // then steps past the last unit used.
            out.PutCharacter(title, i, end);
        }
    }
}

// One table row per line; a line's bold state is not closed at its end,
// as the list itself starts every line unmarked.
class RowWriter {
  public:
    explicit RowWriter(StagedOutput& out)
        : out_(out),
          greyRows_((AppFlags & kToggleBackground) != 0),
          italicTargets_((AppFlags & kTargetItalics) != 0),
          indentTargets_((AppFlags & kIndentTarget) != 0) {}

    void StartRow(char16_t flag) {
        target_ = (flag & kLineFlagSecondSide) != 0;
        out_.PutText(greyRows_ && (flag & kLineFlagParity) != 0 ? kGreyRow : kWhiteRow);
        // Both forms fill two columns, one with an extra cell and one by colspan, so indented and
        // plain rows share one grid; kRowEnd closes the cell opened last.
        out_.PutText(target_ && indentTargets_ ? kIndentedCell : kFullWidthCell);
        if (target_ && italicTargets_) {
            out_.PutText("<em>");
        }
        bold_ = false;
        emptyCell_ = true;
    }

    void EndRow() {
        // A row of nothing but blanks would collapse in a browser; the hard blank keeps its
        // height.
        if (emptyCell_) {
            out_.PutText("&nbsp;");
        }
        if (target_ && italicTargets_) {
            out_.PutText("</em>");
        }
        out_.PutText(kRowEnd);
    }

    // Writes the rows of ResultBuffer, which is not empty.
    void WriteRows() {
        const char16_t* text = ResultBuffer.data();
        const std::size_t end = ResultBuffer.size();
        StartRow(text[0]);
        for (std::size_t i = 1; i < end; ++i) {
            // Letters, digits and most signs stand for themselves; any of
            // them but a blank fills the cell.
            bool filled = false;
            // With the flag at 0 and "ab&c" after it, the run copies a and b and returns 3, the &
            // goes to PutEscaped below, and the next round starts at 4. A run may also reach end,
            // where text[i] must not be read.
            i = out_.PutAsciiRun<true, u'&', u'<', u'>'>(text, i, end, &filled);
            if (filled) {
                emptyCell_ = false;
            }
            if (i == end) {
                break;
            }
            const char16_t unit = text[i];
            switch (unit) {
                case kMarkToggle:
                    bold_ = !bold_;
                    out_.PutText(bold_ ? "<b>" : "</b>");
                    break;
                case kBreakOpportunity:
                    break;
                case kSoftBreak:
                    out_.PutByte(' ');
                    break;
                case kLineEnd:
                    EndRow();
                    // The last kLineEnd opens no further row. The bound is tested first, as i + 1
                    // may lie past the text.
                    if (i + 1 >= end || text[i + 1] == 0) {
                        return;
                    }
                    // This ++i moves to the flag and the loop's own passes it: with kLineEnd at 9,
                    // the flag is at 10 and the text goes on at 11.
                    StartRow(text[++i]);
                    break;
                case 0:
                    // A text cut off inside a line still gives a whole row.
                    EndRow();
                    return;
                default:
                    if (!PutEscaped(out_, unit)) {
                        out_.PutCharacter(text, i, end);
                        if (unit != u' ') {
                            emptyCell_ = false;
                        }
                    }
                    break;
            }
        }
        EndRow();
    }

  private:
    StagedOutput& out_;
    const bool greyRows_;
    const bool italicTargets_;
    const bool indentTargets_;
    bool target_ = false;
    bool bold_ = false;
    bool emptyCell_ = true;
};

}  // namespace

bool WriteHtmlExport(ByteStream& file, std::span<std::uint8_t> staging) {
    char16_t* title = WideScratch.data();
    BuildExportTitle(title, WideScratch.size());
    const TextEncoding encoding = ChooseExportEncoding(title);

    StagedOutput out(file, staging, encoding);
    out.PutText(kDocumentStart);
    out.PutText(encoding == TextEncoding::Iso8859 ? "ISO-8859-1" : "UTF-8");
    out.PutText(kTitleStart);
    PutTitle(out, title);
    out.PutText(kBodyStart);
    // WriteRows would take the first unit of an empty list for a flag, so such a page gets no
    // table.
    if (ResultBuffer[0] != 0) {
        out.PutText(kTableStart);
        RowWriter(out).WriteRows();
        out.PutText(kTableEnd);
    }
    out.PutText(kDocumentEnd);
    // The tail of the page is still staged and reaches the file only through this call, which also
    // reports any earlier short write.
    return out.Finish();
}

bool WriteHtmlExport(ByteStream& file) {
    return WriteHtmlExport(file, BlockBuffer);
}

}  // namespace wf
