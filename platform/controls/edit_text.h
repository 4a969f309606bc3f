// The text of an edit control with its caret and selection, and the rows a
// multi-line control wraps it into. No window here, so it can be tested on
// its own.
//
// Positions are UTF-16 indexes 0..length. The selection runs between the
// anchor and the caret, in either order; it is empty when they are equal.
// A line break is CR LF (a lone LF is accepted too).
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace wf {

struct EditRow {
    int start = 0;
    int end = 0;  // before the line break or the blank where it wraps
};

class EditText {
  public:
    const std::u16string& Text() const { return text_; }
    int Length() const { return static_cast<int>(text_.size()); }
    int Caret() const { return caret_; }
    int Anchor() const { return anchor_; }
    int SelectionStart() const { return std::min(anchor_, caret_); }
    int SelectionEnd() const { return std::max(anchor_, caret_); }
    bool HasSelection() const { return anchor_ != caret_; }
    std::u16string SelectedText() const;

    // Replaces all text; the caret goes to its start.
    void SetText(std::u16string text);
    // start < 0: no selection (the caret stays); end < 0 or past the end:
    // the end of the text.
    void Select(int start, int end);
    // The caret moves to pos; with extend the anchor stays.
    void MoveCaret(int pos, bool extend);
    // Replaces the selection (or inserts at the caret); the caret ends
    // after the new text. Returns false when nothing changed.
    bool ReplaceSelection(std::u16string_view replacement);
    // Delete and Backspace: the selection, else one unit (a whole CR LF).
    bool DeleteForward();
    bool DeleteBackward();

    // Ctrl+Backspace and Ctrl+Delete: the selection, else back to the start
    // of the word before the caret, or on to the end of the word after it.
    bool DeleteWordBackward();
    bool DeleteWordForward();

    // Neighbouring caret positions, stepping over a CR LF in one go.
    int PreviousPosition(int pos) const;
    int NextPosition(int pos) const;
    // The steps of Ctrl+Left and Ctrl+Right: the start of the word before
    // pos, the end of the word after it. Blanks, line breaks and ASCII
    // punctuation lie between words.
    int PreviousWordStart(int pos) const;
    int NextWordEnd(int pos) const;

    // Wraps into rows of at most `width` pixels, breaking after blanks
    // where it can; `measure` gives the pixel width of a piece of text.
    std::vector<EditRow> WrapRows(int width,
                                  const std::function<int(const char16_t*, int)>& measure) const;

  private:
    std::u16string text_;
    int caret_ = 0;
    int anchor_ = 0;
};

// The row holding a caret position (the last row whose start is <= pos).
int RowOfPosition(const std::vector<EditRow>& rows, int pos);

}  // namespace wf
