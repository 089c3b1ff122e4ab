#pragma once

#include "platform/core/Component.h"
#include "shell/SceneType.h"

namespace Zelto {

// The lobby's machine selection: each LoadSceneSlot_ operation opens one slot machine's scene,
// by its ESceneType value's name, at once (no loading screen). SceneLoad goes through the
// lobby's loading screen instead, and Slider_Click (the banner carousel) opens the shop. The
// scene binds them to its buttons.
class LobbyController final : public Component {
public:
  void LoadSceneSlot_3X3();
  void LoadSceneSlot_3X3_Bonusgame();
  void LoadSceneSlot_3X5();
  void LoadSceneSlot_3X5All();
  void LoadSceneSlot_3X5Jackpot();
  void LoadSceneSlot_4X5();
  void LoadSceneSlot_12321();

  // The scene of that build index, loaded in the background behind the loading screen
  // (SceneLoader::Instance()), without progress or completion actions; nothing without a loader.
  void SceneLoad(int scene);

  // The shop window of the scene's popup layer.
  void Slider_Click();

private:
  static void Load(ESceneType scene);
};

}  // namespace Zelto
