#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "slot/config/PayLine.h"
#include "slot/config/SlotRecords.h"

namespace Zelto {

class RayCaster;
class SlotSymbol;

// A line's choice between two matching rows: a later row replaces the current win when it pays
// more coins or more free spins, so the outcome depends on the table's order.
constexpr bool ReplacesLineWin(std::int32_t currentPay, std::int32_t currentFreeSpins, std::int32_t pay,
                               std::int32_t freeSpins) {
  return pay > currentPay || freeSpins > currentFreeSpins;
}

// A pay line as the win evaluation sees it: one window position per reel and the win of the last
// evaluated spin. The pay-line component (LineBehavior) derives from it and says whether the
// player selected it; the win controller holds lines through this base, so the slot core does
// not depend on how lines are drawn or selected.
class LineEvaluator : public Component {
public:
  // One window position per reel, reel 0 first; an entry may be empty on a generated line for
  // a reel without positions (such a reel matches only rows that accept any symbol there).
  std::vector<Ref<RayCaster>> rayCasters;
  // The row this line pays for the last evaluated spin; none = the line did not win.
  std::optional<WinData> win;

  virtual bool IsSelected() const = 0;

  bool IsWinningLine() const { return win.has_value(); }
  std::int32_t WonCoins() const { return win ? win->pay : 0; }
  std::int32_t WonSpins() const { return win ? win->freeSpins : 0; }

  // This line against one row, reading the tiles under the line's ray casters: none for a
  // missing row, a row of another length, or a named symbol not under its position. A match
  // lists the tiles where the row names a symbol, in reel order.
  std::optional<WinData> GetPayLineWin(const PayLine* payLine);
  // Decides `win` over the table in its order (ReplacesLineWin); equal rows keep the earlier.
  void FindWin(const std::vector<std::shared_ptr<PayLine>>& payTable);
  void ResetLineWinning() { win.reset(); }

private:
  SlotSymbol* TileAt(std::size_t position) const;
  // Reads the tile under every position into tiles_ (reused: no allocation once sized).
  void ReadTiles();
  bool Matches(const PayLine& payLine) const;
  WinData MakeWin(const PayLine& payLine) const;

  std::vector<SlotSymbol*> tiles_;
};

}  // namespace Zelto
