#pragma once

// Whether a code point is a word character of any script: a letter (upper, lower, title case,
// modifier or other letter), a decimal digit, or the underscore. Text checks that accept names
// and addresses typed on any keyboard use this rather than ASCII ranges.
bool IsUnicodeWordCharacter(char32_t codePoint);
