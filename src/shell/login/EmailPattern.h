#pragma once

#include <string_view>

// The e-mail test of the registration form, as one whole-text match of
//   ^([\w\.\-]+)@([\w\-]+)((\.(\w){2,3})+)$
// where a word character \w is a letter, decimal digit or underscore of any script
// (IsUnicodeWordCharacter): a local part of word characters, dots and hyphens; "@"; a first
// domain name of word characters and hyphens (no dot); then one or more dot-parts of 2 or 3 word
// characters each, to the end. The text is UTF-8; a malformed byte is no word character.
bool MatchesEmailPattern(std::string_view email);
