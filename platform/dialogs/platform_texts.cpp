/*
 * Picks a dialog text from a fixed table of English and German pairs, using the enum value as the
 * row and the device language as the column. The language is read on each call, so nothing is
 * cached.
 */
#include "platform/dialogs/platform_texts.h"

#include "platform/system/device_language.h"

namespace wf {

namespace {

struct Pair {
    const char16_t* english;
    const char16_t* german;
};

// Rows must keep the order of PlatformText: ReadOnly has value 7 and finds "Read only".
constexpr Pair kTexts[] = {
    {u"Yes", u"Ja"},
    {u"No", u"Nein"},
    {u"OK", u"OK"},
    {u"Cancel", u"Abbrechen"},
    {u"Folder:", u"Ordner:"},
    {u"Name:", u"Name:"},
    {u"Type:", u"Typ:"},
    {u"Read only", u"Schreibgeschützt"},
    {u"The file \"%s\" was not found.", u"Die Datei \"%s\" wurde nicht gefunden."},
    {u"The folder \"%s\" does not exist.", u"Der Ordner \"%s\" existiert nicht."},
    {u"\"%s\" already exists.\nDo you want to replace it?",
     u"\"%s\" ist bereits vorhanden.\nMöchten Sie die Datei ersetzen?"},
    {u"The path is too long.", u"Der Pfad ist zu lang."},
};

}  // namespace

const char16_t* GetPlatformText(PlatformText text) {
    const Pair& p = kTexts[static_cast<int>(text)];
    const bool german = (DeviceLanguageId() & kPrimaryLanguageMask) == kPrimaryLanguageGerman;
    return german ? p.german : p.english;
}

}  // namespace wf
