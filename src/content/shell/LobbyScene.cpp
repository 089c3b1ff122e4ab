#include "content/shell/LobbyScene.h"

#include <array>
#include <cstddef>
#include <string>

#include "content/SceneNames.h"
#include "content/popups/PopupWidgets.h"
#include "content/shell/PersistentServices.h"
#include "content/shell/ShellArt.h"
#include "content/shell/ShellStage.h"
#include "content/slots/HudContentArt.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/scene/LobbyCanvas.h"
#include "shell/scene/Main_Play_Lobby.h"
#include "shell/scene/UIButtonScaleGame.h"

namespace {

using PopupWidgets::Element;
using PopupWidgets::Label;

struct MachineButton {
  ESceneType scene;
  const char* caption;
  ArtHue hue;
};

// The machines as the player meets them: the small ones first.
constexpr std::array kMachines{
    MachineButton{ESceneType::Slot_3X3, "3 x 3 Classic", ArtHue::Red},
    MachineButton{ESceneType::Slot_3X3_Bonusgame, "3 x 3 Bonus", ArtHue::Orange},
    MachineButton{ESceneType::Slot_3X5, "3 x 5 Lines", ArtHue::Blue},
    MachineButton{ESceneType::Slot_3X5All, "3 x 5 All Ways", ArtHue::Green},
    MachineButton{ESceneType::Slot_3X5Jackpot, "3 x 5 Jackpot", ArtHue::Purple},
    MachineButton{ESceneType::Slot_4X5, "4 x 5 Big Reels", ArtHue::Cyan},
    MachineButton{ESceneType::Slot_12321, "1-2-3-2-1 Diamond", ArtHue::Gold},
};

constexpr int kAvatarPixels = 256;
constexpr Vector2 kMachineButton{420.0f, 110.0f};

template <class Handler>
std::function<void()> Call(Main_Play_Lobby& lobby, Handler handler) {
  return [target = Ref<Main_Play_Lobby>(lobby), handler] {
    if (Main_Play_Lobby* screen = target.get()) (screen->*handler)();
  };
}

// The player card on the left: avatar, name, level and game points.
void BuildPlayerCard(Main_Play_Lobby& lobby, GameObject& root) {
  GameObject& card = Element(root, "PlayerCard", {-560.0f, -40.0f}, {560.0f, 780.0f});
  PopupWidgets::PanelImage(card);
  Label(card, "PlayerCaption", "PLAYER", {0.0f, 330.0f}, {480.0f, 60.0f},
        {.fontSize = 40, .color = PopupWidgets::kGold, .bold = true});
  PopupWidgets::Rule(card, {0.0f, 296.0f}, 420.0f);
  Image& avatar = Element(card, "Avatar", {0.0f, 110.0f}, {256.0f, 256.0f}).AddComponent<Image>();
  avatar.raycastTarget = false;
  lobby.m_SpriteCharacter = Ref<Image>(avatar);
  lobby.m_SpriteAtlas = [](std::string_view animal) {
    const auto type = EnumFromName<EPlayerType>(animal);
    return type ? ShellArt::PlayerAvatar(*type, kAvatarPixels) : Sprite{};
  };
  lobby.m_TextUserName = Ref<Text>(Label(card, "TextUserName", "", {0.0f, -70.0f}, {500.0f, 70.0f},
                                         {.fontSize = 52, .color = PopupWidgets::kCream, .bold = true}));
  lobby.m_TextLevel = Ref<Text>(
      Label(card, "TextLevel", "", {0.0f, -140.0f}, {500.0f, 50.0f}, {.fontSize = 36, .color = PopupWidgets::kSoft}));
  PopupWidgets::Well(card, "GamePointWell", {0.0f, -240.0f}, {440.0f, 86.0f});
  Image& coin = Element(card, "GamePointCoin", {-170.0f, -240.0f}, {64.0f, 64.0f}).AddComponent<Image>();
  coin.sprite = HudArt::Coin(128);
  coin.raycastTarget = false;
  lobby.m_TextGamePoint = Ref<Text>(Label(card, "TextGamePoint", "", {30.0f, -240.0f}, {340.0f, 80.0f},
                                          {.fontSize = 46, .color = PopupWidgets::kGold, .bold = true}));
}

// The machines on the right, two columns, each button opening its machine's scene.
void BuildMachineButtons(GameObject& root) {
  GameObject& panel = Element(root, "Machines", {320.0f, -40.0f}, {1000.0f, 780.0f});
  PopupWidgets::PanelImage(panel);
  Label(panel, "MachinesCaption", "SLOT MACHINES", {0.0f, 330.0f}, {900.0f, 60.0f},
        {.fontSize = 40, .color = PopupWidgets::kGold, .bold = true});
  PopupWidgets::Rule(panel, {0.0f, 296.0f}, 860.0f);
  for (std::size_t i = 0; i < kMachines.size(); ++i) {
    const MachineButton& machine = kMachines[i];
    const float x = i % 2 == 0 ? -220.0f : 220.0f;
    const std::size_t row = i / 2;  // two to a row
    const float y = 200.0f - static_cast<float>(row) * 145.0f;
    // The odd one out of seven sits centred on the last row.
    const float centredX = i + 1 == kMachines.size() && kMachines.size() % 2 == 1 ? 0.0f : x;
    Button& button = PopupWidgets::CandyButton(panel, std::string(SceneName(machine.scene)), machine.caption,
                                               machine.hue, {centredX, y}, kMachineButton, {});
    auto& stage = button.gameObject().AddComponent<UIButtonScaleGame>();
    stage.m_ButtonType = EButtonType::ChangeStage;
    stage.m_SceneType = machine.scene;
  }
}

}  // namespace

void BuildLobbyScene(Scene& scene) {
  AddPersistentServices(scene);
  SpriteRenderer& sky = ShellStage::AddSky(scene);
  GameObject& root = ShellStage::AddCanvas(scene, "Lobby");
  root.transform().parent()->gameObject().AddComponent<LobbyCanvas>();
  // The whole screen takes drags, which turn the avatar.
  Image& dragArea = root.AddComponent<Image>();
  dragArea.color = {0.0f, 0.0f, 0.0f, 0.0f};
  auto& lobby = root.AddComponent<Main_Play_Lobby>();
  lobby.m_Sky = Ref<SpriteRenderer>(sky);
  lobby.m_BackScene = kLoginSceneName;
  lobby.m_PlayScene = kBaccaratSceneName;

  Label(root, "LobbyTitle", "LOBBY", {0.0f, 470.0f}, {800.0f, 100.0f},
        {.fontSize = 80, .color = PopupWidgets::kGold, .bold = true});
  PopupWidgets::CandyButton(root, "ButtonBack", "BACK", ArtHue::Purple, {-800.0f, 470.0f}, {220.0f, 84.0f},
                            Call(lobby, &Main_Play_Lobby::ButtonBack));
  PopupWidgets::CandyButton(root, "ButtonPlay", "TABLE GAME", ArtHue::Orange, {760.0f, 470.0f}, {300.0f, 84.0f},
                            Call(lobby, &Main_Play_Lobby::ButtonPlay));
  BuildPlayerCard(lobby, root);
  BuildMachineButtons(root);
}
