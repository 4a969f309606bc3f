/*
 * Keeps a list of texts and its selected index in step through every change, and maps list
 * messages onto those operations. AnswerStringListMessage compares the message with the numbers in
 * the caller's table, calls the matching StringList method and reports a result and the kind of
 * change. The selection follows its entry, not its position. Sorting and searching ignore case by
 * folding both sides with Upper.
 */
#include "platform/controls/string_list.h"

#include <algorithm>

#include "platform/text/case_mapping.h"

namespace wf {

namespace {

std::u16string Upper(const std::u16string& s) {
    std::u16string out = s;
    for (char16_t& c : out) {
        c = ToUpperUnit(c);
    }
    return out;
}

}  // namespace

int StringList::Insert(int index, const char16_t* text) {
    if (text == nullptr) {
        text = u"";
    }
    if (index < 0 || index > Count()) {
        index = Count();
    }
    items_.insert(items_.begin() + index, std::u16string(text));
    // The entry that was at this index has moved up one, so a selection there follows it: with
    // entry 1 selected, inserting at 1 makes the selection 2.
    if (selection_ >= index) {
        ++selection_;
    }
    return index;
}

int StringList::AddSorted(const char16_t* text) {
    const std::u16string key = Upper(text != nullptr ? text : u"");
    int index = 0;
    // Stepping past equal keys puts a duplicate behind those already there: adding "b" to A, B, C
    // gives index 2. The scan relies on the entries being in this order already.
    while (index < Count() && Upper(At(index)) <= key) {
        ++index;
    }
    return Insert(index, text);
}

int StringList::Delete(int index) {
    if (!Valid(index)) {
        return -1;
    }
    items_.erase(items_.begin() + index);
    if (selection_ == index) {
        selection_ = -1;
    } else if (selection_ > index) {
        --selection_;
    }
    return Count();
}

void StringList::Clear() {
    items_.clear();
    selection_ = -1;
}

bool StringList::Select(int index) {
    if (!Valid(index)) {
        selection_ = -1;
        return index == -1;
    }
    selection_ = index;
    return true;
}

int StringList::CopyText(int index, char16_t* buffer) const {
    if (!Valid(index)) {
        return -1;
    }
    const std::u16string& s = At(index);
    // The buffer must have room for the length plus one; a null buffer just asks for the length.
    if (buffer != nullptr) {
        std::copy(s.begin(), s.end(), buffer);
        buffer[s.size()] = 0;
    }
    return static_cast<int>(s.size());
}

int StringList::FindExact(int start, const char16_t* text) const {
    if (text == nullptr) {
        return -1;
    }
    const std::u16string key = Upper(text);
    for (int k = 1; k <= Count(); ++k) {
        // Begins behind start and wraps, so start itself is tried last: with 4 entries and start 2
        // the order is 3, 0, 1, 2. Start -1 begins at entry 0, and an empty list never reaches the
        // modulo.
        const int i = (std::max(start, -1) + k) % Count();
        if (Upper(At(i)) == key) {
            return i;
        }
    }
    return -1;
}

bool AnswerStringListMessage(StringList& list, const StringListMessages& codes, bool sorted,
                             UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result,
                             StringListChange* change) {
    const auto* text = reinterpret_cast<const char16_t*>(lParam);
    const int index = static_cast<int>(wParam);
    constexpr LRESULT kError = -1;
    *change = StringListChange::Nothing;
    if (message == codes.add) {
        *result = sorted ? list.AddSorted(text) : list.Insert(-1, text);
        *change = StringListChange::Entries;
    } else if (message == codes.insert) {
        *result = list.Insert(index, text);
        *change = StringListChange::Entries;
    } else if (message == codes.remove) {
        const int left = list.Delete(index);
        *result = left < 0 ? kError : left;
        *change = StringListChange::Entries;
    } else if (message == codes.reset) {
        list.Clear();
        *result = 0;
        *change = StringListChange::Entries;
    } else if (message == codes.setSelection) {
        // Passing -1 clears the selection successfully but is still answered with -1.
        const bool ok = list.Select(index);
        *result = ok && index >= 0 ? index : kError;
        *change = StringListChange::Selection;
    } else if (message == codes.getSelection) {
        *result = list.Selection() < 0 ? kError : list.Selection();
    } else if (message == codes.getText) {
        *result = list.CopyText(index, reinterpret_cast<char16_t*>(lParam));
    } else if (message == codes.getTextLength) {
        *result = list.CopyText(index, nullptr);
    } else if (message == codes.count) {
        *result = list.Count();
    } else if (message == codes.findExact) {
        *result = list.FindExact(index, text);
    } else {
        return false;
    }
    return true;
}

}  // namespace wf
