/*
 * Turns button clicks into a scene change or a popup. The slot operations share Load, which hands
 * the scene manager the text EnumName gives, so a machine's scene has to be known under that name.
 * The other two operations look their singleton up at each click, and a click does nothing while
 * there is none.
 */
#include "slot_ui/lobby/LobbyController.h"

#include "base/EnumNames.h"
#include "platform/core/SceneManager.h"
#include "slot_ui/lobby/SceneLoader.h"
#include "slot_ui/popups/SlotGuiController.h"

namespace Zelto {

void LobbyController::Load(ESceneType scene) { SceneManager::LoadScene(EnumName(scene)); }

void LobbyController::LoadSceneSlot_3X3() { Load(ESceneType::Slot_3X3); }
void LobbyController::LoadSceneSlot_3X3_Bonusgame() { Load(ESceneType::Slot_3X3_Bonusgame); }
void LobbyController::LoadSceneSlot_3X5() { Load(ESceneType::Slot_3X5); }
void LobbyController::LoadSceneSlot_3X5All() { Load(ESceneType::Slot_3X5All); }
void LobbyController::LoadSceneSlot_3X5Jackpot() { Load(ESceneType::Slot_3X5Jackpot); }
void LobbyController::LoadSceneSlot_4X5() { Load(ESceneType::Slot_4X5); }
void LobbyController::LoadSceneSlot_12321() { Load(ESceneType::Slot_12321); }

void LobbyController::SceneLoad(int scene) {
  if (SceneLoader* loader = SceneLoader::Instance()) loader->LoadScene(scene);
}

void LobbyController::Slider_Click() {
  if (SlotGuiController* popups = SlotGuiController::Instance()) popups->ShowShop();
}

}  // namespace Zelto
