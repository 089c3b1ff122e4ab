/*
 * Builds the prize wheel and its hit burst as templates and connects the wheel to a slot scene.
 * BuildWheel creates the object tree and links the parts by events: the hub's click starts the
 * spin, the pointer's tick goes to PointerBehavior, the wheel's result goes to TestEvent. The
 * templates have to be registered before the wheel is created by its path, so BuildMiniGame does
 * that first. BindFreeBonusToWheel comes later, once the free bonus and the instantiator are both
 * in the scene.
 */
#include "content/wheel/WheelContent.h"

#include <array>
#include <string>

#include <fmt/format.h>

#include "content/art/sound/SoundKit.h"
#include "content/popups/PopupWidgets.h"
#include "content/wheel/WheelArt.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Templates.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/tween/Tweens.h"
#include "shell/stage/FreeBonus.h"
#include "slot/config/MachineConfig.h"
#include "wheel/ArrowBeviour.h"
#include "wheel/LampsController.h"
#include "wheel/LampsPositions.h"
#include "wheel/MiniGameInstantiator.h"
#include "wheel/PointerAnimation.h"
#include "wheel/PointerBehavior.h"
#include "wheel/Sector.h"
#include "wheel/SetTextPosition.h"
#include "wheel/SlotEvents.h"
#include "wheel/SpinButton.h"
#include "wheel/TestEvent.h"
#include "wheel/WheelController.h"

namespace {

using ZeltoFW::WheelController;

// The sectors refer to the burst by this path alone, so it has to be registered along with the
// wheel.
constexpr const char* kHitTemplate = "MiniGames/FortuneWheel/Hit";

// Template units (the instantiator shows the wheel at 0.8 of them).
constexpr float kRadius = 7.5f;
constexpr float kLabelRadius = 4.55f;
constexpr float kLampRadius = 7.08f;
// Three lamps to a sector with the present eight prizes.
constexpr int kLamps = 24;
constexpr float kHubSize = 3.0f;
constexpr float kPixelsPerUnit = 64.0f;

// Sized with `slot-payout --economy assets/economy/shipped.json`, which states them too.
constexpr std::array kPrizes{WheelPrize{50, false},  WheelPrize{10, false}, WheelPrize{25, false},
                             WheelPrize{15, false},  WheelPrize{250, true}, WheelPrize{20, false},
                             WheelPrize{100, false}, WheelPrize{1000, true}};

// Truncates to whole pixels; the disc's 15 units give 960.
int Pixels(float units) { return static_cast<int>(units * kPixelsPerUnit); }

// Sizes the picture through its pixels per unit, leaving the object's own scale free for tweens:
// 256 pixels at a worldHeight of 4 become 64 per unit. The width follows from the picture's
// proportions. An invalid sprite, or a height of zero or less, keeps the value it came with.
SpriteRenderer& AddSprite(GameObject& object, Sprite sprite, float worldHeight, int order) {
  if (sprite.valid() && worldHeight > 0) sprite.pixelsPerUnit = sprite.rect.height / worldHeight;
  auto& renderer = object.AddComponent<SpriteRenderer>();
  renderer.sprite = sprite;
  renderer.SetSortingLayerName(kWheelLayer);
  renderer.sortingOrder = order;
  return renderer;
}

GameObject& Child(Scene& scene, GameObject& parent, const std::string& name, Vector3 local = {}) {
  GameObject& object = scene.CreateGameObject(name);
  object.transform().SetParent(&parent.transform(), false);
  object.transform().SetLocalPosition(local);
  return object;
}

TextMesh& AddText(GameObject& object, const std::string& text, int fontSize, float characterSize, Color color,
                  int order) {
  auto& mesh = object.AddComponent<TextMesh>();
  mesh.text = text;
  mesh.fontSize = fontSize;
  mesh.characterSize = characterSize;
  mesh.fontStyle = FontStyle::Bold;
  mesh.color = color;
  mesh.SetSortingLayerName(kWheelLayer);
  mesh.sortingOrder = order;
  return mesh;
}

// A burst that grows and fades where the wheel stopped; the sector destroys it afterwards.
GameObject& BuildHit(Scene& scene) {
  GameObject& hit = scene.CreateGameObject("WheelHit");
  SpriteRenderer& burst = AddSprite(hit, WheelArt::Burst(256), 4.0f, 20);
  // The fade's callback holds a Ref and tests it at each step, since the burst can be destroyed
  // before the tween ends.
  Ref<SpriteRenderer> renderer(burst);
  // Scaling a 4-unit picture from 0.4 to 2.4 makes the burst grow from 1.6 to 9.6 units while it
  // fades.
  hit.transform().SetLocalScale({0.4f, 0.4f, 0.4f});
  Tweens::Scale(hit, {2.4f, 2.4f, 2.4f}, 1.2f).SetEase(EaseAnim::EaseOutCubic);
  Tweens::Value(hit, 1.0f, 0.0f, 1.2f).SetEase(EaseAnim::EaseInQuad).SetOnUpdate([renderer](float alpha) {
    if (SpriteRenderer* target = renderer.get()) target->color.a = alpha;
  });
  return hit;
}

// Sorting orders stack the parts: veil 0, disc 1, labels 2, lamps 3, sector light 5, ring 6, hub
// 7, its text 8, pointer 9. The hit burst, at 20, lies over them. Only what hangs under Reel turns
// with the disc; lamps, light, hub and pointer are children of the root and stay put.
GameObject& BuildWheel(Scene& scene) {
  GameObject& root = scene.CreateGameObject("FortuneWheel");
  auto& wheel = root.AddComponent<WheelController>();
  wheel.audioSource = root.AddComponent<AudioSource>();
  wheel.spinSound = SoundKit::Get(GameSound::ReelLoop);
  auto& test = root.AddComponent<ZeltoFW::TestEvent>();
  // The event handlers here capture a Ref and test it when called, so an event that comes after
  // its target is gone does nothing.
  wheel.resultEvent.Add([target = Ref<ZeltoFW::TestEvent>(test)] {
    if (ZeltoFW::TestEvent* handler = target.get()) handler->ResultEvent();
  });

  AddSprite(Child(scene, root, "Veil", {0.0f, 0.0f, 0.5f}), WheelArt::Veil(), 40.0f, 0)
      .gameObject()
      .transform()
      .SetLocalScale({1.6f, 1.0f, 1.0f});

  // The turning disc, with the sector labels on its spokes.
  GameObject& reel = Child(scene, root, "Reel");
  AddSprite(reel, WheelArt::Disc(static_cast<int>(kPrizes.size()), Pixels(2.0f * kRadius)), 2.0f * kRadius, 1);
  wheel.Reel = reel;
  GameObject& labels = Child(scene, reel, "Sectors");
  for (std::size_t i = 0; i < kPrizes.size(); ++i) {
    GameObject& field = Child(scene, labels, fmt::format("Sector{}", i));
    auto& sector = field.AddComponent<ZeltoFW::Sector>();
    sector.textMesh = AddText(field, "", 64, 0.135f, PopupWidgets::kGold, 2);
    sector.SetCoins(kPrizes[i].coins);
    sector.bigWin = kPrizes[i].bigWin;
    sector.hitSound = SoundKit::Get(kPrizes[i].bigWin ? GameSound::Bonus : GameSound::CoinWin);
    sector.hitPrefabs = {kHitTemplate};
  }
  auto& textLayout = labels.AddComponent<ZeltoFW::SetTextPosition>();
  textLayout.dist = kLabelRadius;
  // Runs after the loop, when the labels it has to lay out exist.
  textLayout.SetPostion();

  // Lamps on the rim, between the labels' spokes; they stand still while the disc turns.
  GameObject& lamps = Child(scene, root, "Lamps");
  auto& controller = lamps.AddComponent<ZeltoFW::LampsController>();
  controller.lampOn = WheelArt::Lamp(true, 64);
  // The lit sprite does not go through AddSprite, so its scale is set by hand: 1.5 units across
  // against 0.9 for the dark picture.
  controller.lampOn.pixelsPerUnit = 64.0f / 1.5f;  // the glow reaches past the dark bulb
  for (int i = 0; i < kLamps; ++i) {
    AddSprite(Child(scene, lamps, fmt::format("Lamp{}", i)), WheelArt::Lamp(false, 64), 0.9f, 3);
  }
  auto& lampLayout = lamps.AddComponent<ZeltoFW::LampsPositions>();
  lampLayout.dist = kLampRadius;
  lampLayout.SetPostion();
  wheel.lampsController = controller;

  // The highlight over the sector under the pointer.
  GameObject& light = Child(scene, root, "SectorLight");
  // The light's wedge reaches 0.94 of the half picture, 14.325 / 2 * 0.94 = about 6.73 units, just
  // past the disc's face, which ends at 7.5 * 0.89 = 6.675.
  SpriteRenderer& glow =
      AddSprite(light, WheelArt::SectorLight(static_cast<int>(kPrizes.size()), 512), 2.0f * kRadius * 0.955f, 5);
  glow.color.a = 0.0f;
  wheel.sectorLight = glow;

  // The hub is the wheel's own spin button; the ring round it blinks as the invitation.
  GameObject& ring = Child(scene, root, "Arrow");
  SpriteRenderer& ringSprite = AddSprite(ring, WheelArt::HubRing(256), kHubSize * 1.45f, 6);
  ringSprite.color.a = 0.0f;
  auto& arrow = ring.AddComponent<ZeltoFW::ArrowBeviour>();
  arrow.sprite = ringSprite;
  wheel.arrowBeviour = arrow;

  GameObject& hub = Child(scene, root, "WheelSpinButton", {0.0f, 0.0f, -0.1f});
  auto& button = hub.AddComponent<ZeltoFW::SpinButton>();
  button.sprite = AddSprite(hub, WheelArt::Hub(256), kHubSize, 7);
  auto& collider = hub.AddComponent<BoxCollider2D>();
  collider.size = {kHubSize * 0.8f, kHubSize * 0.8f};
  button.collider = collider;
  button.clickEvent.Add([target = Ref<WheelController>(wheel)] {
    if (WheelController* w = target.get()) w->StartSpin();
  });
  wheel.spinButton = button;
  AddText(Child(scene, hub, "SpinText"), "SPIN", 64, 0.13f, PopupWidgets::kCream, 8);

  // The pointer at the top, hinged so the pegs flick it as the disc goes by.
  GameObject& pointer = Child(scene, root, "Pointer", {0.0f, kRadius + 0.25f, -0.1f});
  AddSprite(pointer, WheelArt::Pointer(96, 144), 1.9f, 9);
  auto& animation = pointer.AddComponent<ZeltoFW::PointerAnimation>();
  // One tick per sector, 45 degrees with eight prizes.
  animation.tickDegrees = 360.0f / static_cast<float>(kPrizes.size());
  auto& ticker = pointer.AddComponent<ZeltoFW::PointerBehavior>();
  ticker.audioSource = pointer.AddComponent<AudioSource>();
  ticker.pointerHit = SoundKit::Get(GameSound::Click);
  animation.tick.Add([target = Ref<ZeltoFW::PointerBehavior>(ticker)] {
    if (ZeltoFW::PointerBehavior* behaviour = target.get()) behaviour->Hithandler();
  });
  wheel.pointerAnimator = animation;
  return root;
}

}  // namespace

// The span refers to a constant array that lives as long as the program, so callers may keep it.
std::span<const WheelPrize> WheelPrizes() { return kPrizes; }

void RegisterFortuneWheel() {
  // One check covers both templates, since they are registered together.
  if (Templates::Has(kFortuneWheelTemplate)) return;
  Templates::Register(kFortuneWheelTemplate, [](Scene& scene) -> GameObject& { return BuildWheel(scene); });
  Templates::Register(kHitTemplate, [](Scene& scene) -> GameObject& { return BuildHit(scene); });
}

// The instantiator holds the wheel's template path, not a built wheel. SlotEvents gets its
// instantiator before its handlers are bound to the machine's rows.
void BuildMiniGame(Scene& scene, Zelto::MachineConfig& machine) {
  RegisterFortuneWheel();
  GameObject& object = scene.CreateGameObject("MiniGame");
  auto& instantiator = object.AddComponent<ZeltoFW::MiniGameInstantiator>();
  instantiator.fortuneWheelPrefab = kFortuneWheelTemplate;
  auto& events = object.AddComponent<Zelto::SlotEvents>();
  events.Instantiator = instantiator;
  events.BindRowEvents(machine);
}

// Call once both objects exist: if either is missing, the function returns without binding and a
// taken bonus opens no wheel through here.
void BindFreeBonusToWheel(Scene& scene) {
  auto* bonus = scene.FindObjectOfType<FreeBonus>(true);
  auto* instantiator = scene.FindObjectOfType<ZeltoFW::MiniGameInstantiator>(true);
  if (bonus == nullptr || instantiator == nullptr) return;
  bonus->onBonusTaken.Add([target = Ref<ZeltoFW::MiniGameInstantiator>(instantiator)] {
    if (ZeltoFW::MiniGameInstantiator* wheel = target.get()) wheel->Create(true);
  });
}
