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
    if (selection_ >= index) {
        ++selection_;
    }
    return index;
}

int StringList::AddSorted(const char16_t* text) {
    const std::u16string key = Upper(text != nullptr ? text : u"");
    int index = 0;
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
        const int i = (std::max(start, -1) + k) % Count();
        if (Upper(At(i)) == key) {
            return i;
        }
    }
    return -1;
}

}  // namespace wf
