/*
 * Builds the machine's working parts when the scene starts and ties them to the component's life.
 * Awake claims the single instance, Start makes the pay table, win controller and generator from
 * the reels, and Update then drives the generator. Disabling or destroying the component cancels
 * the win presentation.
 */
#include "slot/SlotController.h"

#include "platform/core/Singleton.h"
#include "slot/reels/SlotGroupBehavior.h"
#include "slot/wallet/SlotPlayer.h"
#include "slot/win/PayTableFull.h"
#include "slot/win/WinController.h"

namespace Zelto {

SlotController* SlotController::instance = nullptr;

SlotPlayer* SlotController::MPlayer() { return SlotPlayer::Instance(); }

// Defined here because the header only declares WinController, and destroying its unique_ptr needs
// the full type.
SlotController::SlotController() = default;
SlotController::~SlotController() = default;

void SlotController::Awake() {
  if (!ClaimSingleton<SingletonPolicy::FirstWinsDestroyNewcomer>(instance, this)) return;
  wfs0_2 = std::make_unique<WaitSeconds>(0.2f);
  wfs0_1 = std::make_unique<WaitSeconds>(0.1f);
}

void SlotController::Start() {
  std::vector<ReelData> reelsData;
  reelsData.reserve(slotGroupsBeh.size());
  // One entry per reel, missing ones included, keeps stop i matched to reel i in RotateSlots.
  for (const auto& reel : slotGroupsBeh) {
    // The generator reads the reel's own strip, so a missing reel contributes an empty one.
    reelsData.emplace_back(reel ? &reel->symbOrder : nullptr);
    if (reel) reel->CreateSlotCylinder(slotIcons, slotTilesCount, tilePrefab);
  }
  payTableFull = BuildPayTableFull(*this);
  winController = std::make_unique<WinController>(*this, FindSceneLines(gameObject().scene()));
  // The machine file chooses the source: the engine's random numbers or the Mersenne Twister.
  rng = std::make_unique<RNG>(RandomGenerator, std::move(reelsData));
  if (SlotPlayer* player = MPlayer()) player->ResetPrevSession();
  // Comes after the session reset because it asks the wallet for free spins to choose which
  // controls to unlock.
  SetInputActivity(true);
}

void SlotController::Update() {
  if (rng) rng->Update();
}

void SlotController::OnDisable() { CancelPresentations(); }

void SlotController::OnDestroy() {
  CancelPresentations();
  ReleaseSingleton(instance, this);
}

void SlotController::CancelPresentations() {
  // Until Start has made the win controller there is no presentation to cancel.
  if (!winController) return;
  Services().Presentation().WinLightCancel();
  Services().Presentation().WinZoomCancel();
}

}  // namespace Zelto
