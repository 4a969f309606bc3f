/*
 * Passes the code point to two ICU class tests; either one suffices.
 */
#include "platform/text/character_classes.h"

#include <unicode/uchar.h>

namespace wf {

bool IsBlankOrPunctuation(char32_t codePoint) {
    const auto c = static_cast<UChar32>(codePoint);
    return u_isUWhiteSpace(c) != 0 || u_ispunct(c) != 0;
}

}  // namespace wf
