#include "slot_ui/popups/PayTableSheet.h"

#include <fmt/format.h>

#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/ui/Text.h"
#include "slot/SlotController.h"
#include "slot/config/MachineConfig.h"
#include "slot_ui/popups/GridPlacer.h"
#include "slot_ui/popups/PayTableIcon.h"

namespace Zelto {

namespace {

// The symbol a row names `count` times from the left with nothing after, or -1.
std::int32_t SymbolOfKind(const PayLine& row, int count) {
  if (row.line.empty() || row.line.front() == PayLine::kAnySymbol) return -1;
  const std::int32_t symbol = row.line.front();
  for (std::size_t i = 0; i < row.line.size(); ++i) {
    const bool named = static_cast<int>(i) < count;
    if (named ? row.line[i] != symbol : row.line[i] != PayLine::kAnySymbol) return -1;
  }
  return static_cast<int>(row.line.size()) >= count ? symbol : -1;
}

void SetText(const Ref<Text>& text, const std::string& value) {
  if (Text* t = text.get()) t->text = value;
}

}  // namespace

std::vector<SymbolPays> CollectSymbolPays(const SlotControllerConfig& machine) {
  std::map<std::int32_t, SymbolPays> bySymbol;
  for (const auto& row : machine.payTable) {
    if (!row) continue;
    for (int count = 3; count <= 5; ++count) {
      const std::int32_t symbol = SymbolOfKind(*row, count);
      if (symbol < 0) continue;
      SymbolPays& pays = bySymbol[symbol];
      pays.symbol = symbol;
      pays.pay[count - 3] = row->pay;
      pays.freeSpins[count - 3] = row->freeSpins;
    }
  }
  std::vector<SymbolPays> ordered;
  for (auto& [symbol, pays] : bySymbol) ordered.push_back(pays);
  return ordered;
}

std::string PayText(int count, std::int32_t pay, std::int32_t freeSpins) {
  if (pay > 0 && freeSpins > 0) return fmt::format("x{}  {} + {} FREE", count, pay, freeSpins);
  if (pay > 0) return fmt::format("x{}  {}", count, pay);
  if (freeSpins > 0) return fmt::format("x{}  {} FREE", count, freeSpins);
  return {};
}

void PayTableSheet::Start() {
  if (const SlotController* machine = SlotController::Instance()) Fill(*machine);
}

void PayTableSheet::Fill(const SlotControllerConfig& machine) {
  const auto icon = [&machine](std::int32_t id) {
    return id >= 0 && static_cast<std::size_t>(id) < machine.slotIcons.size()
               ? machine.slotIcons[static_cast<std::size_t>(id)].iconSprite
               : Sprite();
  };
  for (const SymbolPays& pays : CollectSymbolPays(machine)) {
    GameObject* row = Templates::Instantiate(iconRowPrefab, &transform());
    auto* entry = row != nullptr ? row->GetComponent<PayTableIcon>() : nullptr;
    if (entry == nullptr) continue;
    entry->Init(icon(pays.symbol), pays.symbol, pays.pay[0], pays.pay[1], pays.pay[2]);
    SetText(entry->iconText_3, PayText(3, pays.pay[0], pays.freeSpins[0]));
    SetText(entry->iconText_4, PayText(4, pays.pay[1], pays.freeSpins[1]));
    SetText(entry->iconText_5, PayText(5, pays.pay[2], pays.freeSpins[2]));
  }
  if (machine.useScatter && !machine.scatterPayTable.empty()) {
    GameObject* row = Templates::Instantiate(iconRowPrefab, &transform());
    if (auto* entry = row != nullptr ? row->GetComponent<PayTableIcon>() : nullptr) {
      entry->Init(icon(machine.scatter_id), machine.scatter_id, 0, 0, 0);
      const Ref<Text>* texts[] = {&entry->iconText_3, &entry->iconText_4, &entry->iconText_5};
      std::size_t used = 0;
      for (const ScatterPay& pay : machine.scatterPayTable) {
        if (used == std::size(texts)) break;
        SetText(*texts[used++], PayText(pay.scattersCount, pay.pay, pay.freeSpins));
      }
      for (; used < std::size(texts); ++used) SetText(*texts[used], "");
    }
  }
  if (auto* grid = gameObject().GetComponent<GridPlacer>()) grid->Arrange();
}

}  // namespace Zelto
