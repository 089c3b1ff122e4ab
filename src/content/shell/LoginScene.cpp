/*
 * Builds a one-panel screen over the sky whose single button loads the lobby scene by name. The
 * services, sky and canvas come first, because the later steps attach to what they return.
 */
#include "content/shell/LoginScene.h"

#include "content/SceneNames.h"
#include "content/popups/PopupWidgets.h"
#include "content/shell/PersistentServices.h"
#include "content/shell/ShellStage.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/scene/Main_Screen.h"

void BuildLoginScene(Scene& scene) {
  AddPersistentServices(scene);
  SpriteRenderer& sky = ShellStage::AddSky(scene);
  GameObject& root = ShellStage::AddCanvas(scene, "LoginScreen");
  root.AddComponent<Main_Screen>().m_Sky = Ref<SpriteRenderer>(sky);
  GameObject& panel = PopupWidgets::Element(root, "LoginPanel", {0.0f, 0.0f}, {900.0f, 480.0f});
  PopupWidgets::PanelImage(panel);
  // Places inside the panel are measured from its centre, y upwards: the title spans 105 to 195,
  // so the rule at 96 runs just beneath it.
  PopupWidgets::Label(panel, "LoginTitle", "WELCOME", {0.0f, 150.0f}, {800.0f, 90.0f},
                      {.fontSize = 64, .color = PopupWidgets::kGold, .bold = true});
  PopupWidgets::Rule(panel, {0.0f, 96.0f}, 700.0f);
  PopupWidgets::CandyButton(panel, "ButtonEnter", "ENTER THE LOBBY", ArtHue::Green, {0.0f, -60.0f}, {480.0f, 110.0f},
                            [] { SceneManager::LoadScene(SceneName(ESceneType::Lobby)); });
}
