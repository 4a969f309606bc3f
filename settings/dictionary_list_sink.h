// What the settings parser fills in the settings dialog: its dictionary list
// (with the dictionary selector beside it) and the Name field.
#pragma once

#include <string_view>

namespace wf {

class DictionaryListSink {
  public:
    virtual ~DictionaryListSink() = default;

    // Appends a section name to the dictionary list and to the selector.
    virtual void AppendDictionaryName(std::u16string_view name) = 0;
    virtual void SetNameField(std::u16string_view name) = 0;
    // Selects entry `index` of the dictionary list.
    virtual void SelectDictionary(int index) = 0;
};

}  // namespace wf
