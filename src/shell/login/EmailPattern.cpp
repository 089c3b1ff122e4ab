#include "shell/login/EmailPattern.h"

#include <algorithm>
#include <vector>

#include "platform/ui/UnicodeWord.h"
#include "platform/ui/Utf8Text.h"

namespace {

using CodePoints = std::vector<char32_t>::const_iterator;

bool AllOf(CodePoints begin, CodePoints end, bool allowDot, bool allowHyphen) {
  return std::all_of(begin, end, [&](char32_t c) {
    return IsUnicodeWordCharacter(c) || (allowDot && c == U'.') || (allowHyphen && c == U'-');
  });
}

}  // namespace

bool MatchesEmailPattern(std::string_view email) {
  const std::vector<char32_t> text = DecodeUtf8(email);
  // Neither part may hold an "@", so the first one is the only place the match can split.
  const auto at = std::find(text.begin(), text.end(), U'@');
  if (at == text.begin() || at == text.end() || !AllOf(text.begin(), at, true, true)) return false;
  // The first domain name holds no dot, so it ends at the first one; every dot after it starts a
  // dot-part, since a dot-part's word characters hold none either.
  const auto domainBegin = at + 1;
  auto dot = std::find(domainBegin, text.end(), U'.');
  if (dot == domainBegin || dot == text.end() || !AllOf(domainBegin, dot, false, true)) return false;
  while (dot != text.end()) {
    const auto partBegin = dot + 1;
    const auto partEnd = std::find(partBegin, text.end(), U'.');
    const auto length = partEnd - partBegin;
    if (length < 2 || length > 3 || !AllOf(partBegin, partEnd, false, false)) return false;
    dot = partEnd;
  }
  return true;
}
