/*
 * Turns a machine's configuration into the entries and notes of the pay-table window, as symbol
 * ids and plain strings, without touching scene objects. Rows that repeat one symbol from the left
 * are grouped by symbol, and the others are spelled out; the same row test later picks the bonus
 * rows that get a note. An id outside the icon table becomes -1 for the picture and "#id" in the
 * text, so it is still listed. The functions share no state, and their results depend only on
 * their arguments.
 */
#include "slot_ui/popups/PayTableSheet.h"

#include <algorithm>
#include <map>
#include <string_view>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "slot/config/MachineConfig.h"

namespace Zelto {

namespace {

// How many times a row names its first symbol from the left with nothing but "any" after,
// or 0 for any other row.
int OfAKindCount(const PayLine& row) {
  if (row.line.empty() || row.line.front() == PayLine::kAnySymbol) return 0;
  const std::int32_t symbol = row.line.front();
  const auto end = std::find_if(row.line.begin(), row.line.end(), [symbol](std::int32_t s) { return s != symbol; });
  // The run must be followed by "any" alone: 2 2 2 any any counts 3, while 2 2 any 2 any counts 0
  // because a 2 comes after the gap. A row that is all one symbol counts its full length.
  if (!std::all_of(end, row.line.end(), [](std::int32_t s) { return s == PayLine::kAnySymbol; })) return 0;
  return static_cast<int>(end - row.line.begin());
}

std::string IconName(const SlotControllerConfig& machine, std::int32_t id) {
  if (id == PayLine::kAnySymbol) return "any";
  // An id without an icon is still named, for example "#12".
  if (id < 0 || static_cast<std::size_t>(id) >= machine.slotIcons.size()) return fmt::format("#{}", id);
  const std::string& name = machine.slotIcons[static_cast<std::size_t>(id)].iconName;
  return name.empty() ? fmt::format("#{}", id) : name;
}

bool ValidIcon(const SlotControllerConfig& machine, std::int32_t id) {
  return id >= 0 && static_cast<std::size_t>(id) < machine.slotIcons.size();
}

std::string JoinNames(const std::vector<std::string>& names) {
  std::string joined;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Three names read "A, B and C", two read "A and B".
    if (i > 0) joined += i + 1 == names.size() ? " and " : ", ";
    joined += names[i];
  }
  return joined;
}

// What a row's line events do, in the player's words; empty for events the player does not see.
std::string EventText(const std::vector<std::string>& handlers) {
  // The result completes the bonus sentence in CollectNotes, which leaves out rows whose handlers
  // give an empty text.
  for (const std::string& handler : handlers) {
    if (handler == "StartFortuneWheel") return "start the fortune wheel";
  }
  return {};
}

}  // namespace

// CollectPayEntries cuts the leading "xN" and its two spaces off by length, so a change to this
// format must be made there too.
std::string PayText(int count, std::int32_t pay, std::int32_t freeSpins) {
  if (pay > 0 && freeSpins > 0) return fmt::format("x{}  {} + {} FREE", count, pay, freeSpins);
  if (pay > 0) return fmt::format("x{}  {}", count, pay);
  if (freeSpins > 0) return fmt::format("x{}  {} FREE", count, freeSpins);
  return {};
}

std::vector<PayEntry> CollectPayEntries(const SlotControllerConfig& machine) {
  // Per symbol, its rows by count; a later row of the same symbol and count replaces an earlier
  // one on the page, as it would not add a second figure for the same window.
  std::map<std::int32_t, std::map<int, const PayLine*>> bySymbol;
  // Collected apart, so these rows follow the grouped symbols wherever they stand in the pay
  // table.
  std::vector<PayEntry> others;
  for (const auto& row : machine.payTable) {
    if (!row) continue;
    const int count = OfAKindCount(*row);
    if (count > 0) {
      bySymbol[row->line.front()][count] = row.get();
      continue;
    }
    // The figure without its "xN" count: the names say what the row asks for.
    const std::string pay = PayText(1, row->pay, row->freeSpins);
    if (pay.empty()) continue;
    std::vector<std::string> names;
    for (std::int32_t id : row->line) names.push_back(IconName(machine, id));
    // Negative ids have no icon, so the picture is the first id of 0 or more in the row, or none
    // if that id is outside the icon table.
    const auto first = std::find_if(row->line.begin(), row->line.end(), [](std::int32_t s) { return s >= 0; });
    PayEntry entry;
    entry.symbol = first != row->line.end() && ValidIcon(machine, *first) ? *first : -1;
    // Dropping the first four characters turns "x1  11 + 5 FREE" into "11 + 5 FREE".
    entry.lines = {fmt::format("{}", fmt::join(names, " ")), pay.substr(std::string_view("x1  ").size())};
    others.push_back(std::move(entry));
  }
  std::vector<PayEntry> entries;
  // The maps iterate in key order, so symbols come by rising id, and rows configured as 5, 3, 4 of
  // a kind are listed as x3, x4, x5.
  for (const auto& [symbol, rows] : bySymbol) {
    PayEntry entry;
    entry.symbol = ValidIcon(machine, symbol) ? symbol : -1;
    for (const auto& [count, row] : rows) {
      std::string text = PayText(count, row->pay, row->freeSpins);
      if (!text.empty()) entry.lines.push_back(std::move(text));
    }
    // A symbol whose rows all give nothing gets no entry.
    if (!entry.lines.empty()) entries.push_back(std::move(entry));
  }
  for (PayEntry& entry : others) entries.push_back(std::move(entry));
  if (machine.useScatter && !machine.scatterPayTable.empty()) {
    PayEntry scatter;
    scatter.symbol = ValidIcon(machine, machine.scatter_id) ? machine.scatter_id : -1;
    // Unlike the symbol rows, these keep their configured order, and a repeated count is listed
    // again.
    for (const ScatterPay& row : machine.scatterPayTable) {
      std::string text = PayText(row.scattersCount, row.pay, row.freeSpins);
      if (!text.empty()) scatter.lines.push_back(std::move(text));
    }
    if (!scatter.lines.empty()) entries.push_back(std::move(scatter));
  }
  return entries;
}

TableNote PlayNote(std::int64_t waysCount) {
  // The count is both the number of ways and the bet multiplier in the text: with 243 ways, a line
  // bet of 2 makes a bet of 486.
  if (waysCount > 0) {
    return {-1, fmt::format("{} WAYS", waysCount),
            fmt::format("All {} ways across the reels are played on every spin: one position of each reel, in any "
                        "row. A way pays its best row times the line bet, from the leftmost reel to the right; the "
                        "bet is the line bet times {}.",
                        waysCount, waysCount)};
  }
  return {-1, "PAY LINES",
          "A selected line pays when its symbols match a row of the pay table from the leftmost reel to the right. "
          "Each line pays its best row times the line bet, and the wins of all lines add up."};
}

std::vector<TableNote> CollectNotes(const SlotControllerConfig& machine) {
  std::vector<TableNote> notes;
  if (machine.useWild && ValidIcon(machine, machine.wild_id)) {
    std::vector<std::string> kept;
    for (std::size_t id = 0; id < machine.slotIcons.size(); ++id) {
      const auto symbol = static_cast<std::int32_t>(id);
      // Lists the symbols the wild does not replace, leaving out the wild itself. With "bell" and
      // "star" the text reads "every symbol except bell and star".
      if (symbol != machine.wild_id && !machine.slotIcons[id].useWildSubstitute) {
        kept.push_back(IconName(machine, symbol));
      }
    }
    std::string text = "Stands in for every symbol";
    if (!kept.empty()) text += " except " + JoinNames(kept);
    text += machine.useWildInFirstPosition ? " on a line." : " on a line, from the second reel on.";
    notes.push_back({machine.wild_id, "WILD  " + IconName(machine, machine.wild_id), std::move(text)});
  }
  if (machine.useScatter && !machine.scatterPayTable.empty()) {
    std::vector<std::string> counts;
    bool freeSpins = false;
    for (const ScatterPay& row : machine.scatterPayTable) {
      // Rows for 3, 4 and 5 scatters read "exactly 3, 4 and 5 of them"; one row with free spins is
      // enough to add the sentence about them.
      counts.push_back(std::to_string(row.scattersCount));
      freeSpins = freeSpins || row.freeSpins > 0;
    }
    std::string text = fmt::format(
        "Pays anywhere in the window, on no line: exactly {} of them pay their row times "
        "the line bet.",
        JoinNames(counts));
    if (freeSpins) text += " Free spins won are played without a bet.";
    const std::int32_t id = ValidIcon(machine, machine.scatter_id) ? machine.scatter_id : -1;
    notes.push_back({id, "SCATTER  " + IconName(machine, machine.scatter_id), std::move(text)});
  }
  for (const auto& row : machine.payTable) {
    if (!row) continue;
    const std::string effect = EventText(row->LineEvent.handlers);
    const int count = OfAKindCount(*row);
    // A count above 0 also proves the row is not empty, which the front() below needs.
    if (effect.empty() || count == 0) continue;
    const std::int32_t symbol = row->line.front();
    notes.push_back({ValidIcon(machine, symbol) ? symbol : -1, "BONUS  " + IconName(machine, symbol),
                     fmt::format("{} x {} on a selected line from the leftmost reel {}.", count,
                                 IconName(machine, symbol), effect)});
  }
  std::vector<std::string> jackpots;
  const auto jackpot = [&jackpots](bool used, std::int32_t needed, const char* name) {
    // A jackpot with a count of 0 or less is treated as switched off.
    if (!used || needed <= 0) return;
    // Only the first phrase carries the verb: MINI at 7 and MEGA at 9 join as "7 or more win the
    // MINI jackpot and 9 or more the MEGA".
    jackpots.push_back(jackpots.empty() ? fmt::format("{} or more win the {} jackpot", needed, name)
                                        : fmt::format("{} or more the {}", needed, name));
  };
  jackpot(machine.useMiniJacPot, machine.miniJackPotCount, "MINI");
  jackpot(machine.useMaxiJacPot, machine.maxiJackPotCount, "MAXI");
  jackpot(machine.useMegaJacPot, machine.megaJackPotCount, "MEGA");
  if (!jackpots.empty()) {
    // A jackpot symbol outside the icon table gives a note without a picture that speaks of "Tiles
    // of one symbol".
    const bool oneSymbol = ValidIcon(machine, machine.jp_symbol_id);
    notes.push_back({oneSymbol ? machine.jp_symbol_id : -1, "JACKPOTS",
                     fmt::format("{} anywhere in the window: {}; the biggest jackpot reached pays.",
                                 oneSymbol ? IconName(machine, machine.jp_symbol_id) : "Tiles of one symbol",
                                 JoinNames(jackpots))});
  }
  return notes;
}

}  // namespace Zelto
