/*
 * Holds the editing rules for one UTF-16 string with an anchor and a caret, and cuts it into
 * display rows. The deletions stretch an empty selection over the piece to remove and then end in
 * ReplaceSelection, which changes the text and brings anchor and caret together again. The rows
 * from WrapRows are indexes into the text as it was at that moment, so they have to be made anew
 * after an edit or a change of width.
 */
#include "platform/controls/edit_text.h"

#include <algorithm>

namespace wf {

namespace {

// Letters and digits of any script (every unit beyond ASCII but the
// no-break space and the general punctuation block counts) and the
// underscore make up words.
bool IsWordUnit(char16_t unit) {
    if (unit >= 0x80) {
        // Surrogate halves pass this test, so a step by words does not stop between the two halves
        // of a pair.
        return unit != 0x00A0 && (unit < 0x2000 || unit > 0x206F) && unit != 0x3000;
    }
    return (unit >= u'0' && unit <= u'9') || (unit >= u'A' && unit <= u'Z') ||
           (unit >= u'a' && unit <= u'z') || unit == u'_';
}

}  // namespace

std::u16string EditText::SelectedText() const {
    return text_.substr(static_cast<std::size_t>(SelectionStart()),
                        static_cast<std::size_t>(SelectionEnd() - SelectionStart()));
}

void EditText::SetText(std::u16string text) {
    text_ = std::move(text);
    caret_ = anchor_ = 0;
}

void EditText::Select(int start, int end) {
    if (start < 0) {
        anchor_ = caret_;
        return;
    }
    if (end < 0 || end > Length()) {
        end = Length();
    }
    // start may lie beyond end: Select(5, 2) on ten units puts the anchor at 5 and the caret at 2,
    // which selects 2 to 5 with the caret on the left.
    anchor_ = std::min(start, Length());
    caret_ = end;
}

void EditText::MoveCaret(int pos, bool extend) {
    caret_ = std::clamp(pos, 0, Length());
    if (!extend) {
        anchor_ = caret_;
    }
}

bool EditText::ReplaceSelection(std::u16string_view replacement) {
    const int start = SelectionStart();
    const int count = SelectionEnd() - start;
    if (count == 0 && replacement.empty()) {
        return false;
    }
    text_.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(count),
                  replacement.data(), replacement.size());
    caret_ = anchor_ = start + static_cast<int>(replacement.size());
    return true;
}

bool EditText::DeleteForward() {
    if (!HasSelection()) {
        if (caret_ >= Length()) {
            return false;
        }
        caret_ = NextPosition(caret_);
    }
    return ReplaceSelection({});
}

bool EditText::DeleteBackward() {
    if (!HasSelection()) {
        if (caret_ == 0) {
            return false;
        }
        anchor_ = PreviousPosition(caret_);
    }
    return ReplaceSelection({});
}

bool EditText::DeleteWordBackward() {
    if (!HasSelection()) {
        // At position 0 the anchor lands on the caret, so ReplaceSelection finds nothing to remove
        // and returns false; no test of its own is needed.
        anchor_ = PreviousWordStart(caret_);
    }
    return ReplaceSelection({});
}

bool EditText::DeleteWordForward() {
    if (!HasSelection()) {
        caret_ = NextWordEnd(caret_);
    }
    return ReplaceSelection({});
}

int EditText::PreviousPosition(int pos) const {
    if (pos <= 0) {
        return 0;
    }
    if (pos >= 2 && text_[pos - 1] == u'\n' && text_[pos - 2] == u'\r') {
        return pos - 2;
    }
    return pos - 1;
}

int EditText::NextPosition(int pos) const {
    if (pos >= Length()) {
        return Length();
    }
    if (text_[pos] == u'\r' && pos + 1 < Length() && text_[pos + 1] == u'\n') {
        return pos + 2;
    }
    return pos + 1;
}

// Example with units 10 wide and a width of 50: "hello world" gives rows 0-5 and 6-11, the blank
// at 5 being in neither. In "ab cdefg" five units fit, the search goes back to the blank at 2, and
// the rows are 0-2 and 3-8.
std::vector<EditRow> EditText::WrapRows(
    int width, const std::function<int(const char16_t*, int)>& measure) const {
    std::vector<EditRow> rows;
    const int length = Length();
    int lineStart = 0;
    while (true) {
        // One hard line: up to a CR LF, LF or the end.
        int lineEnd = lineStart;
        while (lineEnd < length && text_[lineEnd] != u'\n' && text_[lineEnd] != u'\r') {
            ++lineEnd;
        }
        int rowStart = lineStart;
        // Runs at least once, so an empty line, or an empty text, still gets a row for the caret.
        do {
            int fit = rowStart;
            int used = 0;
            while (fit < lineEnd) {
                const int w = measure(text_.data() + fit, 1);
                // The first unit of a row is taken even if it is too wide; otherwise a narrow
                // control would loop here for ever.
                if (used + w > width && fit > rowStart) {
                    break;
                }
                used += w;
                ++fit;
            }
            int rowEnd = fit;
            int next = fit;
            if (fit < lineEnd && text_[fit] == u' ') {
                next = fit + 1;  // the blank that did not fit ends the row
            } else if (fit < lineEnd) {
                // Break after the last blank of the row when there is one.
                for (int i = fit; i > rowStart; --i) {
                    if (text_[i - 1] == u' ') {
                        rowEnd = i - 1;
                        next = i;
                        break;
                    }
                }
            }
            rows.push_back({rowStart, rowEnd});
            rowStart = next;
        } while (rowStart < lineEnd);
        if (lineEnd >= length) {
            break;
        }
        lineStart = lineEnd + 1;
        if (text_[lineEnd] == u'\r' && lineStart < length && text_[lineStart] == u'\n') {
            ++lineStart;
        }
        // Text ending in a line break has one more, empty row after it.
        if (lineStart >= length) {
            rows.push_back({lineStart, lineStart});
            break;
        }
    }
    return rows;
}

// Relies on rows sorted by start. A blank dropped at a wrap counts to the row before it; without
// rows the result is 0.
int RowOfPosition(const std::vector<EditRow>& rows, int pos) {
    int row = 0;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        if (rows[i].start <= pos) {
            row = i;
        }
    }
    return row;
}

int EditText::PreviousWordStart(int pos) const {
    while (pos > 0 && !IsWordUnit(text_[pos - 1])) {
        --pos;
    }
    while (pos > 0 && IsWordUnit(text_[pos - 1])) {
        --pos;
    }
    return pos;
}

// In "foo, bar" a step from 3 passes the comma and the blank and stops at 8.
int EditText::NextWordEnd(int pos) const {
    while (pos < Length() && !IsWordUnit(text_[pos])) {
        ++pos;
    }
    while (pos < Length() && IsWordUnit(text_[pos])) {
        ++pos;
    }
    return pos;
}

}  // namespace wf
