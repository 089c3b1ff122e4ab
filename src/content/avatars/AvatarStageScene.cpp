/*
 * Builds a scene that shows the animals in two rows of eight, with name labels, buttons that make
 * them act together, and a status line. The builder makes camera and canvas first, then the
 * platforms and animals, and last an AvatarStageDirector that gets the status text and the cat's
 * puppet. When running, the director starts the TRaxBabe's routine once and rewrites the status
 * line each frame from the cat's pose and ground contact. The animals come from templates, so
 * those must be registered before the scene is built.
 */
#include "content/avatars/AvatarStageScene.h"

#include <array>
#include <cstddef>
#include <string>

#include "avatars/Animals.h"
#include "content/avatars/AvatarContent.h"
#include "content/avatars/AvatarPuppet.h"
#include "content/popups/PopupWidgets.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Templates.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

// Half the visible height in world units. The label positions derive from it through
// kCanvasPerUnit, so changing it moves both together.
constexpr float kViewHalfHeight = 12.0f;
// Canvas units per world unit: the 1080 units of the canvas over the 24 of the view.
constexpr float kCanvasPerUnit = 1080.0f / (2.0f * kViewHalfHeight);
// World units between neighbours; it also sets the platform's width.
constexpr float kRowSpacing = 4.3f;

// The height of a platform's surface and the animals on it, named as in their template paths
// without "Player/".
struct Row {
  float top;
  std::array<const char*, 8> animals;
};

constexpr std::array<Row, 2> kRows{{
    {3.5f, {"Cat", "Crocodile", "Dog", "Elephant", "Giraffe", "Hippo", "Lion", "Owl"}},
    {-5.0f, {"Rat", "TRex", "Triceratops", "Turtle", "Velociraptor", "Mosa", "Pterodactyl", "TRaxBabe"}},
}};

// The operations the keys do not reach, as buttons for every animal on the stage.
struct StageButton {
  const char* name;
  const char* caption;
  ArtHue hue;
  // A plain function pointer, which the lambdas below can become because they capture nothing;
  // this lets the table be constexpr.
  void (*act)(AnimalController&);
};

constexpr std::array<StageButton, 6> kButtons{{
    {"ButtonCombo", "COMBO", ArtHue::Red, [](AnimalController& a) { a.ComboAttack(); }},
    {"ButtonRanged", "RANGED", ArtHue::Orange, [](AnimalController& a) { a.RangedAttack(); }},
    {"ButtonMoveAttack", "CHARGE", ArtHue::Gold, [](AnimalController& a) { a.MoveAttack(); }},
    {"ButtonSpecial", "SPECIAL", ArtHue::Purple, [](AnimalController& a) { a.SpecialAttack(); }},
    {"ButtonDash", "DASH", ArtHue::Cyan, [](AnimalController& a) { a.StartDash(1); }},
    {"ButtonJump", "JUMP", ArtHue::Green, [](AnimalController& a) { a.ButtonJump(); }},
}};

void AddButtons(GameObject& root) {
  for (std::size_t i = 0; i < kButtons.size(); ++i) {
    const StageButton& button = kButtons[i];
    // Centres six buttons, from -625 to 625 in steps of 250, leaving gaps of 30 between widths of
    // 220. The 2.5 is half of 6 - 1 and must change with the number of buttons.
    const float x = (static_cast<float>(i) - 2.5f) * 250.0f;
    // The callback keeps just the function pointer and looks up the animals at each press, so it
    // holds no reference to an animal that may be gone.
    PopupWidgets::CandyButton(
        root, button.name, button.caption, button.hue, {x, -425.0f}, {220.0f, 70.0f}, [act = button.act] {
          for (AnimalController* animal : SceneManager::GetActiveScene().FindObjectsOfType<AnimalController>()) {
            act(*animal);
          }
        });
  }
}

constexpr const char* kKeys = "Arrows walk   Space jump   Z X C V attacks   O death   P revival   I hit";

void BuildAvatarStageScene(Scene& scene) {
  GameObject& cameraObject = scene.CreateGameObject("Main Camera");
  cameraObject.transform().SetPosition({0.0f, 0.0f, -20.0f});
  Camera& camera = cameraObject.AddComponent<Camera>();
  camera.orthographicSize = kViewHalfHeight;
  camera.clearFlags = CameraClearFlags::SolidColor;
  camera.backgroundColor = {0.10f, 0.06f, 0.20f, 1.0f};

  scene.CreateGameObject("EventSystem").AddComponent<EventSystem>();
  GameObject& canvas = scene.CreateGameObject("AvatarCanvas");
  canvas.AddComponent<Canvas>();
  canvas.AddComponent<RectTransform>().SetAnchorsStretch();
  GameObject& root = PopupWidgets::Stretched(canvas, "AvatarStageRoot");
  PopupWidgets::Label(root, "AvatarTitle", "ANIMAL AVATARS", {0.0f, 490.0f}, {1200.0f, 80.0f},
                      {.fontSize = 64, .color = PopupWidgets::kGold, .bold = true});
  PopupWidgets::Label(root, "AvatarKeys", kKeys, {0.0f, 410.0f}, {1800.0f, 50.0f},
                      {.fontSize = 32, .color = PopupWidgets::kSoft});
  Text& status = PopupWidgets::Label(root, "AvatarStatus", "", {0.0f, -500.0f}, {1200.0f, 50.0f},
                                     {.fontSize = 34, .color = PopupWidgets::kCream, .bold = true});

  AddButtons(root);
  // Stays empty if no cat was made, and the director then leaves the status line alone.
  Ref<AvatarPuppet> cat;
  for (const Row& row : kRows) {
    // 8 * 4.3 + 1 is 35.4 units, while the outermost animals stand at -15.05 and 15.05, so the
    // platform reaches beyond them on both sides.
    AddAvatarStage(scene, {0.0f, row.top, 0.0f}, 8.0f * kRowSpacing + 1.0f);
    for (std::size_t i = 0; i < row.animals.size(); ++i) {
      const float x = (static_cast<float>(i) - 3.5f) * kRowSpacing;
      GameObject* animal = Templates::Instantiate(std::string("Player/") + row.animals[i]);
      // A template that yields nothing leaves a gap with no label; the others keep their places,
      // as x depends on the index alone.
      if (animal == nullptr) continue;
      animal->transform().SetPosition({x, row.top + 1.5f, 0.0f});  // they drop onto the platform
      if (animal->GetComponent<Cat>() != nullptr) cat = Ref<AvatarPuppet>(animal->GetComponent<AvatarPuppet>());
      // World places become canvas places at 45 units each, which lines up because the camera is
      // centred on x and y zero. For the cat, x is -15.05 * 45 = -677.25 and y is (3.5 - 1.2) * 45
      // = 103.5, just below the platform's surface.
      PopupWidgets::Label(root, std::string(row.animals[i]) + "Name", row.animals[i],
                          {x * kCanvasPerUnit, (row.top - 1.2f) * kCanvasPerUnit}, {220.0f, 40.0f},
                          {.fontSize = 28, .color = PopupWidgets::kCream, .bold = true});
    }
  }
  // Made after the animals, so it reads what their figures show in the same frame.
  auto& director = scene.CreateGameObject("AvatarDirector").AddComponent<AvatarStageDirector>();
  // The director has no references of its own until these two lines, and its LateUpdate does
  // nothing while either is empty.
  director.status = Ref<Text>(status);
  director.watched = cat;
}

}  // namespace

void RegisterAvatarStageScene() { SceneManager::Register(kAvatarStageSceneName, BuildAvatarStageScene); }

// The routine is started on the babe itself, not on the director. Without a babe nothing is
// started.
void AvatarStageDirector::Start() {
  if (TRaxBabe* babe = TRaxBabe::Get()) babe->StartRoutine(babe->AutoAction());
}

// Runs in the same phase as the puppets' posing, so its place after them decides whether it sees
// this frame's pose. A line reads, for example, "Cat: walk, on the ground".
void AvatarStageDirector::LateUpdate() {
  const AvatarPuppet* puppet = watched.get();
  Text* line = status.get();
  if (puppet == nullptr || line == nullptr) return;
  const auto* animal = puppet->gameObject().GetComponent<Cat>();
  const bool grounded = animal != nullptr && animal->m_IsGrounded;
  line->text = puppet->gameObject().name() + ": " + puppet->pose() + (grounded ? ", on the ground" : ", in the air");
}
