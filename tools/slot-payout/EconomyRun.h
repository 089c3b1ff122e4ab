#pragma once

#include <string>

// `slot-payout --economy FILE`: the economy of the machines the file names, printed as text or
// as one JSON object. Returns the exit code (2 when a file cannot be read or is refused).
int RunEconomy(const std::string& economyPath, bool json, unsigned threads);
