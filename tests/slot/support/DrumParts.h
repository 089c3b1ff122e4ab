#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "slot/SlotController.h"
#include "slot/reels/CylinderGeometry.h"
#include "slot/reels/RayCaster.h"
#include "slot/reels/SlotGroupBehavior.h"
#include "slot/win/LineEvaluator.h"

namespace Zelto::TestDrums {

// Per row, that row's ray casters across the reels.
using RowCasters = std::vector<std::vector<Ref<RayCaster>>>;

// Gives `reel` (on `reelObject`) `rows` ray casters, children of the reel, on the rows of `shape`.
inline void AddRayCasters(GameObject& reelObject, SlotGroupBehavior& reel, const CylinderShape& shape, int rows) {
  for (int row = 0; row < rows; ++row) {
    GameObject& rc = GameObject::Create("RayCaster" + std::to_string(row));
    rc.transform().SetParent(&reelObject.transform(), false);
    rc.transform().SetLocalPosition({0.0f, shape.RowHeight(row, rows), 0.0f});
    reel.rayCasters.emplace_back(&rc.AddComponent<RayCaster>());
  }
}

// One drum a strip, 4 units apart, each with `rows` ray casters on the machine's tile layout;
// the drums join the machine and `reels`.
inline RowCasters AddDrums(SlotController& machine, const std::vector<std::vector<std::int32_t>>& strips, int rows,
                           std::vector<SlotGroupBehavior*>& reels) {
  const auto shape = CylinderShape::Make(machine.slotTilesCount, 3.13f, 0.35f);
  RowCasters casters(static_cast<std::size_t>(rows));
  for (std::size_t i = 0; i < strips.size(); ++i) {
    GameObject& reelObject = GameObject::Create("Reel" + std::to_string(i + 1));
    reelObject.transform().SetPosition({4.0f * static_cast<float>(i), 0.0f, 0.0f});
    auto& reel = reelObject.AddComponent<SlotGroupBehavior>();
    reel.symbOrder = strips[i];
    reel.rows = rows;
    AddRayCasters(reelObject, reel, shape, rows);
    for (int row = 0; row < rows; ++row) {
      casters[static_cast<std::size_t>(row)].push_back(reel.rayCasters[static_cast<std::size_t>(row)]);
    }
    reels.push_back(&reel);
    machine.slotGroupsBeh.emplace_back(&reel);
  }
  return casters;
}

// A line that is always selected.
class RowLine final : public LineEvaluator {
public:
  bool IsSelected() const override { return true; }
};

// "Line 1", "Line 2", ...: one selected line over each row.
inline void AddRowLines(const RowCasters& casters) {
  for (std::size_t row = 0; row < casters.size(); ++row) {
    GameObject::Create("Line " + std::to_string(row + 1)).AddComponent<RowLine>().rayCasters = casters[row];
  }
}

}  // namespace Zelto::TestDrums
