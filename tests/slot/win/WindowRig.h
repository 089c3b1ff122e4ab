#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "slot/config/MachineConfig.h"
#include "slot/reels/RayCaster.h"
#include "slot/reels/SlotGroupBehavior.h"
#include "slot/reels/SlotSymbol.h"
#include "slot/support/PayRows.h"
#include "slot/win/LineEvaluator.h"
#include "slot/win/WinController.h"

// Symbol ids of the tests' machines beyond the letters of PayRows.h: a wild, a scatter and one more.
namespace TestSymbols {
constexpr std::int32_t W = 3, S = 4, X = 5;
}  // namespace TestSymbols
constexpr std::int32_t kSymbolKinds = 6;

// A pay line whose selection the test sets.
class TestLine final : public Zelto::LineEvaluator {
public:
  bool selected = true;
  bool IsSelected() const override { return selected; }
};

// A still window headless: one tile with a 2D collider under every ray caster of a row of
// reels, so the evaluation reads the window through the casters' point queries as in play.
struct WindowRig {
  Engine engine;
  Zelto::SlotControllerConfig machine;
  std::vector<Ref<Zelto::SlotGroupBehavior>> reels;
  std::vector<std::vector<Zelto::SlotSymbol*>> tiles;  // [reel][row]
  std::vector<Ref<Zelto::LineEvaluator>> lines;

  // The window is given row by row, top first: window[row][reel].
  explicit WindowRig(const std::vector<std::vector<std::int32_t>>& window)
      : WindowRig(std::vector<std::int32_t>(window.front().size(), static_cast<std::int32_t>(window.size())),
                  kSymbolKinds) {
    for (std::size_t r = 0; r < reels.size(); ++r) {
      for (std::size_t row = 0; row < window.size(); ++row) Show(r, row, window[row][r]);
    }
  }
  // Reels of the given heights, left to right, for `symbolKinds` symbols; every tile shows
  // symbol 0. Rows are numbered from the top.
  WindowRig(const std::vector<std::int32_t>& rowsPerReel, std::int32_t symbolKinds) {
    machine.slotIcons.resize(static_cast<std::size_t>(symbolKinds));
    const std::size_t reelCount = rowsPerReel.size();
    tiles.assign(reelCount, {});
    for (std::size_t r = 0; r < reelCount; ++r) {
      GameObject& reelObject = GameObject::Create("Reel" + std::to_string(r + 1));
      auto& reel = reelObject.AddComponent<Zelto::SlotGroupBehavior>();
      reel.rows = rowsPerReel[r];
      for (std::size_t row = 0; row < static_cast<std::size_t>(rowsPerReel[r]); ++row) {
        const Vector3 at{4.0f * static_cast<float>(r), -4.0f * static_cast<float>(row), 0.0f};
        GameObject& tile = GameObject::Create("Tile");
        tile.transform().SetPosition(at);
        tile.AddComponent<BoxCollider2D>().size = {3.0f, 3.0f};
        auto& symbol = tile.AddComponent<Zelto::SlotSymbol>();
        symbol.iconID = 0;
        tiles[r].push_back(&symbol);

        GameObject& caster = GameObject::Create("RayCaster" + std::to_string(row));
        caster.transform().SetParent(&reelObject.transform(), false);
        caster.transform().SetPosition(at);
        reel.rayCasters.emplace_back(&caster.AddComponent<Zelto::RayCaster>());
      }
      reels.emplace_back(reel);
    }
  }

  void Show(std::size_t reel, std::size_t row, std::int32_t id) { tiles[reel][row]->iconID = id; }
  Zelto::SlotSymbol* Tile(std::size_t reel, std::size_t row) const { return tiles[reel][row]; }

  // A line through the given row of every reel.
  TestLine& AddLine(const std::vector<std::size_t>& rowPerReel, bool selected = true) {
    auto& line = GameObject::Create("Line " + std::to_string(lines.size() + 1)).AddComponent<TestLine>();
    for (std::size_t r = 0; r < rowPerReel.size(); ++r) line.rayCasters.push_back(reels[r]->rayCasters[rowPerReel[r]]);
    line.selected = selected;
    lines.emplace_back(line);
    return line;
  }
  // A line through the given row of every reel; a negative row leaves the reel out.
  TestLine& AddLineRows(const std::vector<std::int32_t>& rowPerReel) {
    auto& line = GameObject::Create("Line " + std::to_string(lines.size() + 1)).AddComponent<TestLine>();
    for (std::size_t r = 0; r < rowPerReel.size(); ++r) {
      const std::int32_t row = rowPerReel[r];
      line.rayCasters.push_back(row < 0 ? Ref<Zelto::RayCaster>()
                                        : reels[r]->rayCasters[static_cast<std::size_t>(row)]);
    }
    lines.emplace_back(line);
    return line;
  }
  TestLine& AddStraightLine(std::size_t row, bool selected = true) {
    return AddLine(std::vector<std::size_t>(reels.size(), row), selected);
  }

  Zelto::WinController Controller(std::vector<std::shared_ptr<Zelto::PayLine>> table) const {
    return Zelto::WinController(machine, std::move(table), reels, lines);
  }
};
