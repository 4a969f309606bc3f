// The entries of a list box or drop-down list, with the current selection.
// The list-box and combo-box messages share these rules.
#pragma once

#include <string>
#include <vector>

#include "platform/windows/handles.h"

namespace wf {

class StringList {
  public:
    int Count() const { return static_cast<int>(items_.size()); }
    int Selection() const { return selection_; }
    const std::u16string& At(int index) const { return items_[static_cast<std::size_t>(index)]; }
    bool Valid(int index) const { return index >= 0 && index < Count(); }

    // index < 0 or past the end appends; returns the index, -1 on failure.
    int Insert(int index, const char16_t* text);
    int AddSorted(const char16_t* text);
    // Returns the entries left, -1 for an invalid index. Deleting the
    // selected entry leaves nothing selected.
    int Delete(int index);
    void Clear();
    // -1 (or any invalid index) selects nothing; returns false for an
    // invalid index other than -1.
    bool Select(int index);
    // Copies the entry with a terminator; returns its length or -1.
    int CopyText(int index, char16_t* buffer) const;
    int FindExact(int start, const char16_t* text) const;

  private:
    std::vector<std::u16string> items_;
    int selection_ = -1;
};

// The string-list messages as one control family numbers them: the list
// box's LB_* and the drop-down list's CB_* carry the same meaning.
struct StringListMessages {
    UINT add;
    UINT insert;
    UINT remove;
    UINT reset;
    UINT setSelection;
    UINT getSelection;
    UINT getText;
    UINT getTextLength;
    UINT count;
    UINT findExact;
};

// What an answered message changed, for the control to show it.
enum class StringListChange { Nothing, Entries, Selection };

// Answers a string-list message on `list` (wParam an index, lParam a text
// or a buffer; -1 for an error); `sorted` keeps added entries sorted. False
// when the message is none of `codes`.
bool AnswerStringListMessage(StringList& list, const StringListMessages& codes, bool sorted,
                             UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result,
                             StringListChange* change);

}  // namespace wf
