#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "slot_ui/popups/GuiController.h"

namespace Zelto {

struct SlotControllerConfig;

// What one symbol pays for 3, 4 and 5 of a kind from the left (0: no such row), and the free
// spins those rows give.
struct SymbolPays {
  std::int32_t symbol = 0;
  std::int32_t pay[3] = {0, 0, 0};
  std::int32_t freeSpins[3] = {0, 0, 0};
};

// The rows of a machine's pay table that name one symbol N times from the left, N = 3..5,
// grouped by symbol in the order the symbols are defined.
std::vector<SymbolPays> CollectSymbolPays(const SlotControllerConfig& machine);
// "x3  11", "x3  5 FREE", "x3  11 + 5 FREE" (free spins); empty when the row pays nothing.
std::string PayText(int count, std::int32_t pay, std::int32_t freeSpins);

// The pay-table page of the game-info window: one PayTableIcon row per paying symbol, then
// the scatter rows, read from the running machine when the page is first shown.
class PayTableSheet final : public Component {
public:
  WindowTemplate iconRowPrefab;  // carries a PayTableIcon

  // Makes the rows for a machine under this object (laid out by its GridPlacer, if any).
  void Fill(const SlotControllerConfig& machine);

protected:
  void Start() override;
};

}  // namespace Zelto
