/*
 * Builds the opening screen and wires its timed move to the sign-in. One component holds the
 * target scene and the delay, and the loading bar refers to both that component and the gold
 * image, linking the wait to what the player sees. No button is needed to go on.
 */
#include "content/shell/StartScene.h"

#include "content/SceneNames.h"
#include "content/popups/PopupWidgets.h"
#include "content/shell/PersistentServices.h"
#include "content/shell/ShellArt.h"
#include "content/shell/ShellStage.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "shell/scene/LoadScene.h"
#include "shell/scene/LoadingBar.h"
#include "shell/scene/Main_Screen.h"

namespace {

// Long enough to read the title, short enough not to be a wait.
constexpr float kStartDelaySeconds = 2.5f;

}  // namespace

void BuildStartScene(Scene& scene) {
  AddPersistentServices(scene);
  SpriteRenderer& sky = ShellStage::AddSky(scene);
  GameObject& root = ShellStage::AddCanvas(scene, "StartScreen");
  auto& screen = root.AddComponent<Main_Screen>();
  screen.m_Sky = Ref<SpriteRenderer>(sky);
  auto& loader = root.AddComponent<LoadScene>();
  // This name must match the one the sign-in scene is registered under, so both use the same
  // constant.
  loader.m_SceneName = kLoginSceneName;
  loader.m_DelayTime = kStartDelaySeconds;

  PopupWidgets::Label(root, "Title", "SLOTS", {0.0f, 150.0f}, {1400.0f, 260.0f},
                      {.fontSize = 220, .color = PopupWidgets::kGold, .bold = true});
  PopupWidgets::Label(root, "Tagline", "Spin the reels, win the coins", {0.0f, -10.0f}, {1400.0f, 70.0f},
                      {.fontSize = 48, .color = PopupWidgets::kSoft});

  GameObject& track = PopupWidgets::Element(root, "LoadingTrack", {0.0f, -260.0f}, {760.0f, 44.0f});
  Image& well = track.AddComponent<Image>();
  // The art is drawn at the element's own 760 x 44, so its rounded ends are not stretched.
  well.sprite = ShellArt::BarTrack(760, 44);
  well.raycastTarget = false;
  // As a child of the track the fill shares its centre; at 736 x 24 it leaves 12 units of the
  // track at each end and 10 above and below.
  Image& fill = PopupWidgets::Element(track, "LoadingFill", {0.0f, 0.0f}, {736.0f, 24.0f}).AddComponent<Image>();
  fill.sprite = ShellArt::GoldBar();
  fill.type = ImageType::Filled;
  fill.fillMethod = FillMethod::Horizontal;
  fill.fillOrigin = 0;
  // The bar starts empty; an amount of 0.5 would show the half of the gold on the origin's side.
  fill.fillAmount = 0.0f;
  fill.raycastTarget = false;
  PopupWidgets::Label(root, "LoadingText", "Loading...", {0.0f, -330.0f}, {760.0f, 50.0f},
                      {.fontSize = 34, .color = PopupWidgets::kCream});
  // Added last, since it takes references to the loader and the fill image, which must both exist
  // by then.
  auto& bar = root.AddComponent<LoadingBar>();
  bar.m_Loader = Ref<LoadScene>(loader);
  bar.m_Fill = Ref<Image>(fill);
}
