/*
 * Writes the spin history as CSV text. ExportHistoryCsv opens the store, gathers the header and
 * one HistoryCsvLine per spin in a single string, and writes that string in one go.
 */
#include "slot/history/HistoryCsv.h"

#include <fmt/format.h>

#include "base/EnumNames.h"
#include "platform/fs/AtomicFile.h"
#include "platform/time/DateTime.h"
#include "slot/config/SlotEnums.h"
#include "slot/history/SpinHistoryStore.h"

namespace Zelto {

std::string HistoryCsvHeader() {
  return "id,time,account,machine,line_bet,lines,bet,free_spin,stops,line_win,scatter_win,free_spins_won,"
         "jackpot,jackpot_win,balance_before,balance_after";
}

std::string CsvText(std::string_view text) {
  std::string field(text);
  // The apostrophe goes in before the quoting, so it ends up inside the quotes: `=1,2` becomes
  // `'=1,2` and then `"'=1,2"`.
  if (!field.empty() && std::string_view("=+-@\t\r").find(field.front()) != std::string_view::npos) {
    field.insert(field.begin(), '\'');
  }
  if (field.find_first_of(",\"\r\n") == std::string::npos) return field;
  std::string quoted = "\"";
  for (const char c : field) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  quoted += '"';
  return quoted;
}

// The 16 values must stay in the order of the names in HistoryCsvHeader; nothing else ties the two
// together.
std::string HistoryCsvLine(const SpinRecord& spin) {
  const auto jackpot = static_cast<JackPotType>(spin.jackpotType);
  // The stored number is checked before EnumName sees it, so a value outside the enum is written
  // as None.
  const bool known = spin.jackpotType >= 0 && spin.jackpotType <= static_cast<std::int32_t>(JackPotType::Mega);
  return fmt::format("{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{}", spin.id,
                     DateTime::FromUnixSeconds(spin.time).ToString("yyyy-MM-ddTHH:mm:ssZ"), CsvText(spin.account),
                     CsvText(spin.machine), spin.lineBet, spin.lines, spin.bet, spin.freeSpin ? 1 : 0,
                     JoinNumbers(spin.stops), spin.lineWin, spin.scatterWin, spin.freeSpinsWon,
                     known ? EnumName(jackpot) : std::string_view("None"), spin.jackpotWin, spin.balanceBefore,
                     spin.balanceAfter);
}

Result<void> ExportHistoryCsv(const std::filesystem::path& historyFile, const std::filesystem::path& csvFile) {
  SLOTS_TRY(auto store, SpinHistoryStore::Open(historyFile));
  std::string text = HistoryCsvHeader() + "\r\n";
  // A failure while reading returns here, before the CSV file is touched, so an earlier export
  // stays as it was.
  SLOTS_TRY_VOID(store->ForEach([&text](const SpinRecord& spin) { text += HistoryCsvLine(spin) + "\r\n"; }));
  return AtomicFile::Write(csvFile, text).WithSource(csvFile.string());
}

}  // namespace Zelto
