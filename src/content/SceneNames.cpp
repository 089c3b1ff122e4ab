#include "content/SceneNames.h"

std::string_view SceneName(ESceneType scene) {
  switch (scene) {
    case ESceneType::Lobby: return "Lobby";
    case ESceneType::MiniGame: return "MiniGame";
    case ESceneType::Slot_3X5: return "Slot_3X5";
    case ESceneType::Slot_3X3_Bonusgame: return "Slot_3X3_Bonusgame";
    case ESceneType::Slot_4X5: return "Slot_4X5";
    case ESceneType::Slot_12321: return "Slot_12321";
    case ESceneType::Slot_3X5Jackpot: return "Slot_3X5Jackpot";
    case ESceneType::Slot_3X3: return "Slot_3X3";
    case ESceneType::Slot_3X5All: return "Slot_3X5All";
    case ESceneType::None:
    case ESceneType::Max: break;
  }
  return {};
}
