#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/routine/Waits.h"
#include "slot/config/MachineConfig.h"
#include "slot/config/RNG.h"
#include "slot/spin/SpinCycle.h"
#include "slot/spin/SpinServices.h"

class GameObject;

namespace Zelto {

class SlotGroupBehavior;
class SlotMenuController;
class SlotPlayer;
class WinController;

// The machine of a slot scene: its configuration (the inherited fields), the reels, the full
// pay table, the win controller and the stop generator that redraws every reel's stop each
// frame, and the spin cycle: a press takes a free spin or the bet, turns the reels, pays what
// the window won and either unlocks the controls or starts the next spin of a series. The
// spin itself is a SpinCycle; the operations here are the machine's face to the HUD and scene.
class SlotController final : public Component, public SlotControllerConfig {
public:
  static SlotController* Instance() { return instance; }
  static SlotPlayer* MPlayer();

  SlotController();
  ~SlotController() override;

  // Scene references, set by the scene builder.
  Ref<SlotMenuController> menuController;
  std::vector<Ref<SlotGroupBehavior>> slotGroupsBeh;  // left to right
  Ref<GameObject> bottomJumpTarget;
  Ref<GameObject> topJumpTarget;

  // Built at start: each row of payTable (the same object) followed by its wild variants.
  std::vector<std::shared_ptr<PayLine>> payTableFull;
  std::unique_ptr<WinController> winController;
  std::unique_ptr<RNG> rng;
  // The spin's polling intervals, reused by every spin so that a spin allocates no waits.
  std::unique_ptr<WaitSeconds> wfs0_2;
  std::unique_ptr<WaitSeconds> wfs0_1;

  bool auto_ = false;  // auto-spin mode, written by the HUD (`auto` is a C++ keyword)
  std::uint32_t spinCount = 0;
  std::int32_t autoCount = 1;  // spins left in the auto-spin series
  bool playFreeSpins = false;  // the spin just finished leaves free spins that start by themselves
  std::vector<std::vector<Triple>> tripleCombos;

  void Configure(const SlotControllerConfig& config) { static_cast<SlotControllerConfig&>(*this) = config; }

  // --- Spin cycle
  // The popups, sounds, controls, win presentation and stage the spin drives, handed over once
  // by the scene; an error names each one it left out.
  void WireSpinServices(SlotSpinServices services) { spinCycle_.Wire(std::move(services)); }
  const SlotSpinServices& Services() const { return spinCycle_.Services(); }
  SpinState CurrentSpinState() const { return spinCycle_.State(); }
  // A spin holds the machine, from its start until its wins are paid; a request is ignored then.
  bool SlotsRunned() const { return HoldsTheMachine(spinCycle_.State()); }
  // The spin button's click: loads the auto-spin series from the wallet, then RunSlots.
  void SpinPress();
  // With the player's quick stop on, a press while the reels turn brings them to rest on their
  // stops at once, and one during the win presentation or the win count-up ends it with the
  // final figures shown; true when the press was taken so. False (nothing happens) with quick
  // stop off or when no spin is under way. SpinPress tries this first.
  bool QuickStop();
  // Requests one spin; ignored while one runs, refused with a message when no line is selected
  // or neither a free spin nor the bet can be taken. A free spin is always used before coins.
  void RunSlots() { spinCycle_.Request(); }
  // Starts every reel towards the stop drawn for it now; rotCallBack runs once, when the last
  // reel has come to rest (at once without reels). The reels' times take `timeShare` (0 to 1)
  // of their length. With `forcedStops` every reel lands on its stop there instead, whatever its
  // own simulation setting says.
  void RotateSlots(std::function<void()> rotCallBack, float timeShare = 1.0f,
                   const std::vector<std::int32_t>* forcedStops = nullptr);
  // --- History
  // Every settled spin goes to `recorder` (the scene hands it to the spin history).
  void SetSpinRecorder(SpinCycle::Recorder recorder) { spinCycle_.SetRecorder(std::move(recorder)); }
  // Plays a recorded spin again without taking or paying anything (see SpinCycle::Replay).
  bool ReplaySpin(const SpinRecord& spin) { return spinCycle_.Replay(spin); }
  bool Replaying() const { return spinCycle_.Replaying(); }
  // Grows each jackpot in use by its per-spin increment (see JackpotBank).
  void IncreaseJackPots();
  // Unlocks (true) or locks (false) the player's controls for the state of the spin.
  void SetInputActivity(bool activity);
  void SetAutoPlay(bool autoPlay) { auto_ = autoPlay; }

protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

private:
  void LogPredictedSymbols(const std::vector<std::int32_t>& stops) const;
  void CancelPresentations();

  static SlotController* instance;
  SpinCycle spinCycle_{*this};
};

}  // namespace Zelto
