#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/random/Random.h"
#include "slot/reels/RayCaster.h"
#include "slot/reels/SlotGroupBehavior.h"
#include "slot/reels/SlotSymbol.h"
#include "slot/support/DrumParts.h"
#include "support/SymbolTile.h"

// The phase settings of a spin, the machine's defaults unless changed.
struct ReelPhases {
  EaseAnim mainType = EaseAnim::EaseLinear, inType = EaseAnim::EaseLinear, outType = EaseAnim::EaseLinear;
  float mainTime = 4.0f, mainRandomize = 0.1f, inTime = 0.3f, outTime = 0.3f, inAngle = 7.0f, outAngle = 7.0f;
};

// A reel on its own, headless on the manual clock: the tile template, `rows` ray casters placed
// on the tiles of the default layout, and symbol kinds numbered like the strip's ids.
// `configure` runs after the ray casters exist and before the drum is built.
struct ReelRig {
  static constexpr const char* kTile = "Tests/ReelTile";

  Engine engine;
  GameObject* reelObject = nullptr;
  Zelto::SlotGroupBehavior* reel = nullptr;
  std::vector<Zelto::SlotIcon> icons;

  ReelRig(std::vector<std::int32_t> strip, int rows, int tiles = 30,
          const std::function<void(Zelto::SlotGroupBehavior&)>& configure = {}) {
    RegisterSymbolTile(kTile);
    std::int32_t kinds = 0;
    for (std::int32_t id : strip) kinds = std::max(kinds, id + 1);
    icons.resize(static_cast<std::size_t>(kinds));

    reelObject = &GameObject::Create("Reel1");
    reel = &reelObject->AddComponent<Zelto::SlotGroupBehavior>();
    reel->symbOrder = std::move(strip);
    reel->rows = rows;
    const auto shape = Zelto::CylinderShape::Make(tiles, reel->tileSizeY, reel->gapY);
    Zelto::TestDrums::AddRayCasters(*reelObject, *reel, shape, rows);
    if (configure) configure(*reel);
    reel->CreateSlotCylinder(icons, tiles, kTile);
  }

  // The symbol id the row's ray caster finds, -1 for none.
  std::int32_t Row(int row) const {
    const Zelto::SlotSymbol* s = reel->rayCasters[static_cast<std::size_t>(row)]->GetSymbol();
    return s == nullptr ? -1 : s->iconID;
  }
  std::int32_t Base() const { return Row(static_cast<int>(reel->rayCasters.size()) - 1); }

  // What the window must show with strip index `stop` at the base: symbOrder[stop], and the
  // following strip symbols upwards.
  std::vector<std::int32_t> ExpectedWindow(std::int32_t stop) const {
    const int rows = static_cast<int>(reel->rayCasters.size());
    const std::int32_t length = static_cast<std::int32_t>(reel->symbOrder.size());
    std::vector<std::int32_t> window;
    for (int row = 0; row < rows; ++row) {
      window.push_back(reel->symbOrder[static_cast<std::size_t>((stop + rows - 1 - row) % length)]);
    }
    return window;
  }
  std::vector<std::int32_t> Window() const {
    std::vector<std::int32_t> window;
    for (int row = 0; row < static_cast<int>(reel->rayCasters.size()); ++row) window.push_back(Row(row));
    return window;
  }

  // Spins with the machine's default phases (optionally changed) and runs frames until the
  // reel reports rest or `limit` seconds pass; returns how often the completion ran.
  int Spin(std::int32_t target, const ReelPhases& p = {}, double limit = 20.0,
           const std::function<void()>& eachFrame = {}, float timeShare = 1.0f) {
    int completions = 0;
    reel->NextRotateCylinderEase(
        p.mainType, p.inType, p.outType, p.mainTime, p.mainRandomize, p.inTime, p.outTime, p.inAngle, p.outAngle,
        target, [&completions] { ++completions; }, timeShare);
    for (double t = 0; t < limit && completions == 0; t += 1.0 / 60.0) {
      engine.Frame();
      if (eachFrame) eachFrame();
    }
    return completions;
  }
};

// Follows the drum's turn frame by frame, unwrapping the angle, so whole turns count.
struct TurnMeter {
  const Zelto::SlotGroupBehavior& reel;
  double last;
  double total = 0;

  explicit TurnMeter(const Zelto::SlotGroupBehavior& r) : reel(r), last(r.cylinderAngle()) {}
  void Sample() {
    double d = reel.cylinderAngle() - last;
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    total += d;
    last = reel.cylinderAngle();
  }
};
