#include "content/slots/CelebrationContent.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "content/art/ArtEffects.h"
#include "content/art/SvgWriter.h"
#include "content/art/sound/SoundKit.h"
#include "content/slots/SlotArt.h"
#include "content/slots/SlotLayout.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Templates.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleBurst.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/time/Time.h"
#include "platform/tween/Tweens.h"
#include "shell/stage/ClipPlayer.h"
#include "shell/stage/JackpotCoin.h"

namespace {

// Over everything of the world, the win effects included: the shower falls over the reels.
constexpr const char* kCelebrationLayer = "SlotCelebration";
constexpr const char* kCoinTemplate = "Slots/FX/JackpotCoin";
// The world the slot scenes show: 24 units tall, 16:9.
constexpr float kScreenHalfHeight = 12.0f;
constexpr float kScreenHalfWidth = kScreenHalfHeight * 16.0f / 9.0f;
// The shower is simulated at this scale of the world, so the celebration's fall of 30 (and
// later 75) units a second squared takes about two seconds (and then one) down the screen.
constexpr float kShowerScale = 0.35f;
constexpr float kCoinWorldSize = 1.25f;
constexpr float kCoinSpeed = 9.0f;     // in the shower's units
constexpr float kCoinLifetime = 3.4f;  // seconds, enough to leave the bottom of the screen
constexpr float kCoinSpin = 540.0f;    // degrees a second at most
constexpr int kCoinPixels = 96;
// The celebration's clips run while its bursts fall.
constexpr float kCelebrationLength = 22.0f;

const Rgb kCoinGold{255, 200, 60};
const Rgb kPaleGold{255, 240, 170};
const Rgb kDeepGold{170, 105, 10};

// A gold coin seen face on: a milled rim, a raised ring and a star in the middle, lit from
// the top left.
Sprite CoinSprite() {
  SvgWriter svg(kCoinPixels, kCoinPixels);
  const double c = kCoinPixels / 2.0;
  svg.Circle(c, c, c - 1, svg.LinearGradient({{0.0, kPaleGold}, {0.45, kCoinGold}, {1.0, kDeepGold}}, 0, 0, 1, 1),
             Stroke{Solid(Rgb{120, 70, 5}), 2.0});
  svg.Circle(c, c, c * 0.78, svg.LinearGradient({{0.0, kDeepGold}, {0.5, kCoinGold}, {1.0, kPaleGold}}, 0, 0, 1, 1),
             Stroke{Solid(Rgb{255, 250, 215}, 0.8), 2.0});
  std::vector<SvgPoint> star;
  for (int i = 0; i < 10; ++i) {
    const double angle = -M_PI / 2 + i * M_PI / 5;
    const double r = (i % 2 == 0 ? 0.5 : 0.22) * c;
    star.emplace_back(c + r * std::cos(angle), c + r * std::sin(angle));
  }
  svg.Polygon(star, svg.LinearGradient({{0.0, Rgb{255, 255, 235}}, {1.0, Rgb{230, 150, 20}}}, 0, 0, 1, 1),
              Stroke{Solid(Rgb{140, 80, 5}, 0.7), 1.5});
  svg.Ellipse(c * 0.72, c * 0.62, c * 0.34, c * 0.16, Solid(Rgb{255, 255, 255}, 0.45));
  return SlotArtKit().Svg("jackpot-coin", svg.Finish(), kCoinPixels, kCoinPixels);
}

void RegisterCoin() {
  const Sprite coin = CoinSprite();
  Templates::Register(kCoinTemplate, [coin](Scene& scene) -> GameObject& {
    GameObject& object = scene.CreateGameObject("JackpotCoinCopy");
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.sprite = coin;
    if (renderer.sprite.valid()) {
      renderer.sprite.pixelsPerUnit = static_cast<float>(kCoinPixels) * kShowerScale / kCoinWorldSize;
    }
    renderer.SetSortingLayerName(kCelebrationLayer);
    renderer.sortingOrder = 10;
    return object;
  });
}

// A soft golden light round a box: the halo of the machine.
Sprite HaloSprite(int width, int height) {
  SvgWriter svg(width, height);
  const double spread = std::min(width, height) * 0.16;
  for (int ring = 0; ring < 8; ++ring) {
    const double inset = spread * ring / 8.0;
    svg.Rect(inset, inset, width - 2 * inset, height - 2 * inset, spread * 1.2 - inset * 0.5,
             Solid(kCoinGold, 0.07 + 0.02 * ring));
  }
  svg.Rect(spread, spread, width - 2 * spread, height - 2 * spread, spread * 0.6, Solid(kPaleGold, 0.5));
  return SlotArtKit().Svg("stage-halo", svg.Finish(), width, height);
}

// Light bleeding in from the edge of the reels' window, clear in the middle: the reels light up.
Sprite RimLightSprite(int width, int height) {
  SvgWriter svg(width, height);
  const Box rim{2, 2, width - 4.0, height - 4.0, std::min(width, height) * 0.05};
  InnerGlow(svg, rim, Rgb{255, 226, 120}, std::min(width, height) * 0.22, 0.8);
  svg.Rect(rim.x, rim.y, rim.w, rim.h, rim.radius, Solid(Rgb{0, 0, 0}, 0.0),
           Stroke{svg.LinearGradient({{0.0, Rgb{255, 250, 220}}, {0.5, kCoinGold}, {1.0, Rgb{255, 250, 220}}}), 6.0});
  return SlotArtKit().Svg("stage-rim-light", svg.Finish(), width, height);
}

// The jackpot's banner: a red plate in a golden frame.
Sprite LogoPlate() {
  SvgWriter svg(640, 180);
  SoftShadow(svg, Box{20, 24, 600, 140, 60}, 16, 0.5);
  svg.Rect(20, 16, 600, 140, 60, svg.LinearGradient({{0.0, Rgb{200, 30, 40}}, {1.0, Rgb{90, 5, 20}}}),
           Stroke{svg.LinearGradient({{0.0, kPaleGold}, {0.5, kCoinGold}, {1.0, kDeepGold}}), 10.0});
  Gloss(svg, Box{30, 26, 580, 120, 50}, 0.45, 0.3);
  return SlotArtKit().Svg("jackpot-logo-plate", svg.Finish(), 640, 180);
}

// Warm light over the whole screen, for the flash of the rig.
Sprite FlashSprite() {
  SvgWriter svg(64, 36);
  svg.Rect(0, 0, 64, 36, 0, svg.RadialGradient({{0.0, Rgb{255, 250, 225}}, {1.0, kCoinGold, 0.5}}));
  return SlotArtKit().Svg("jackpot-flash", svg.Finish(), 64, 36);
}

SpriteRenderer& AddEffectSprite(Scene& scene, const std::string& name, Transform* parent, Vector3 position,
                                Sprite sprite, Vector2 worldSize, const char* layer, int order) {
  GameObject& object = scene.CreateGameObject(name);
  if (parent != nullptr) object.transform().SetParent(parent, false);
  object.transform().SetPosition(position);
  auto& renderer = object.AddComponent<SpriteRenderer>();
  renderer.sprite = sprite;
  if (renderer.sprite.valid() && worldSize.y > 0) renderer.sprite.pixelsPerUnit = sprite.rect.height / worldSize.y;
  if (renderer.sprite.valid() && worldSize.x > 0 && worldSize.y > 0) {
    const float naturalWidth = sprite.rect.width / renderer.sprite.pixelsPerUnit;
    object.transform().SetLocalScale({worldSize.x / naturalWidth, 1.0f, 1.0f});
  }
  renderer.SetSortingLayerName(layer);
  renderer.sortingOrder = order;
  renderer.color.a = 0.0f;
  return renderer;
}

// Tweens the alpha of a renderer, after `delay`.
void Fade(SpriteRenderer& light, float from, float to, float time, float delay = 0.0f) {
  Ref<SpriteRenderer> target = light;
  Tweens::Value(light.gameObject(), from, to, time)
      .SetDelay(delay)
      .SetEase(EaseAnim::EaseOutQuad)
      .SetOnUpdate([target](float a) {
        if (target) target->color.a = a;
      });
}

// Pulses a light between two alphas for about `seconds`, then fades it out. (The completion of
// a cyclic tween comes after every cycle, so the fade is a tween of its own, delayed.)
void Pulse(SpriteRenderer& light, float low, float high, float period, float seconds) {
  Ref<SpriteRenderer> target = light;
  const int cycles = std::max(2, 2 * static_cast<int>(seconds / period));
  Tweens::Value(light.gameObject(), low, high, period / 2.0f)
      .SetEase(EaseAnim::EaseInOutSine)
      .SetLoopPingPong(cycles)
      .SetOnUpdate([target](float a) {
        if (target) target->color.a = a;
      });
  Fade(light, low, 0.0f, 0.8f, static_cast<float>(cycles) * period / 2.0f);
}

void ShowCelebrationLayer(Scene& scene, int layer) {
  GameObject* front = scene.Find("FrontCamera");
  Camera* camera = front != nullptr ? front->GetComponent<Camera>() : nullptr;
  if (camera == nullptr) return;
  auto& layers = camera->cullingLayers;
  if (std::find(layers.begin(), layers.end(), layer) == layers.end()) layers.push_back(layer);
}

struct StageLights {
  Ref<SpriteRenderer> halo;
  Ref<SpriteRenderer> rim;
};

// The canvas clips: the machine lights up while its reels turn, flashes as they land, and
// pulses gold through a jackpot.
void DressGameCanvas(Scene& scene, ClipPlayer& player, const SlotLayout& layout) {
  const Vector2 window = layout.windowMax - layout.windowMin;
  const Vector2 middle = (layout.windowMin + layout.windowMax) / 2.0f;
  const float shortSide = std::min(window.x, window.y);
  const Vector2 haloSize{window.x + shortSide * 0.75f, window.y + shortSide * 0.75f};
  Transform* canvas = &player.transform();
  StageLights lights;
  lights.halo = AddEffectSprite(scene, "CanvasHalo", canvas, {middle.x, middle.y, 0.0f},
                                HaloSprite(static_cast<int>(haloSize.x * 24), static_cast<int>(haloSize.y * 24)),
                                haloSize, "SlotBackground", 5);
  lights.rim = AddEffectSprite(scene, "CanvasRimLight", canvas, {middle.x, middle.y, -0.5f},
                               RimLightSprite(static_cast<int>(window.x * 32), static_cast<int>(window.y * 32)), window,
                               kCelebrationLayer, 1);

  // The jackpot's pulse outlasts the spin that won it: the end of that spin leaves it alone.
  auto pulseEnds = std::make_shared<float>(-1.0f);
  const auto each = [lights, pulseEnds](auto&& play, bool jackpot = false) {
    return [lights, play, pulseEnds, jackpot](GameObject&) {
      if (!lights.halo || !lights.rim) return;
      if (!jackpot && Time::time() < *pulseEnds) return;
      if (jackpot) *pulseEnds = Time::time() + kCelebrationLength;
      Tweens::Cancel(lights.halo->gameObject());
      Tweens::Cancel(lights.rim->gameObject());
      play(*lights.halo, *lights.rim);
    };
  };
  player.clips["GameCanvasAnimation1"] = each([](SpriteRenderer& halo, SpriteRenderer& rim) {
    Fade(halo, halo.color.a, 0.55f, 0.3f);
    rim.color.a = 0.0f;
    Fade(rim, 0.0f, 0.5f, 0.15f);
    Fade(rim, 0.5f, 0.0f, 0.5f, 0.15f);
  });
  player.clips["GameCanvasAnimation2"] = each([](SpriteRenderer& halo, SpriteRenderer& rim) {
    Fade(halo, 0.9f, 0.0f, 0.9f);
    Fade(rim, 0.7f, 0.0f, 0.7f);
  });
  player.clips["GameCanvasAnimation"] = each(
      [](SpriteRenderer& halo, SpriteRenderer& rim) {
        Pulse(halo, 0.35f, 1.0f, 0.8f, kCelebrationLength);
        Pulse(rim, 0.1f, 0.75f, 0.8f, kCelebrationLength);
      },
      true);
}

// The logo drops in with a bounce above the reels, throbs through the shower and goes.
ClipPlayer& BuildJackpotLogo(Scene& scene, const SlotLayout& layout) {
  const Vector2 middle = (layout.windowMin + layout.windowMax) / 2.0f;
  GameObject& logo = scene.CreateGameObject("JackpotLogo");
  logo.transform().SetPosition({middle.x, std::min(layout.windowMax.y + 0.9f, kScreenHalfHeight - 2.2f), -2.0f});
  logo.transform().SetLocalScale(Vector3(0.0f));
  auto& plate = logo.AddComponent<SpriteRenderer>();
  plate.sprite = LogoPlate();
  if (plate.sprite.valid()) plate.sprite.pixelsPerUnit = 180.0f / 3.4f;
  plate.SetSortingLayerName(kCelebrationLayer);
  plate.sortingOrder = 20;
  GameObject& title = scene.CreateGameObject("JackpotTitle");
  title.transform().SetParent(&logo.transform(), false);
  title.transform().SetLocalPosition({0.0f, 0.1f, -0.1f});
  auto& text = title.AddComponent<TextMesh>();
  text.text = "JACKPOT!";
  text.fontSize = 96;
  text.characterSize = 0.19f;
  text.fontStyle = FontStyle::Bold;
  text.color = {1.0f, 0.87f, 0.32f, 1.0f};
  text.SetSortingLayerName(kCelebrationLayer);
  text.sortingOrder = 21;

  auto& player = logo.AddComponent<ClipPlayer>();
  player.clips["JackpotLogoAnimation"] = [](GameObject& target) {
    Tweens::Cancel(target);
    target.transform().SetLocalScale(Vector3(0.0f));
    constexpr float kBeat = 0.45f;
    const int beats = 2 * static_cast<int>((kCelebrationLength - 1.5f) / (2.0f * kBeat));
    Tweens::Scale(target, Vector3(1.0f), 0.9f).SetEase(EaseAnim::EaseOutElastic);
    Tweens::Scale(target, Vector3(1.12f), kBeat).SetDelay(0.9f).SetEase(EaseAnim::EaseInOutSine).SetLoopPingPong(beats);
    Tweens::Scale(target, Vector3(0.0f), 0.5f)
        .SetDelay(0.9f + static_cast<float>(beats) * kBeat)
        .SetEase(EaseAnim::EaseInBack);
  };
  return player;
}

// The rig's clip: a warm flash of the whole screen as the jackpot lands.
ClipPlayer& DressRig(Scene& scene) {
  GameObject* rig = scene.Find("StereoCamera");
  GameObject& owner = rig != nullptr ? *rig : scene.CreateGameObject("StereoCamera");
  SpriteRenderer& flash = AddEffectSprite(scene, "JackpotFlash", &owner.transform(), {0.0f, 0.0f, -3.0f}, FlashSprite(),
                                          {kScreenHalfWidth * 2.0f, kScreenHalfHeight * 2.0f}, kCelebrationLayer, 0);
  auto& player = owner.AddComponent<ClipPlayer>();
  Ref<SpriteRenderer> light = flash;
  player.clips["JackpotAnimation"] = [light](GameObject&) {
    if (!light) return;
    Tweens::Cancel(light->gameObject());
    light->color.a = 0.0f;
    Fade(*light, 0.0f, 0.75f, 0.12f);
    Fade(*light, 0.75f, 0.0f, 1.2f, 0.12f);
  };
  return player;
}

}  // namespace

void BuildCelebration(Scene& scene, const SlotLayout& layout) {
  ShowCelebrationLayer(scene, SortingLayer::Register(kCelebrationLayer));
  RegisterCoin();

  GameObject* canvasObject = scene.Find("GameCanvas");
  ClipPlayer* canvas = canvasObject != nullptr ? canvasObject->GetComponent<ClipPlayer>() : nullptr;
  if (canvas != nullptr) DressGameCanvas(scene, *canvas, layout);

  // The coins appear in a band above the top of the screen, as wide as the screen, and rain
  // down over the reels.
  GameObject& emitterObject = scene.CreateGameObject("JackpotCoins");
  emitterObject.transform().SetPosition({0.0f, kScreenHalfHeight + 3.5f, -3.0f});
  emitterObject.transform().SetLocalScale(Vector3(kShowerScale));
  auto& emitter = emitterObject.AddComponent<ParticleBurst>();
  emitter.templatePath = kCoinTemplate;
  emitter.spawnExtents = {kScreenHalfWidth / kShowerScale, 3.0f / kShowerScale, 0.0f};
  emitter.spinSpeed = kCoinSpin;

  GameObject& celebrationObject = scene.CreateGameObject("JackpotCoin");
  auto& celebration = celebrationObject.AddComponent<JackpotCoin>();
  celebration.Models = kCoinTemplate;
  celebration.Animations = emitter;
  celebration._speed = kCoinSpeed;
  celebration._duration = kCoinLifetime;
  celebration._objectsCount = JackpotCoin::kCoinsPerBurst;
  celebration.m_AudioSource = celebrationObject.AddComponent<AudioSource>();
  celebration.m_AudioClip = {SoundKit::Get(GameSound::Bonus)};
  celebration.m_GameCanvas = canvas;
  celebration.m_Jackpot = BuildJackpotLogo(scene, layout);
  celebration.m_StereoCamera = DressRig(scene);
}
