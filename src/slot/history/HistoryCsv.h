#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "base/Result.h"
#include "slot/history/SpinRecord.h"

namespace Zelto {

// The spin history as a CSV file for the player: a header line, then one line per kept spin of
// every account, oldest first, with the time in UTC ("2026-07-04T18:30:05Z"). Fields are quoted
// as RFC 4180 asks (a field with a comma, a quote or a line break is put in quotes, its quotes
// doubled), and a text that a spreadsheet would take for a formula is led by an apostrophe.

// The header line, without its line break.
std::string HistoryCsvHeader();
// One spin's line, without its line break.
std::string HistoryCsvLine(const SpinRecord& spin);
// One text field, quoted when it needs to be.
std::string CsvText(std::string_view text);

// Writes the history kept in `historyFile` to `csvFile` (replaced whole, never half written).
// The history file is opened as the game would: a damaged one is set aside and exports empty.
Result<void> ExportHistoryCsv(const std::filesystem::path& historyFile, const std::filesystem::path& csvFile);

}  // namespace Zelto
