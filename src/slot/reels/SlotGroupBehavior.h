#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/tween/EaseAnim.h"
#include "platform/tween/TweenHandle.h"
#include "platform/tween/TweenSequence.h"
#include "slot/config/MachineConfig.h"
#include "slot/config/SlotIcon.h"
#include "slot/config/SlotRecords.h"
#include "slot/reels/CylinderGeometry.h"

class GameObject;

namespace Zelto {

class RayCaster;
class SlotSymbol;

// One reel: the front of a drum of symbol tiles turning about the x axis. The strip
// (`symbOrder`) may be longer or shorter than the drum: tiles that have turned away from the
// viewer take the next strip symbols, so the tile with position number p always shows
// symbOrder[p mod L] and position numbers grow upwards, one per tile.
//
// The configuration fields are those of ReelConfig (set by the scene before Awake); `rows`
// there is how many ray casters the scene gives the reel.
class SlotGroupBehavior final : public Component, public ReelConfig {
public:
  using Callback = std::function<void()>;

  std::vector<Triple> triples;
  // The reel's rows, top first; the last is the base ray caster (lowest row).
  std::vector<Ref<RayCaster>> rayCasters;

  // Run-time state.
  std::int32_t tileCount = 0;
  std::vector<Ref<SlotSymbol>> slotSymbols;  // index = tile number
  std::vector<SlotIcon> sprites;             // the machine's symbol kinds
  std::int32_t nextReelSymbolToChange = 0;   // position number of the next tile to relabel
  std::int32_t nextReelSymbolToSet = 0;      // position number it will take
  std::int32_t currOrderPosition = 0;        // strip index at the base position
  float anglePerTileDeg = 0;
  float anglePerTileRad = 0;
  std::optional<TweenSequence> tS;  // the running rotation
  Ref<GameObject> TilesGroup;       // the drum
  Vector3 pos{0.0f};                // the last tile offset ChangeIcon examined
  std::int32_t next = 0;            // strip symbols handed out so far

  std::int32_t NextOrderPosition() const { return nextOrderPosition_; }
  const std::vector<float>& SymbProbabilities() const { return symbProbabilities_; }
  const std::vector<Ref<RayCaster>>& RayCasters() const { return rayCasters; }

  // Builds the drum of tileCount copies of the tile template `tilePrefab` and labels them
  // from the strip; called once by the machine's start-up.
  void CreateSlotCylinder(const std::vector<SlotIcon>& iconSprites, std::int32_t tiles, std::string_view tilePrefab);

  // Spins to strip index nextOrderPosition in three eased phases (wind-up, main spin,
  // settle-back) and calls rotCallBack once the reel is at rest. mainRotateTimeRandomize is a
  // fraction (0.1 = 10 %). With `simulate` set the reel lands on `simPos` instead. `timeShare`
  // (0 to 1) shortens every time of the spin, the reel's own start delay and extra main time
  // included, to that share of its length; the random draws and the turns stay the same.
  void NextRotateCylinderEase(EaseAnim mainRotType, EaseAnim inRotType, EaseAnim outRotType, float mainRotTime,
                              float mainRotateTimeRandomize, float inRotTime, float outRotTime, float inRotAngle,
                              float outRotAngle, std::int32_t nextOrderPosition, Callback rotCallBack,
                              float timeShare = 1.0f);
  // One linear turn of a whole strip, repeated until a target is given.
  void RecurRotation(float rotTime, Callback completeCallBack);
  // Gives the target of a running spin that started without one; ignored once a target is set.
  void SetNextOrder(std::int32_t r);
  // Stops the rotation where it is; no completion is called.
  void CancelRotation();
  // Ends a spin whose target is known at once: the drum turns straight to its resting place on
  // the target, relabelling as the spin would have, and the completion runs. False (nothing
  // changes) when no spin runs, or while a spin started without a target has not begun its
  // main phase towards it.
  bool QuickStop();
  bool Spinning() const { return spinning_; }

  // Relabels at most one tile: the lowest-numbered one, once it has turned away from the viewer.
  void ChangeIcon();
  std::int32_t GetNextSymb();
  // Degrees the reel turns (downwards) to bring strip index n to the base: 1 to L tiles.
  float GetAngleToNextSymb(std::int32_t n) const;

  // Each symbol kind's share of the strip; empty without symbol kinds.
  std::vector<float> GetReelSymbHitPropabilities(const std::vector<SlotIcon>* symSprites) const;
  // Whether any row shows symbID; `slotSymbolsFound` becomes a new list of those tiles.
  bool HasSymbolInAnyRayCaster(std::int32_t symbID, std::vector<SlotSymbol*>& slotSymbolsFound) const;

  void CreateTriples();
  Triple GetRandomTriple() const;
  // Writes the strip to the debug log in one line: "0) 3; 1) 5; 2) 1".
  void OrderTostring() const;

  // The drum's current turn about x in degrees, kept within [0, 360).
  double cylinderAngle() const { return cylinderAngleDeg_; }
  const CylinderShape& shape() const { return shape_; }

protected:
  void OnDisable() override;
  void OnDestroy() override;

private:
  // Turns the drum by `degrees` about its x axis (positive: the visible symbols move up).
  void Turn(double degrees);
  // Turns by `degrees` in parts of at most half a tile, relabelling after each part; whole
  // revolutions downwards after the first relabel every tile at once.
  void TurnAndRelabel(double degrees);
  void TurnInParts(double degrees);
  // Moves every tile `tiles` positions on, each showing the strip symbol of its new position, as
  // that many tiles passing the turned-away line would.
  void AdvanceLabels(std::int64_t tiles);
  // A value tween from 0 to `to` whose every step turns the drum by the change.
  TweenHandle TurnTween(float to, float time, EaseAnim ease, float delay, bool relabel, Callback onComplete);
  // Whether a tile, offset `fromAxis` from the drum's axis in world space, has turned away.
  bool TurnedAway(const Vector3& fromAxis) const;
  void RunMainPhase(EaseAnim mainRotType, float mainRotTime, float spread, float inRotAngle, float outRotAngle,
                    float timeShare, Callback onDone);
  // Degrees the spin to nextOrderPosition_ turns downwards in all: to the target plus the whole
  // strips of spinSpeedMultiplier.
  float SpinTravel();
  // The spin is at rest on its target: its completion runs.
  void FinishSpin();

  std::int32_t nextOrderPosition_ = -1;
  bool spinning_ = false;
  std::uint32_t spinNumber_ = 0;  // spins started so far; the last is the one running
  Callback spinDone_;             // the running spin's completion
  double spinTurnRemaining_ = 0;  // the running spin's turn still to come, in degrees
  bool spinTurnKnown_ = false;    // false while a spin waits for its target
  std::vector<float> symbProbabilities_;
  CylinderShape shape_;
  double cylinderAngleDeg_ = 0;
  float worldRadius_ = 0;
};

}  // namespace Zelto
