/*
 * Builds a notice screen from two caller-supplied strings: one heads the panel, the other is set
 * into a fixed sentence. It leans on the shared stage for camera, sky and canvas, and its only
 * control loads the lobby.
 */
#include "content/shell/NoTableScene.h"

#include "content/SceneNames.h"
#include "content/popups/PopupWidgets.h"
#include "content/shell/PersistentServices.h"
#include "content/shell/ShellStage.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/scene/Main_Screen.h"

void BuildNoTableScene(Scene& scene, const std::string& title, const std::string& table) {
  AddPersistentServices(scene);
  SpriteRenderer& sky = ShellStage::AddSky(scene);
  GameObject& root = ShellStage::AddCanvas(scene, "NoTable");
  root.AddComponent<Main_Screen>().m_Sky = Ref<SpriteRenderer>(sky);

  GameObject& panel = PopupWidgets::Element(root, "NoTablePanel", {0.0f, 0.0f}, {1100.0f, 560.0f});
  PopupWidgets::PanelImage(panel);
  PopupWidgets::Label(panel, "NoTableTitle", title, {0.0f, 190.0f}, {1000.0f, 80.0f},
                      {.fontSize = 60, .color = PopupWidgets::kGold, .bold = true});
  PopupWidgets::Rule(panel, {0.0f, 140.0f}, 900.0f);
  // `table` lands in mid-sentence right after "no", so it reads well in lower case and without an
  // article: "baccarat table" gives "This game has no baccarat table yet."
  PopupWidgets::Label(panel, "NoTableText", "This game has no " + table + " yet.", {0.0f, 40.0f}, {1000.0f, 70.0f},
                      {.fontSize = 48, .color = PopupWidgets::kCream, .bold = true});
  PopupWidgets::Label(panel, "NoTableHint", "Pick a slot machine in the lobby instead.", {0.0f, -30.0f},
                      {1000.0f, 60.0f}, {.fontSize = 36, .color = PopupWidgets::kSoft});
  // The button spans -120 to -220, clear of the hint that ends at -60 and of the panel's lower
  // edge at -280.
  PopupWidgets::CandyButton(panel, "ButtonLobby", "BACK TO LOBBY", ArtHue::Purple, {0.0f, -170.0f}, {420.0f, 100.0f},
                            [] { SceneManager::LoadScene(SceneName(ESceneType::Lobby)); });
}
