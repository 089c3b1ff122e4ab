#include "slot/win/LineEvaluator.h"

#include "slot/reels/RayCaster.h"
#include "slot/reels/SlotSymbol.h"

namespace Zelto {

SlotSymbol* LineEvaluator::TileAt(std::size_t position) const {
  const RayCaster* caster = rayCasters[position].get();
  return caster == nullptr ? nullptr : caster->GetSymbol();
}

void LineEvaluator::ReadTiles() {
  tiles_.resize(rayCasters.size());
  for (std::size_t i = 0; i < rayCasters.size(); ++i) tiles_[i] = TileAt(i);
}

bool LineEvaluator::Matches(const PayLine& payLine) const {
  if (payLine.line.size() != tiles_.size()) return false;
  for (std::size_t i = 0; i < tiles_.size(); ++i) {
    const std::int32_t id = payLine.line[i];
    if (id < 0) continue;
    if (tiles_[i] == nullptr || tiles_[i]->iconID != id) return false;
  }
  return true;
}

WinData LineEvaluator::MakeWin(const PayLine& payLine) const {
  std::vector<Ref<SlotSymbol>> matched;
  matched.reserve(tiles_.size());
  for (std::size_t i = 0; i < tiles_.size(); ++i) {
    if (payLine.line[i] >= 0) matched.emplace_back(tiles_[i]);
  }
  return WinData(std::move(matched), payLine.freeSpins, payLine.pay, payLine.payMult, payLine.freeSpinsMult,
                 payLine.LineEvent);
}

std::optional<WinData> LineEvaluator::GetPayLineWin(const PayLine* payLine) {
  if (payLine == nullptr || payLine->line.size() != rayCasters.size()) return std::nullopt;
  // Only the positions the row names are read, up to the first that does not match.
  tiles_.assign(rayCasters.size(), nullptr);
  for (std::size_t i = 0; i < rayCasters.size(); ++i) {
    if (payLine->line[i] < 0) continue;
    tiles_[i] = TileAt(i);
    if (tiles_[i] == nullptr || tiles_[i]->iconID != payLine->line[i]) return std::nullopt;
  }
  return MakeWin(*payLine);
}

void LineEvaluator::FindWin(const std::vector<std::shared_ptr<PayLine>>& payTable) {
  // The window does not change during an evaluation: read it once, choose the row, and build
  // the record only for the row the line finally pays.
  ReadTiles();
  const PayLine* best = nullptr;
  for (const std::shared_ptr<PayLine>& row : payTable) {
    if (!row || !Matches(*row)) continue;
    if (best == nullptr || ReplacesLineWin(best->pay, best->freeSpins, row->pay, row->freeSpins)) best = row.get();
  }
  if (best == nullptr) {
    win.reset();
  } else {
    win.emplace(MakeWin(*best));
  }
}

}  // namespace Zelto
