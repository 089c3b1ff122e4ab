/*
 * Classifies by ICU general category. The underscore is tested first because its category is
 * punctuation, and values beyond U+10FFFF are refused before the ICU call.
 */
#include "platform/ui/UnicodeWord.h"

#include <unicode/uchar.h>

bool IsUnicodeWordCharacter(char32_t codePoint) {
  if (codePoint == U'_') return true;
  if (codePoint > 0x10FFFF) return false;
  switch (u_charType(static_cast<UChar32>(codePoint))) {
    case U_UPPERCASE_LETTER:
    case U_LOWERCASE_LETTER:
    case U_TITLECASE_LETTER:
    case U_MODIFIER_LETTER:
    case U_OTHER_LETTER:
    case U_DECIMAL_DIGIT_NUMBER: return true;
    default: return false;
  }
}
