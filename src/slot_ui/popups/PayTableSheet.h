#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Zelto {

struct SlotControllerConfig;

// What the pages of the pay-table window say about a machine, read from its configuration so a
// machine file change shows there without touching the window.

// One entry of the symbol pays: a picture (a symbol id, or -1 for none) and one text line per
// pay-table row it stands for, in the order the player reads them.
struct PayEntry {
  std::int32_t symbol = -1;
  std::vector<std::string> lines;
};

// "x3  11", "x3  5 FREE", "x3  11 + 5 FREE"; empty when the row gives nothing.
std::string PayText(int count, std::int32_t pay, std::int32_t freeSpins);

// Every row of the pay table, once: the rows that name one symbol N times from the left
// (anything after) are grouped by symbol, counts rising, symbols in the order they are defined;
// any other row is an entry of its own that names its symbols reel by reel ("lemon bell any").
// Then the scatter rows as one entry, when the machine pays scatters.
std::vector<PayEntry> CollectPayEntries(const SlotControllerConfig& machine);

// One paragraph of the "how to play" page: a picture (a symbol id, or -1), a title and its text.
struct TableNote {
  std::int32_t symbol = -1;
  std::string title;
  std::string text;
};

// How the machine's lines pay, or with `waysCount` above 0, how all its ways pay.
TableNote PlayNote(std::int64_t waysCount);
// One note for each feature the machine has: its wild, its scatters, each bonus row and its
// jackpots.
std::vector<TableNote> CollectNotes(const SlotControllerConfig& machine);

}  // namespace Zelto
