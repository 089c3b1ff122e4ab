/*
 * Turns number lists into space-separated text and back, so that a list fits one text column; an
 * empty list becomes empty text.
 */
#include "slot/history/SpinRecord.h"

#include <charconv>

namespace Zelto {

std::string JoinNumbers(const std::vector<std::int32_t>& numbers) {
  std::string text;
  for (const std::int32_t number : numbers) {
    if (!text.empty()) text += ' ';
    text += std::to_string(number);
  }
  return text;
}

std::vector<std::int32_t> SplitNumbers(const std::string& text) {
  std::vector<std::int32_t> numbers;
  const char* at = text.data();
  const char* const end = text.data() + text.size();
  while (at < end) {
    if (*at == ' ') {
      ++at;
      continue;
    }
    std::int32_t number = 0;
    const auto [next, error] = std::from_chars(at, end, number);
    // Also stops at a number beyond 32 bits. "3 7 x 5" gives 3 and 7.
    if (error != std::errc{}) break;
    numbers.push_back(number);
    at = next;
  }
  return numbers;
}

}  // namespace Zelto
