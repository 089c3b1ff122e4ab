#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/routine/Waits.h"
#include "slot/config/MachineConfig.h"
#include "slot/config/RNG.h"

class GameObject;

namespace Zelto {

class SlotGroupBehavior;
class SlotMenuController;
class SlotPlayer;

// The machine of a slot scene: its configuration (the inherited fields), the reels, the full
// pay table and the stop generator that redraws every reel's stop each frame. The spin
// operations build on this.
class SlotController final : public Component, public SlotControllerConfig {
public:
  static SlotController* Instance() { return instance; }
  static SlotPlayer* MPlayer();

  // Scene references, set by the scene builder.
  Ref<SlotMenuController> menuController;
  std::vector<Ref<SlotGroupBehavior>> slotGroupsBeh;  // left to right
  Ref<GameObject> bottomJumpTarget;
  Ref<GameObject> topJumpTarget;

  // Built at start: each row of payTable (the same object) followed by its wild variants.
  std::vector<std::shared_ptr<PayLine>> payTableFull;
  std::unique_ptr<RNG> rng;
  // Reused by every spin, so that a spin allocates no waits.
  std::unique_ptr<WaitSeconds> wfs0_2;
  std::unique_ptr<WaitSeconds> wfs0_1;

  bool auto_ = false;  // auto-spin mode, written by the HUD (`auto` is a C++ keyword)
  std::uint32_t spinCount = 0;
  std::int32_t autoCount = 1;
  bool slotsRunned = false;
  bool playFreeSpins = false;
  std::vector<std::vector<Triple>> tripleCombos;

  void Configure(const SlotControllerConfig& config) { static_cast<SlotControllerConfig&>(*this) = config; }

protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

private:
  static SlotController* instance;
};

}  // namespace Zelto
