#pragma once

#include <cstdint>
#include <string>

// A whole number with its digits grouped by three with commas, at least one digit:
// 0 -> "0", 1000 -> "1,000", -1234567 -> "-1,234,567".
std::string GroupedNumber(std::int64_t value);
